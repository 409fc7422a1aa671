// A small list screen built and driven only through the harness: a popup with
// a title, a close button and a table of 50 rows, each with its own button.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/Text.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "../ui/UiTestSupport.h"

using engine::GameObject;
using engine::RectLayout;

namespace {

// Hangs on the popup as a component and feeds its table as data source. Cells are recycled while
// scrolling, so whatever depends on the row is written again each time a row asks for a cell.
// picked keeps the clicked rows in order, repeats included, which lets the test count the clicks
// as well as read the last one.
class DemoList : public engine::Component, public engine::TableViewDataSource {
public:
    engine::Text* title = nullptr;
    std::vector<int> picked;

    int rows(engine::TableView&) override { return 50; }
    // The height follows the screen width while the list is a fixed 800 px high, so a harness with
    // another width shows another number of rows.
    float row_height(engine::TableView&, int) override { return RectLayout::screen_size().x / 7.1f; }
    // Takes a used cell from the table when there is one and builds one otherwise, then fills it
    // for the given row. Both kinds go through the same filling code, so a recycled cell can't
    // keep the name, label or click action of its former row.
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override
    {
        auto* cell = table.dequeue("demo");
        if (!cell)
            cell = &make_cell();
        // The harness finds cells by path, as in "Content/Row 3/Label", so the name has to follow
        // the row on each reuse.
        cell->game_object().set_name("Row " + std::to_string(row));
        cell->game_object().find_child("Label")->get<engine::Text>()->set_text("Item <color=#FFCC00>" +
                                                                              std::to_string(row) + "</color>");
        auto* btn = cell->game_object().find_child("Btn")->get<engine::Button>();
        // A recycled button still carries the listener of its former row. Without this, one tap on
        // a cell moved from row 0 to row 6 would push both 0 and 6.
        btn->on_click.remove_all();
        // row is captured by value because it is gone when the click comes. title is read at click
        // time, so it must be set before the first click.
        btn->on_click.add([this, row] {
            picked.push_back(row);
            title->set_text(engine::text::format("Picked {0}", row));
        });
        return cell;
    }
    void visibility_changed(engine::TableView&, int row, bool visible) override
    {
        spdlog::info(engine::text::format("Row {0} visibility changed to {1}", row, visible ? "True" : "False"));
    }

private:
    engine::TableCell& make_cell()
    {
        auto& o = engine::create_object("Cell");
        auto& cell = o.add_component<engine::TableCell>();
        // Must be the same id that cell_for_row passes to dequeue, or finished cells would not be
        // found again.
        cell.set_reuse_id("demo");
        auto& label = engine::create_object("Label", &o);
        label.rect().stretch();
        label.add_component<engine::Text>().set_raycast_target(false);
        auto& btn = engine::create_object("Btn", &o);
        // Anchored to the middle of the right edge. On a 1080 px screen ref(60) is 60 * 1080 / 640
        // = 101.25 px and the width 168.75 px, so the button reaches from about 186 px to 17 px
        // left of the edge.
        RectLayout::place(btn, {1.0f, 0.5f}, {-RectLayout::ref(60), 0}, {RectLayout::ref(100), RectLayout::ref(50)});
        btn.add_component<engine::Image>();
        btn.add_component<engine::Button>();
        return cell;
    }
};

class DemoScreenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.build([&] {
            auto& canvas = uitest::make_canvas();
            auto& popup = engine::create_object("Popup", &canvas);
            popup.rect().stretch();
            auto& dim = popup.add_component<engine::Image>(); // blocks what lies below
            dim.set_color({0, 0, 0, 0.5f});
            auto& title = engine::create_object("Title", &popup);
            RectLayout::place(title, {0.5f, 1.0f}, {0, -RectLayout::ref(40)}, {RectLayout::ref(400), RectLayout::ref(60)});
            auto& close = uitest::make_button(popup, "BtnClose", {0, 0}, {RectLayout::ref(60), RectLayout::ref(60)});
            RectLayout::place(close.game_object(), {1.0f, 1.0f}, {-RectLayout::ref(40), -RectLayout::ref(40)},
                              {RectLayout::ref(60), RectLayout::ref(60)});
            // Bound rather than added, so a remove_all on on_click would leave the close action in
            // place.
            close.on_click.bind_set_active(&popup, false);
            auto& list = engine::create_object("List", &popup);
            RectLayout::place(list, {0.5f, 0.5f}, {0, 0}, {RectLayout::screen_size().x, 800});
            table = &list.add_component<engine::TableView>();
            source = &popup.add_component<DemoList>();
            source->title = &title.add_component<engine::Text>();
            source->title->set_text("Pick one");
        });
        // The source is connected once the whole tree and the title are in place. The step after
        // it gives the table a frame to show its rows before a test looks at them.
        table->set_data_source(source);
        h.step();
    }

    engine::testing::TestHarness h;
    // Both pointers refer to components owned by the popup's tree. Hiding the popup keeps them
    // valid; destroying it would not.
    engine::TableView* table = nullptr;
    DemoList* source = nullptr;
};

