/*
 * Gives cells only to the rows that meet the viewport, moving them between m_visible and m_pool. A
 * reload or scroll raises a flag and runs refresh, whose passes re-read the rows if asked, clamp
 * the offset and sync the shown rows. A request made inside a source callback finds m_busy set, so
 * it only leaves its flag for the running loop. Showing and hiding rows can run code that destroys
 * the table or its source, so those steps fetch the source anew and check destroyed() after the
 * callbacks.
 */
#include "engine/ui/TableView.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/TableViewDataSource.h"

namespace engine {
namespace {
// A source that keeps reloading from its own callbacks would never let go.
constexpr int kMaxPasses = 16;
} // namespace

void TableView::awake()
{
    if (!game_object().get<RectMask>())
        game_object().add_component<RectMask>();
}

void TableView::update()
{
    // Setting the same offset again is enough: it is clamped to the new height and the rows are
    // synced.
    if (viewport_height() != m_laidOutHeight)
        set_scroll_offset(m_offset);
}

void TableView::set_data_source(TableViewDataSource* source)
{
    m_source = source;
    // When the handle could not take the source, it reads as null and the reload below leaves the
    // table without rows.
    if (source && !m_source)
        spdlog::error("table view {}: the data source must be a component", path());
    reload();
}

GameObject* TableView::content()
{
    if (auto* c = m_content.get())
        return c;
    GameObject& c = create_object("Content", &game_object());
    RectData& r = c.rect();
    // Anchored and pivoted at the viewport's top edge, so the content grows downward and its local
    // y can serve as the scroll offset.
    r.anchor_min = {0.0f, 1.0f};
    r.anchor_max = {1.0f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    r.offset_min = {0.0f, 0.0f};
    r.offset_max = {0.0f, 0.0f};
    m_content = &c;
    return &c;
}

float TableView::row_height(int row) const
{
    return row >= 0 && row < row_count() ? m_heights[static_cast<size_t>(row)] : 0.0f;
}

float TableView::row_top(int row) const
{
    if (row <= 0 || m_tops.empty())
        return 0.0f;
    // Past the end this is the content's bottom, so scrolling to such a row goes as far down as
    // the clamp allows.
    if (row >= row_count())
        return content_height();
    return m_tops[static_cast<size_t>(row)];
}

float TableView::content_height() const
{
    if (m_heights.empty())
        return 0.0f;
    return m_tops.back() + m_heights.back();
}

float TableView::viewport_height() const { return RectLayout::size(game_object()).y; }

float TableView::max_offset() const { return std::max(0.0f, content_height() - viewport_height()); }

void TableView::read_rows()
{
    m_heights.clear();
    m_tops.clear();
    auto* src = m_source.get();
    if (!src)
        return;
    int n = std::max(0, src->rows(*this));
    m_heights.reserve(static_cast<size_t>(n));
    m_tops.reserve(static_cast<size_t>(n));
    // Tops are running sums: heights 40, 60 and 50 give tops 0, 40 and 100, and a total of 150.
    float top = 0.0f;
    for (int i = 0; i < n; ++i) {
        float h = src->row_height(*this, i);
        // A negative or non-finite height would break the ascending order that the binary searches
        // in sync_visible rely on.
        if (!std::isfinite(h) || h < 0.0f)
            h = 0.0f;
        m_tops.push_back(top);
        m_heights.push_back(h);
        top += h;
    }
}

void TableView::reload()
{
    if (m_busy) {
        m_pendingReload = true;
        return;
    }
    m_pendingReload = true;
    refresh();
}

void TableView::set_scroll_offset(float offset)
{
    // NaN would pass through std::clamp unchanged. The range is applied later, in refresh, when
    // the heights are current; an infinite offset becomes 0, not the end.
    m_offset = std::isfinite(offset) ? offset : 0.0f;
    if (m_busy) {
        m_pendingSync = true;
        return;
    }
    m_pendingSync = true;
    refresh();
}

void TableView::scroll_to_row(int row) { set_scroll_offset(row_top(row)); }

void TableView::refresh()
{
    m_busy = true;
    int pass = 0;
    while ((m_pendingReload || m_pendingSync) && !destroyed()) {
        if (++pass > kMaxPasses) {
            spdlog::warn("table view {}: the data source keeps reloading; stopped", path());
            break;
        }
        // Flags are cleared before the work, so a request raised by a callback during this pass
        // survives and starts another.
        bool full = m_pendingReload;
        m_pendingReload = false;
        m_pendingSync = false;
        if (full) {
            hide_all();
            read_rows();
        }
        // Also needed after a reload that shortened the content: a total of 150 in a viewport of
        // 70 caps the offset at 80.
        m_offset = std::clamp(m_offset, 0.0f, max_offset());
        sync_visible();
    }
    // After an early stop, requests still waiting are dropped here.
    m_pendingReload = false;
    m_pendingSync = false;
    m_busy = false;
}

void TableView::hide_all()
{
    // Moved to a copy first, so visible_rows() and cell_at() already report nothing shown while
    // the callbacks run.
    std::vector<std::pair<int, Ref<TableCell>>> leaving(m_visible.begin(), m_visible.end());
    m_visible.clear();
    for (auto& [row, cell] : leaving) {
        if (auto* src = m_source.get())
            src->visibility_changed(*this, row, false);
        if (destroyed())
            return;
        if (auto* c = cell.get())
            to_pool(*c);
    }
}

void TableView::sync_visible()
{
    GameObject* holder = content();
    float vh = viewport_height();
    m_laidOutHeight = vh;
    float total = content_height();
    // The content hangs from the top edge, so its full height goes into the lower offset as a
    // negative y.
    holder->rect().offset_min = {0.0f, -total};
    holder->rect().offset_max = {0.0f, 0.0f};
    holder->set_local_position({0.0f, m_offset, holder->local_position().z});

    // This empty range stands when there are no rows or no height: every shown row leaves and none
    // enters.
    int first = 0, last = -1;
    int n = row_count();
    if (n > 0 && vh > 0.0f) {
        float end = m_offset + vh;
        // A row ending exactly at the offset is out. With heights 40, 60 and 50, offset 40 and
        // viewport 70, the end is 110, so rows 1 and 2 are shown.
        auto bottom_above = [&](int i) { return m_tops[static_cast<size_t>(i)] + m_heights[static_cast<size_t>(i)] <= m_offset; };
        auto top_before_end = [&](int i) { return m_tops[static_cast<size_t>(i)] < end; };
        // Bottoms and tops both ascend: two binary searches.
        int lo = 0, hi = n; // first row reaching below the offset
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (bottom_above(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        first = lo;
        // The low bound stays at the first visible row, so the second search covers only the rows
        // from there on.
        hi = n; // first row whose top is at or past the end
        while (lo < hi) {
            int mid = lo + (hi - lo) / 2;
            if (top_before_end(mid))
                lo = mid + 1;
            else
                hi = mid;
        }
        last = lo - 1;
    }

    // Leaving rows, ascending.
    std::vector<std::pair<int, Ref<TableCell>>> leaving;
    // Collected first because erasing while walking the map would invalidate the iterator. A row
    // whose cell is gone leaves too, and can enter again below with a new one.
    for (auto& [row, cell] : m_visible)
        if (row < first || row > last || !cell)
            leaving.emplace_back(row, cell);
    for (auto& [row, cell] : leaving) {
        m_visible.erase(row);
        if (auto* src = m_source.get())
            src->visibility_changed(*this, row, false);
        if (destroyed())
            return;
        if (auto* c = cell.get())
            to_pool(*c);
    }

    // Entering rows, ascending.
    for (int row = first; row <= last; ++row) {
        // Rows that stay visible keep their cell; the source is not asked again.
        if (m_visible.count(row))
            continue;
        auto* src = m_source.get();
        if (!src)
            return;
        TableCell* cell = src->cell_for_row(*this, row);
        if (destroyed())
            return;
        // A row skipped here is not entered in m_visible, so the next sync asks for it again.
        if (!cell || cell->destroyed()) {
            spdlog::error("table view {}: no cell for row {}", path(), row);
            continue;
        }
        // Accepting a cell still on show would leave two rows sharing it.
        if (cell->m_row >= 0 && m_visible.count(cell->m_row) && m_visible[cell->m_row].get() == cell) {
            spdlog::error("table view {}: the cell for row {} already shows row {}", path(), row, cell->m_row);
            continue;
        }
        Ref<TableCell> keep(cell);
        // The source may hand back a pooled cell without dequeuing it, so it is removed from every
        // list lest it be given out twice; dead handles are swept along the way.
        for (auto& [id, list] : m_pool)
            std::erase_if(list, [&](const Ref<TableCell>& r) { return r == keep || !r; });
        // Placed and recorded before activation, so position, row() and cell_at() are already
        // right when the cell becomes active.
        place(*cell, row);
        m_visible[row] = keep;
        cell->game_object().set_active(true);
        if (auto* s = m_source.get())
            s->visibility_changed(*this, row, true);
        if (destroyed())
            return;
    }
}

void TableView::place(TableCell& cell, int row)
{
    GameObject& o = cell.game_object();
    GameObject* holder = content();
    if (o.parent() != holder)
        o.set_parent(holder, false);
    float top = row_top(row);
    float h = row_height(row);
    RectData& r = o.rect();
    r.anchor_min = {0.0f, 1.0f};
    r.anchor_max = {1.0f, 1.0f};
    r.pivot = {0.5f, 1.0f};
    // Top 40 and height 60 give offsets -100 and -40, as y points up.
    r.offset_min = {0.0f, -(top + h)};
    r.offset_max = {0.0f, -top};
    o.set_local_position({0.0f, 0.0f, o.local_position().z});
    cell.m_row = row;
}

void TableView::to_pool(TableCell& cell)
{
    cell.m_row = -1;
    cell.game_object().set_active(false);
    m_pool[cell.reuse_id()].emplace_back(&cell);
}

TableCell* TableView::dequeue(const std::string& reuse_id)
{
    auto it = m_pool.find(reuse_id);
    if (it == m_pool.end())
        return nullptr;
    auto& list = it->second;
    // Takes the cell pooled last and discards handles whose cell no longer exists.
    while (!list.empty()) {
        Ref<TableCell> r = list.back();
        list.pop_back();
        if (auto* c = r.get())
            return c;
    }
    return nullptr;
}

std::vector<int> TableView::visible_rows() const
{
    std::vector<int> out;
    for (auto& [row, cell] : m_visible)
        out.push_back(row);
    return out;
}

TableCell* TableView::cell_at(int row) const
{
    auto it = m_visible.find(row);
    return it == m_visible.end() ? nullptr : it->second.get();
}

size_t TableView::cell_count() const
{
    size_t n = 0;
    for (auto& [row, cell] : m_visible)
        n += cell ? 1 : 0;
    for (auto& [id, list] : m_pool)
        for (auto& c : list)
            n += c ? 1 : 0;
    return n;
}

// With y up, dragging upward by 10 adds 10 to the offset and brings lower rows into view.
void TableView::on_drag(const PointerEvent&, Vec2 delta) { set_scroll_offset(m_offset + delta.y); }

} // namespace engine
