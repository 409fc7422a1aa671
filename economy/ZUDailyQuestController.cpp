#include "economy/ZUDailyQuestController.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "economy/DailyQuestTiers.h"
#include "economy/OwnTimerTable.h"
#include "engine/Random.h"
#include "server/ZULambdaAPI.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/IQuestLink.h"
#include "state/SAVELOAD_100.h"
#include "state/ZUSaveLiveState.h"
#include "state/ZULocalUser.h"

namespace {

// The four targets of the flat record, by position.
struct TargetFields {
    int32_t DailyQuest::*kind;
    int32_t DailyQuest::*num;
    int32_t DailyQuest::*progress;
};
constexpr TargetFields TARGETS[DailyQuestTiers::NUM_TARGETS] = {
    {&DailyQuest::mindex0, &DailyQuest::num0, &DailyQuest::progress0},
    {&DailyQuest::mindex1, &DailyQuest::num1, &DailyQuest::progress1},
    {&DailyQuest::mindex2, &DailyQuest::num2, &DailyQuest::progress2},
    {&DailyQuest::mindex3, &DailyQuest::num3, &DailyQuest::progress3},
};

void Clean(DailyQuest& dq)
{
    dq = DailyQuest{};
    for (const TargetFields& t : TARGETS)
        dq.*t.kind = -1;
}

// One of the three entries of a tier's column.
int Pick(const std::array<int, DailyQuestTiers::NUM_CHOICES>& choices)
{
    const int p = engine::rng().range_int(0, DailyQuestTiers::NUM_CHOICES);
    return choices[static_cast<size_t>(std::clamp(p, 0, DailyQuestTiers::NUM_CHOICES - 1))];
}

DailyQuest FromSave(const FB_ZU_SAVE::FBDailyQuestInfo& d)
{
    return DailyQuest{d.Mindex0(),    d.Mindex1(),   d.Mindex2(),   d.Mindex3(),   d.Num0(),      d.Num1(),
                      d.Num2(),       d.Num3(),      d.RewardDia(), d.RewardGold(), d.RewardHonor(), d.Progress0(),
                      d.Progress1(),  d.Progress2(), d.Progress3(), d.IsDone() != 0};
}

IQuestLink* GoldQuests() { return engine::find_first<IQuestLink>(); }

} // namespace

// ---- The battle's link -----------------------------------------------------------