TEST_F(DemoScreenTest, ListOfFiftyRowsClickedThroughEndToEnd)
{
    const std::string list = "Canvas/Popup/List";
    // 800 px over rows of 1080 / 7.1 = 152.1 px: rows 0..5.
    EXPECT_EQ(h.visible_rows(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_TRUE(h.log_contains("Row 5 visibility changed to True"));
    // The label's text holds colour tags around the number; the stripped form is what a player
    // reads.
    EXPECT_EQ(h.stripped_text(list + "/Content/Row 3/Label"), "Item 3");

    // By path: the control is acted on directly.
    ASSERT_TRUE(h.click(list + "/Content/Row 2/Btn")) << h.last_error();
    EXPECT_EQ(h.text("Canvas/Popup/Title"), "Picked 2");

    // Every row, scrolled into view and tapped where it is drawn.
    for (int row = 0; row < 50; ++row) {
        table->scroll_to_row(row);
        // Looked up again after each scroll, because the object that showed this row before may
        // now show another one.
        GameObject* cell = h.cell(list, row);
        ASSERT_NE(cell, nullptr) << row;
        ASSERT_TRUE(h.tap(RectLayout::screen_rect(*cell->find_child("Btn")).centre())) << row << ": " << h.last_error();
        ASSERT_EQ(source->picked.back(), row) << "the tap reached another row's button";
    }
    // One click by path and fifty taps.
    EXPECT_EQ(source->picked.size(), 51u);
    EXPECT_EQ(h.text("Canvas/Popup/Title"), "Picked 49");
    EXPECT_TRUE(h.log_contains("Row 0 visibility changed to False"));
    // 800 / 152.1 is 5.26 rows. Scrolled by 0.9 of a row, the list covers 0.9 to 6.16 and so
    // touches rows 0 to 6, seven cells.
    EXPECT_LE(table->cell_count(), 7u) << "six rows fit; one more while scrolling";

    // Tapping the label of a row (not its button) picks nothing.
    GameObject* cell = h.cell(list, 49);
    // The cell's centre is at x 540, while its button begins near x 894, so this tap lands on the
    // label alone.
    h.tap(RectLayout::screen_rect(*cell).centre());
    EXPECT_EQ(source->picked.size(), 51u);

    // Close: the popup goes, and its buttons with it.
    ASSERT_TRUE(h.tap("Canvas/Popup/BtnClose"));
    EXPECT_FALSE(h.active("Canvas/Popup"));
    EXPECT_FALSE(h.click(list + "/Content/Row 49/Btn"));
    // The popup is only inactive, so cell still exists and its place can be computed; the tap
    // there must find nothing to hit.
    EXPECT_FALSE(h.tap(RectLayout::screen_rect(*cell->find_child("Btn")).centre()));
    EXPECT_EQ(source->picked.size(), 51u);
}

} // namespace
