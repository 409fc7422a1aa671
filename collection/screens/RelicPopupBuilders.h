#pragma once
// The resources of the relic tab's popups: detail (with its detail and
// revolution pages), statistics, the three revolution popups and the book
// with its row; and the book's screen button.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ResourceRegistry.h"

namespace RelicPopupBuilders {

inline constexpr const char* CELL_BOOK_RESOURCE = "UI/Common/Cell Book Relic";

void Register(engine::ResourceRegistry& registry);

// "BtnBook" (IngameBookRelics) at `position` in `parent`, `size` in units.
engine::GameObject& BuildBookButton(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);

} // namespace RelicPopupBuilders
