/*
 * Names the device a save belongs to and watches the back key. GoActive fills the text from the
 * PanelParam argument, while update checks the key by itself and does not depend on GoActive.
 */
#include "shell/startup/PopupExitBackBtn.h"

#include <string>

#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Text.h"
#include "shell/PanelParam.h"

namespace {

// The argument as text: a text as it is, a whole number in decimal.
std::string ArgumentText(const engine::Value& v)
{
    if (v.kind() == engine::Value::Kind::Text)
        return v.as_text();
    if (v.is_number())
        return std::to_string(v.as_int64());
    // Any other kind gives an empty text, so the message still appears, without a model.
    return {};
}

} // namespace

void PopupExitBackBtn::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    const std::string model = param ? ArgumentText(param->GetParamObj()) : std::string();
    // Only the model is escaped; markup in the localised text itself keeps working.
    if (engine::Text* info = _tInfo.get())
        info->set_text(engine::text::format(ZUDataManager::Instance().GetLocalizedString("uiLoadUnsyncDevice"),
                                      engine::text::escape_rich_text(model)));
    if (engine::Text* back = _tBack.get())
        back->game_object().set_active(true);
}

void PopupExitBackBtn::update()
{
    if (engine::app().input().back_held())
        engine::app().application().quit();
}
