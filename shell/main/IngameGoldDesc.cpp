/*
 * Binds the gold help button to the common popup, passing the confirm-only type as item id and the
 * message as argument.
 */
#include "shell/main/IngameGoldDesc.h"

#include "shell/main/PopupButton.h"
#include "shell/screens/PopupCommon.h"

void IngameGoldDesc::start()
{
    PopupButton::Bind(*this, POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                      engine::Value(static_cast<int32_t>(PopupCommon::DESC::DESC_GOLD_NUMBER)));
}