void ZUDailyQuestController::Init()
{
    if (_isInited)
        return;
    _upgradeC = &OwnTimerTable(*this, POLL_INTERVAL, &ZUDailyQuestController::CompleteMethod);
    _dailyQuestList.clear();
    _isNewDailyQuest = false;
    Reset();
    _isInited = true;
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

void ZUDailyQuestController::Reset()
{
    const ZULocalUser& user = ZULocalUser::Instance();
    _dailyQuestList.clear();
    for (int i = 0; i < MAX_NUM_QUESTS; ++i)
        if (const FB_ZU_SAVE::FBDailyQuestInfo* info = user.GetLoadedDailyQuestInfo(i))
            _dailyQuestList.push_back(FromSave(*info));
    if (GetNumDailyQuest() >= MAX_NUM_QUESTS)
        return;
    const double stored = user.GetLoadedDailyQuestTime();
    const double left = std::isfinite(stored) ? stored - Formula::GetUnixTimeStampUTC() : 0.0;
    if (left <= 0.0) {
        MakeFullDailyQuest();
        _isNewDailyQuest = true;
    } else if (ZUUpgradeController* timers = _upgradeC.get()) {
        timers->StartUpgradeWithRemainTime(INDEX_DAILY_QUEST, std::min(DURATION_DAILY_QUEST, left), false);
    }
}

void ZUDailyQuestController::NotifyKillMinion(int mIndex)
{
    if (mIndex < 0)
        return;
    bool counted = false;
    for (DailyQuest& dq : _dailyQuestList)
        for (const TargetFields& t : TARGETS)
            if (dq.*t.kind == mIndex && dq.*t.num > 0) {
                // Counting goes on past the required number.
                if (dq.*t.progress < INT32_MAX)
                    ++(dq.*t.progress);
                counted = true;
            }
    if (counted)
        CheckDoneDailyQuest();
}

void ZUDailyQuestController::CheckDoneDailyQuest()
{
    bool finished = false;
    for (DailyQuest& dq : _dailyQuestList) {
        if (dq.isDone)
            continue;
        bool all = true;
        for (int k = 0; k < DailyQuestTiers::NUM_TARGETS; ++k)
            all = all && Target(dq, k).Done();
        if (all) {
            dq.isDone = true;
            finished = true;
        }
    }
    if (finished) {
        _isNewDailyQuest = true;
        NotifyNewDailyQuest();
    }
}

// ---- Player actions -----------------------------------------------------------------

bool ZUDailyQuestController::GetRewardDailyQuest(int dqIndex)
{
    if (!InRange(dqIndex))
        return false;
    const DailyQuest dq = _dailyQuestList[static_cast<size_t>(dqIndex)];
    if (!dq.isDone) {
        spdlog::warn("ZUDailyQuestController: a reward asked for daily quest {} before it is done", dqIndex);
        return false;
    }
    // The diamonds come only from the server: without the request the quest
    // stays, to be rewarded again.
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api || !api->CallRewardDailyQuest(dq.rewardDia, dq.rewardGold, dq.rewardHonor)) {
        spdlog::warn("ZUDailyQuestController: the reward request for daily quest {} was not sent; it stays", dqIndex);
        return false;
    }
    ZULocalUser& user = ZULocalUser::Instance();
    if (dq.rewardGold > 0)
        if (IQuestLink* quests = GoldQuests()) {
            ZUDouble gold = quests->GetLastRewardsPer1Sec();
            gold.Multiple(dq.rewardGold);
            user.AddToken(TOKEN::GOLD, gold);
        }
    if (dq.rewardHonor > 0)
        user.AddToken(TOKEN::HONOR, ZUDouble(dq.rewardHonor));
    RemoveAndRefill(dqIndex);
    return true;
}

void ZUDailyQuestController::CancelDailyQuest(int dqIndex)
{
    if (InRange(dqIndex))
        RemoveAndRefill(dqIndex);
}

void ZUDailyQuestController::RemoveAndRefill(int dqIndex)
{
    _dailyQuestList.erase(_dailyQuestList.begin() + dqIndex);
    // The period starts with the first removal and is never extended.
    if (ZUUpgradeController* timers = _upgradeC.get(); timers && !timers->IsExist(INDEX_DAILY_QUEST))
        timers->StartUpgradeWithRemainTime(INDEX_DAILY_QUEST, DURATION_DAILY_QUEST, false);
    ZULocalUser::Instance().SaveMB();
}

bool ZUDailyQuestController::MakeFullDailyQuest()
{
    const int before = GetNumDailyQuest();
    for (int i = 0; i < MAX_NUM_QUESTS; ++i)
        if (GetNumDailyQuest() < MAX_NUM_QUESTS)
            MakeNewDailyQuest();
    // A period polled as over a moment before its timer ends ends here.
    if (ZUUpgradeController* timers = _upgradeC.get(); timers && GetNumDailyQuest() >= MAX_NUM_QUESTS)
        timers->ForceClear(INDEX_DAILY_QUEST);
    return GetNumDailyQuest() > before;
}

void ZUDailyQuestController::MakeNewDailyQuest()
{
    if (GetNumDailyQuest() >= MAX_NUM_QUESTS)
        return;
    // Appended first, so its own targets count as held while drawing.
    _dailyQuestList.emplace_back();
    RandomDailyQuest(CurrentTier(), _dailyQuestList.back());
}

