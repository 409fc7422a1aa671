// The magic list on the magic tab: the controller as its data source, rows
// bound to their records and buttons, redraws on balance changes.
#include "MagicFixture.h"

#include "engine/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "weapons/IMagicCell.h"

namespace magic_testing {
namespace {

constexpr const char* CELL_PATH = "test/CellMagic";

// Counts what the controller asks of a cell. The two buttons are real ones, so a click runs
// whatever handler the controller attached.
class CellStandIn : public engine::Component, public IMagicCell {
public:
    // Shares the record with the user's data, so tests can compare addresses instead of contents.
    std::shared_ptr<ZUMagicData> record;
    int redraws = 0;
    int upgradeFx = 0;
    engine::Ref<engine::Button> upgrade;
    engine::Ref<engine::Button> open;

    void Reset(std::shared_ptr<ZUMagicData> magicD) override { record = std::move(magicD); }
    void ResetDisplay() override { ++redraws; }
    void FxUpgrade() override { ++upgradeFx; }
    engine::Button* GetUpgradeButton() override { return upgrade.get(); }
    engine::Button* GetOpenButton() override { return open.get(); }
};

class MagicListTest : public MagicTest {
protected:
    engine::TableView* table = nullptr;

    MagicListTest()
    {
        // The factory has to be registered before the table is given this path. It builds the cell
        // with both buttons filled in, so GetUpgradeButton and GetOpenButton return real buttons
        // as soon as a cell exists.
        h.app().resources().add(CELL_PATH, [](engine::GameObject* parent) {
            auto& go = engine::create_object("CellMagic", parent);
            go.add_component<engine::TableCell>();
            auto& cell = go.add_component<CellStandIn>();
            cell.upgrade = &engine::create_object("BtnUpgrade", &go).add_component<engine::Button>();
            cell.open = &engine::create_object("BtnOpen", &go).add_component<engine::Button>();
            return &go;
        });
        engine::GameObject& ui = engine::create_object("Canvas");
        // Canvas and list are both stretched, so the table gets its area from the screen and has
        // room for several rows.
        ui.rect().stretch();
        engine::GameObject& list = engine::create_object("MagicList", &ui);
        list.rect().stretch();
        table = &list.add_component<engine::TableView>();
        magic->SetTableView(table, CELL_PATH);
        h.step();
    }

    // Gives null when the table has no cell for the row, so callers assert on it or ask just for
    // visible rows.
    CellStandIn* CellOfRow(int row)
    {
        engine::TableCell* cell = table->cell_at(row);
        return cell ? cell->game_object().get<CellStandIn>() : nullptr;
    }
};

TEST_F(MagicListTest, TenRowsEachBoundToItsRecordAndButtons)
{
    Start();
    table->reload();
    h.step();
    EXPECT_EQ(table->row_count(), 10);
    const float width = static_cast<float>(h.app().application().screen_width());
    EXPECT_FLOAT_EQ(table->row_height(0), width / 6.1f);
    const std::vector<int> shown = table->visible_rows();
    ASSERT_GE(shown.size(), 3u);
    for (int row : shown) {
        CellStandIn* cell = CellOfRow(row);
        ASSERT_NE(cell, nullptr) << row;
        // Compares pointers: the cell must hold the controller's own record, not an equal copy.
        EXPECT_EQ(cell->record.get(), magic->GetMagicData(row)) << row;
    }

    // Row 1's upgrade button levels magic 1, its open button asks for magic 1's price.
    Record(1)._isOpened = true;
    // Enough honor for the upgrade. The click then has to raise record 1 alone, which shows that
    // the handler was bound to the row's own index.
    User().AssignToken(TOKEN::HONOR, ZUDouble(1000000), false);
    ASSERT_TRUE(CellOfRow(1)->upgrade->click());
    EXPECT_EQ(Record(1)._level, 1);
    EXPECT_EQ(Record(0)._level, 0);
    EXPECT_EQ(CellOfRow(1)->upgradeFx, 1);
    EXPECT_GE(CellOfRow(1)->redraws, 1) << "the honor spend redraws the shown rows";
}

// Unlike the test above, nothing here calls reload; the ten rows must come from the controller's
// own start.
TEST_F(MagicListTest, TheStartFillsTheListWithoutAnotherReload)
{
    Start();
    h.step();
    EXPECT_EQ(table->row_count(), 10) << "the list is loaded once the records are there";
    ASSERT_NE(CellOfRow(0), nullptr);
    EXPECT_EQ(CellOfRow(0)->record.get(), magic->GetMagicData(0));
}

TEST_F(MagicListTest, ABalanceChangeRedrawsTheShownRows)
{
    Start();
    table->reload();
    h.step();
    // One count per visible row, in the order visible_rows gives them. The later loops walk the
    // same order, so i pairs each row with its old count.
    std::vector<int> before;
    for (int row : table->visible_rows())
        before.push_back(CellOfRow(row)->redraws);
    User().AddToken(TOKEN::DIAMOND, ZUDouble(5));
    size_t i = 0;
    for (int row : table->visible_rows())
        EXPECT_EQ(CellOfRow(row)->redraws, before[i++] + 1) << row;

    // A hidden list is left alone.
    table->game_object().set_active(false);
    // While the list is inactive this change must add no redraw, and activating it again must not
    // catch up either: the counts stay at before + 1, not + 2.
    User().AddToken(TOKEN::HONOR, ZUDouble(5));
    table->game_object().set_active(true);
    i = 0;
    for (int row : table->visible_rows())
        EXPECT_EQ(CellOfRow(row)->redraws, before[i++] + 1) << row;
}

TEST_F(MagicListTest, RowVisibilityIsLogged)
{
    Start();
    table->reload();
    h.step();
    EXPECT_TRUE(h.log_contains("Row 0 visibility changed to true"));
}

} // namespace
} // namespace magic_testing
