// The three computed curves of the data file. Their arithmetic is that of
// ZUDouble, step for step, because the stored pairs depend on the order of
// the operations.
#include "data/SheetTable.h"
#include "data/ZUDBMaker.h"
#include "data/ZUDBMakerError.h"
#include "data/ZUDouble.h"

namespace {

ZUDBMaker::NumJisuST ToPair(const ZUDouble& value) {
    ZUDBMaker::NumJisuST pair;
    value.GetIntNum_jiSu(pair.F, pair.J);
    return pair;
}

} // namespace

void ZUDBMaker::CalcSpecMinion() {
    std::vector<ZUDouble> entries(NUM_LEVUP_BASE);
    entries[0] = ZUDouble(BASE_LEVUP_START);
    for (int i = 0; i + 1 < NUM_LEVUP_BASE; ++i) {
        ZUDouble e = entries[i];
        e.Multiple(RATIO_LEVUP);
        e.ShiftUnitDown(1);
        entries[i + 1] = entries[i];
        entries[i + 1].Add(e);
    }
    m_levUpBaseList.clear();
    m_levUpBaseList.reserve(NUM_LEVUP_BASE);
    for (const ZUDouble& e : entries) m_levUpBaseList.push_back(ToPair(e));
}

void ZUDBMaker::CalcUpgradeCostMinion() {
    const std::string missing = std::string("Load failed : COST_GOLD_CSV not exis, something went wrong : ") +
                                m_dataDir.string() + "/" + COST_GOLD_CSV;
    const SheetTable sheet = SheetTable::Load(m_dataDir, COST_GOLD_CSV, missing);

    std::vector<CostGoldLevel> points;
    for (const SheetTable::Row& row : sheet.Rows()) {
        sheet.Require(row, 4);
        CostGoldLevel point{sheet.Int(row, 0), sheet.Int(row, 2), sheet.Int(row, 3)};
        if (point._index < 0 || point._index >= NUM_COST_LEVUP / 10)
            sheet.Fail(row, 0, "key point level " + std::to_string(point._index) + " x 10 is outside 0.." +
                                   std::to_string(NUM_COST_LEVUP - 1));
        point._index *= 10;
        // Interpolation runs forwards only; a level at or below the one before
        // would divide by a gap of 0 or write the segment backwards.
        if (!points.empty() && point._index <= points.back()._index)
            sheet.Fail(row, 0, "key points must ascend by level");
        points.push_back(point);
    }

    std::vector<ZUDouble> entries(NUM_COST_LEVUP);
    for (std::size_t k = 0; k + 1 < points.size(); ++k) {
        const CostGoldLevel& p = points[k];
        const CostGoldLevel& q = points[k + 1];
        const ZUDouble a(p._f, p._j);
        const ZUDouble b(q._f, q._j);
        const int gap = q._index - p._index;
        ZUDouble step = b;
        step.Sub(a);
        step.Multiple(static_cast<int>(1000000.0f / static_cast<float>(gap)));
        step.ShiftUnitDown(2);
        for (int m = 0; m < gap; ++m) {
            ZUDouble add = step;
            add.Multiple(m);
            ZUDouble entry = a;
            entry.Add(add);
            entries[p._index + m] = entry;
        }
    }
    m_costLevUpList.clear();
    m_costLevUpList.reserve(NUM_COST_LEVUP);
    for (const ZUDouble& e : entries) m_costLevUpList.push_back(ToPair(e));
}

void ZUDBMaker::CalcReinforceCostMinion() {
    m_costReinforceList.assign(NUM_COST_REINFORCE, 0);
    m_costReinforceList[0] = 5;
    for (int i = 1; i < NUM_COST_REINFORCE; ++i) {
        // Single precision on purpose: the stored costs are those of float sums.
        const float v = static_cast<float>(i - 1) * 0.3f + 3.0f + static_cast<float>(m_costReinforceList[i - 1]);
        m_costReinforceList[i] = static_cast<int32_t>(v);
    }
}