void ZUDailyQuestController::RandomDailyQuest(int tier, DailyQuest& quest)
{
    const DailyQuestTiers::Tier& t =
        DailyQuestTiers::TABLE[static_cast<size_t>(std::clamp(tier, 0, DailyQuestTiers::NUM_TIERS - 1))];
    Clean(quest);
    for (int k = 0; k < DailyQuestTiers::NUM_TARGETS; ++k) {
        const DailyQuestTiers::RankRange& r = t.targets[static_cast<size_t>(k)];
        if (r.Used())
            quest.*TARGETS[k].kind = GetRandomMinionIndexForDailyQuest(r.minRank, r.maxRank + 1);
    }
    for (int k = 0; k < DailyQuestTiers::NUM_TARGETS; ++k)
        if (t.targets[static_cast<size_t>(k)].Used())
            quest.*TARGETS[k].num = Pick(t.kills);
    quest.rewardDia = Pick(t.dia);
    quest.rewardGold = Pick(t.gold);
    quest.rewardHonor = t.paysHonor ? Pick(t.dia) : 0;
}

int ZUDailyQuestController::GetRandomMinionIndexForDailyQuest(int minRank, int maxRankExclusive) const
{
    const ZUDataManager& data = ZUDataManager::Instance();
    for (int attempt = 0; attempt < MAX_TARGET_DRAWS; ++attempt) {
        const int rank = engine::rng().range_int(minRank, maxRankExclusive);
        const int kind = data.GetRandomMinionIndex_fromRank_for_dailyQuest(rank);
        if (kind >= 0 && !IsHeldKind(kind))
            return kind;
    }
    spdlog::error("randRank and rankIndex ERROR!!");
    return -1;
}

bool ZUDailyQuestController::IsHeldKind(int kind) const
{
    for (const DailyQuest& dq : _dailyQuestList)
        for (const TargetFields& t : TARGETS)
            if (dq.*t.kind == kind)
                return true;
    return false;
}

// ---- State ----------------------------------------------------------------------

double ZUDailyQuestController::GetRemainTime() const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    return timers && timers->IsExist(INDEX_DAILY_QUEST) ? timers->GetRemainTime(INDEX_DAILY_QUEST) : 0.0;
}

const DailyQuest* ZUDailyQuestController::GetDailyQuest(int dqIndex) const
{
    return InRange(dqIndex) ? &_dailyQuestList[static_cast<size_t>(dqIndex)] : nullptr;
}

DailyQuestTarget ZUDailyQuestController::Target(const DailyQuest& dq, int k)
{
    if (k < 0 || k >= DailyQuestTiers::NUM_TARGETS)
        return {};
    return {dq.*TARGETS[k].kind, dq.*TARGETS[k].num, dq.*TARGETS[k].progress};
}

int ZUDailyQuestController::CurrentTier()
{
    return DailyQuestTiers::TierOf(ZULocalUser::Instance().GetLevel_RebirthStage50());
}

// ---- Badge ----------------------------------------------------------------------

void ZUDailyQuestController::NotifyNewDailyQuest()
{
    ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance();
    if (!vcd)
        return;
    const bool lit = vcd->IsRegist(ValueChangeKeys::DAILY_QUEST) && _isNewDailyQuest;
    vcd->Detect_Value_Int(ValueChangeKeys::DAILY_QUEST, lit ? 1 : 0);
}

void ZUDailyQuestController::ResetBadge()
{
    _isNewDailyQuest = false;
    NotifyNewDailyQuest();
}

void ZUDailyQuestController::CompleteMethod(int index)
{
    if (index != INDEX_DAILY_QUEST)
        return;
    _isNewDailyQuest = true;
    NotifyNewDailyQuest();
}

void ZUDailyQuestController::FillSave(ZUSaveLiveState& save)
{
    save.dailyQuests = _dailyQuestList;
    save.dailyQuestRemainTime = GetRemainTime();
}
