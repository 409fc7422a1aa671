#pragma once
// The resources of the minion tab's popups: detail, statistics, the three
// revolution popups and the book with its row; and the book's screen button.
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/ResourceRegistry.h"

namespace MinionPopupBuilders {

inline constexpr const char* CELL_BOOK_RESOURCE = "UI/Common/Cell Book Minion";

void Register(engine::ResourceRegistry& registry);

// "BtnBook" (IngameBookMinions) at `position` in `parent`, `size` in units.
engine::GameObject& BuildBookButton(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);

} // namespace MinionPopupBuilders
