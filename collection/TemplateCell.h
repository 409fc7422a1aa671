#pragma once
// A list cell of the collection tabs: a pooled cell of the reuse id, else a
// new one built from its resource path (or a bare object when the path is
// empty or unknown), always carrying a TableCell with that reuse id.
#include <string>

#include "engine/ui/TableCell.h"
#include "engine/ui/TableView.h"

namespace TemplateCell {

engine::TableCell* Take(engine::TableView& table, const std::string& reuseId, const std::string& path);

} // namespace TemplateCell
