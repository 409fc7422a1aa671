/*
 * These tests drive a scrolling list and check which rows are in view, which cells serve them and
 * in what order the list calls its data source. RowSource supplies the rows, makes or refills
 * RowCell objects, and logs its cell requests and visibility callbacks in one list. The fixture
 * builds the list in a canvas, attaches the source and runs one step, so a test begins with rows 0
 * to 9 showing. From there the tests scroll, shrink, deactivate or drag the list and compare
 * offsets, rows, cell counts and the log.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/Objects.h"
#include "engine/Text.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Text.h"
#include "UiTestSupport.h"

using engine::TableView;

namespace {

// A cell that notes what its label said when it was enabled.
class RowCell : public engine::TableCell {
public:
    // Overwritten on every enable, so it tells whether a reused cell was filled before or after it
    // was switched on again.
    std::string shown_at_enable;

protected:
    void on_enable() override
    {
        // The label can be missing here: cell_for_row adds this component before it creates the
        // Label child, so the null case must give an empty string.
        auto* label = game_object().get_in_children<engine::Text>(true);
        shown_at_enable = label ? label->text() : "";
    }
};

// Tests change count between reloads to resize the list.
class RowSource : public engine::Component, public engine::TableViewDataSource {
public:
    int count = 100;
    float height = 100.0f;
    // Counts newly created cells; a dequeued cell leaves it alone, which makes it the measure of
    // reuse.
    int made = 0;
    // Both callbacks write to this one list, so the order between them can be compared as well as
    // their content.
    std::vector<std::string> calls;

    int rows(TableView&) override { return count; }
    float row_height(TableView&, int) override { return height; }
    // Asks the table's pool first and builds a cell when the pool returns null. Both paths meet at
    // the line that sets the text.
    engine::TableCell* cell_for_row(TableView& table, int row) override
    {
        calls.push_back("cell " + std::to_string(row));
        // The cast holds because the cells given the reuse id "row" are all RowCell objects.
        auto* cell = static_cast<RowCell*>(table.dequeue("row"));
        if (!cell) {
            ++made;
            auto& o = engine::create_object("Cell");
            cell = &o.add_component<RowCell>();
            // Must match the id passed to dequeue, or retired cells would not be found again and
            // made would grow with scrolling.
            cell->set_reuse_id("row");
            engine::create_object("Label", &o).add_component<engine::Text>();
        }
        // Done for reused cells too, since they still carry the text of the row they served
        // before.
        cell->game_object().get_in_children<engine::Text>(true)->set_text("Row " + std::to_string(row));
        return cell;
    }
    void visibility_changed(TableView&, int row, bool visible) override
    {
        calls.push_back(engine::text::format("Row {0} visibility changed to {1}", row, visible ? "True" : "False"));
    }
};

// Both ends are included: range(0, 4) gives five numbers. A first above last gives an empty
// vector.
std::vector<int> range(int first, int last)
{
    std::vector<int> out;
    for (int i = first; i <= last; ++i)
        out.push_back(i);
    return out;
}

// A 1000-pixel viewport over rows 100 pixels high.
class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        h.build([&] {
            auto& canvas = uitest::make_canvas();
            auto& list = uitest::make_box(canvas, "List", {0, 0}, {1080, 1000});
            table = &list.add_component<TableView>();
            source = &canvas.add_component<RowSource>();
        });
        // The source is attached once the objects exist; the step that follows runs a frame before
        // the test body looks at the rows.
        table->set_data_source(source);
        h.step();
    }

    engine::testing::TestHarness h;
    // Borrowed pointers to components created inside h.build; the fixture does not delete them.
    TableView* table = nullptr;
    RowSource* source = nullptr;
};

TEST_F(TableViewTest, VisibleRangeFollowsTheScrollOffset)
{
    struct Case {
        float offset;
        float clamped;
        int first, last;
    };
    // For offset 4321 the view covers 4321 to 5321: row 43 (4300 to 4400) is cut at the top and
    // row 53 (from 5300) at the bottom. The largest offset is 100 * 100 - 1000 = 9000.
    const std::vector<Case> cases = {
        {0, 0, 0, 9},          // row 10 starts exactly at the bottom edge: out
        {50, 50, 0, 10},       // half of row 0, half of row 10
        {4321, 4321, 43, 53},
        {9000, 9000, 90, 99},  // the last possible offset
        {99999, 9000, 90, 99}, // clamped to total - viewport
        {-30, 0, 0, 9},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(h.scroll_table("Canvas/List", c.offset));
        EXPECT_FLOAT_EQ(table->scroll_offset(), c.clamped) << c.offset;
        EXPECT_EQ(h.visible_rows("Canvas/List"), range(c.first, c.last)) << c.offset;
        for (int row = c.first; row <= c.last; ++row) {
            auto* cell = h.cell("Canvas/List", row);
            ASSERT_NE(cell, nullptr) << row;
            EXPECT_TRUE(cell->active_in_hierarchy());
            EXPECT_EQ(cell->get_in_children<engine::Text>()->text(), "Row " + std::to_string(row));
        }
    }
    // The last case left the offset at 0, so row 10 lies just past the bottom edge.
    EXPECT_EQ(h.cell("Canvas/List", 10), nullptr) << "rows out of view have no cell";
}

TEST_F(TableViewTest, CellsAreReusedSoNoMoreAreMadeThanFitPlusOne)
{
    // Steps of 37 and 113 do not divide the row height, so the view's edges land at many different
    // points within a row, in both directions.
    for (float offset = 0; offset <= 9000; offset += 37)
        table->set_scroll_offset(offset);
    for (float offset = 9000; offset >= 0; offset -= 113)
        table->set_scroll_offset(offset);
    // Ten rows fill 1000 pixels; an offset between two row edges shows part of an eleventh.
    EXPECT_LE(source->made, 11);
    EXPECT_EQ(table->cell_count(), static_cast<size_t>(source->made));

    // Rows placed where they belong: row r's top edge lies r*100 below the content top.
    table->set_scroll_offset(250);
    auto* top_row = h.cell("Canvas/List", 3);
    auto* list = h.find("Canvas/List");
    ASSERT_NE(top_row, nullptr);
    engine::Rect view = engine::RectLayout::screen_rect(*list);
    engine::Rect cell = engine::RectLayout::screen_rect(*top_row);
    // Screen y grows upwards and y1 is the top edge. Row 3 starts at 300, so at offset 250 its top
    // is 50 pixels below the view's top.
    EXPECT_FLOAT_EQ(cell.y1, view.y1 - (300 - 250));
    EXPECT_FLOAT_EQ(cell.height(), 100);
    EXPECT_FLOAT_EQ(cell.width(), view.width());
}

TEST_F(TableViewTest, LeavingRowsGoFirstThenEnteringRowsWithTheirCellsFilledBeforeEnable)
{
    source->calls.clear();
    table->set_scroll_offset(250); // rows 0..9 -> 2..12
    // Rows 2 to 9 stay and cause no calls. Rows 0 and 1 release their cells before row 10 is
    // requested, so rows 10 and 11 can reuse them and row 12 needs a new one.
    EXPECT_EQ(source->calls, (std::vector<std::string>{
                                 "Row 0 visibility changed to False", "Row 1 visibility changed to False", "cell 10",
                                 "Row 10 visibility changed to True", "cell 11", "Row 11 visibility changed to True",
                                 "cell 12", "Row 12 visibility changed to True"}));
    // Row 10 took the pooled cell of row 0 or 1.
    auto* cell = static_cast<RowCell*>(table->cell_at(10));
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->shown_at_enable, "Row 10") << "a reused cell is enabled again after the source filled it";
}

TEST_F(TableViewTest, ReloadAfterTheRowCountShrinks)
{
    table->set_scroll_offset(9000);
    int made_before = source->made;
    source->count = 5;
    source->calls.clear();
    table->reload();

    // Five rows are 500 pixels high, less than the viewport, so 0 is the one offset left.
    EXPECT_FLOAT_EQ(table->scroll_offset(), 0) << "the offset is clamped to the shorter list";
    EXPECT_EQ(table->visible_rows(), range(0, 4));
    EXPECT_EQ(source->made, made_before) << "the pooled cells serve the new rows";
    // Every old row left (ascending), before any new one was asked for.
    std::vector<std::string> expect;
    for (int r = 90; r <= 99; ++r)
        expect.push_back("Row " + std::to_string(r) + " visibility changed to False");
    for (int r = 0; r <= 4; ++r) {
        expect.push_back("cell " + std::to_string(r));
        expect.push_back("Row " + std::to_string(r) + " visibility changed to True");
    }
    EXPECT_EQ(source->calls, expect);
    // Pooled cells remain children of the content object. Ten cells existed and five rows are
    // shown, so five should be inactive.
    size_t inactive = 0;
    for (auto* ch : table->content()->children())
        inactive += ch->active_self() ? 0 : 1;
    EXPECT_EQ(inactive, static_cast<size_t>(made_before - 5)) << "spare cells wait in the pool, inactive";

    // An empty list must release its remaining rows and report no height.
    source->count = 0;
    table->reload();
    EXPECT_TRUE(table->visible_rows().empty());
    EXPECT_FLOAT_EQ(table->content_height(), 0);
}

TEST_F(TableViewTest, ScrollToRowAndReloadWhileInactive)
{
    table->scroll_to_row(40);
    EXPECT_EQ(table->visible_rows().front(), 40);
    h.find("Canvas/List")->set_active(false);
    source->count = 45;
    table->reload();
    // 45 rows allow at most 4500 - 1000 = 3500, so the reload pulls the offset back from 4000 even
    // though the list is inactive.
    EXPECT_FLOAT_EQ(table->scroll_offset(), 3500);
    EXPECT_EQ(table->visible_rows(), range(35, 44));
    h.find("Canvas/List")->set_active(true);
    EXPECT_TRUE(h.cell("Canvas/List", 44)->active_in_hierarchy());
}

TEST_F(TableViewTest, DraggingScrollsAndDoesNotClickACell)
{
    int clicks = 0;
    // The buttons go on the cells showing now, rows 0 to 9. The tap at the end relies on landing
    // on one of them.
    for (int row : table->visible_rows()) {
        auto& cell = table->cell_at(row)->game_object();
        cell.add_component<engine::Image>();
        cell.add_component<engine::Button>().on_click.add([&] { ++clicks; });
    }
    engine::Rect view = h.screen_rect("Canvas/List");
    engine::Vec2 start{view.centre().x, view.y1 - 150}; // on row 1
    // Moving the pointer up by 300 pixels carries the content with it, raising the offset from 0
    // to 300.
    h.drag(start, {start.x, start.y + 300}, 6);
    EXPECT_FLOAT_EQ(table->scroll_offset(), 300);
    EXPECT_EQ(clicks, 0);
    // The same point is now 300 + 150 = 450 pixels into the content, on row 4, whose cell stayed
    // in view and kept its button.
    EXPECT_TRUE(h.tap(start));
    EXPECT_EQ(clicks, 1) << "a still tap on a cell still clicks";
}

} // namespace
