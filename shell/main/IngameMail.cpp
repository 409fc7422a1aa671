/*
 * Hands its button to PopupButton::Bind with item id and argument 0.
 */
#include "shell/main/IngameMail.h"

#include "shell/main/PopupButton.h"

void IngameMail::start() { PopupButton::Bind(*this, POPUP::MAIL, 0, engine::Value(int32_t{0})); }
