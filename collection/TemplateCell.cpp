/*
 * Looks for a cell from the cheapest source to the dearest, so that a pooled one is returned
 * before anything is built.
 */
#include "collection/TemplateCell.h"

#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"

namespace TemplateCell {

engine::TableCell* Take(engine::TableView& table, const std::string& reuseId, const std::string& path)
{
    if (engine::TableCell* cell = table.dequeue(reuseId))
        return cell;
    engine::GameObject* obj = nullptr;
    if (!path.empty())
        obj = engine::app().resources().instantiate(path, &table.game_object());
    if (!obj)
        obj = &engine::create_object(reuseId, &table.game_object());
    auto* cell = obj->get<engine::TableCell>();
    // A built object may already carry its TableCell; a second one is not added.
    if (!cell)
        cell = &obj->add_component<engine::TableCell>();
    cell->set_reuse_id(reuseId);
    return cell;
}

} // namespace TemplateCell
