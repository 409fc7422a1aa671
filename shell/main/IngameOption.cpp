/*
 * Hands its button to PopupButton::Bind with item id and argument 0.
 */
#include "shell/main/IngameOption.h"

#include "shell/main/PopupButton.h"

void IngameOption::start() { PopupButton::Bind(*this, POPUP::OPTION, 0, engine::Value(int32_t{0})); }
