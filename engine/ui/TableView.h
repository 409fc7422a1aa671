#pragma once
// A vertical list of rows drawn by reusable cells. The table's object is the
// viewport (it clips hits); a "Content" child holds the cells. Rows stack from
// the top; a row is visible when it meets [offset, offset + viewport height)
// in pixels, and the offset stays in [0, max(0, total - viewport)].
//
// Showing and hiding, whenever the visible set changes: rows leaving first,
// ascending (visibility_changed(false), then the cell back to the pool,
// deactivated); then rows entering, ascending (cell_for_row, then the table
// parents, places and activates the cell, then visibility_changed(true)).
//
// reload() is synchronous: every visible row leaves, count and heights are
// read again, the offset is clamped and the visible rows are shown. Setting
// the data source reloads; both work while the table is inactive. The data
// source must be a component (it is held by a weak handle). A source that
// reloads or scrolls from inside a callback is served after the running pass.
#include <map>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine {

class GameObject;
class TableCell;
class TableViewDataSource;

class TableView : public Component, public DragHandler {
public:
    TableViewDataSource* data_source() const { return m_source.get(); }
    void set_data_source(TableViewDataSource* source);
    void reload();

    // A pooled cell of that reuse identifier (still inactive), or null.
    TableCell* dequeue(const std::string& reuse_id);

    int row_count() const { return static_cast<int>(m_heights.size()); }
    float row_height(int row) const;
    // Top of a row measured down from the content's top edge.
    float row_top(int row) const;
    float content_height() const;
    float viewport_height() const;

    float scroll_offset() const { return m_offset; }
    // Clamped; shows and hides rows at once.
    void set_scroll_offset(float offset);
    // Brings the row's top to the viewport's top (as far as the clamp allows).
    void scroll_to_row(int row);

    // Shown rows, ascending, and the cell of a shown row (null otherwise).
    std::vector<int> visible_rows() const;
    TableCell* cell_at(int row) const;
    GameObject* content();
    // Every cell the table holds, shown or pooled.
    size_t cell_count() const;

    void on_drag(const PointerEvent&, Vec2 delta) override;

protected:
    void awake() override;
    // Lays out again when the viewport's size changed since the last pass.
    void update() override;

private:
    void read_rows();
    float max_offset() const;
    void refresh();
    void hide_all();
    void sync_visible();
    void place(TableCell& cell, int row);
    void to_pool(TableCell& cell);

    Ref<TableViewDataSource> m_source;
    Ref<GameObject> m_content;
    std::vector<float> m_heights;
    std::vector<float> m_tops;
    std::map<int, Ref<TableCell>> m_visible;
    std::map<std::string, std::vector<Ref<TableCell>>> m_pool;
    float m_offset = 0.0f;
    float m_laidOutHeight = -1.0f;
    bool m_busy = false;
    bool m_pendingReload = false;
    bool m_pendingSync = false;
};

} // namespace engine
