#pragma once
// The header buttons that only open a popup: on start, the button on the
// owner's object drops its earlier click handlers and opens `popup` with the
// given item id and argument.
#include <cstdint>

#include "engine/Component.h"
#include "engine/Value.h"
#include "shell/POPUP.h"

namespace PopupButton {

void Bind(engine::Component& owner, POPUP popup, uint32_t itemId, engine::Value argument);

} // namespace PopupButton
