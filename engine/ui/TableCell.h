#pragma once
// A reusable row of a table view. Cells of one reuse identifier are
// interchangeable: a row leaving the view returns its cell to the table's
// pool (deactivated, so its enable hook runs again at the next show).
#include <string>

#include "engine/Component.h"

namespace engine {

class TableCell : public Component {
public:
    const std::string& reuse_id() const { return m_reuseId; }
    void set_reuse_id(std::string id) { m_reuseId = std::move(id); }
    // The row it shows, -1 while pooled.
    int row() const { return m_row; }

private:
    friend class TableView;
    std::string m_reuseId;
    int m_row = -1;
};

} // namespace engine
