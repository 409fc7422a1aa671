/*
 * Shows a message handed over as the popup's argument. Refresh writes the text and leaves the
 * binding of the buttons to PopupCommon, so both popups treat them alike. Build likewise takes its
 * panel from PopupCommon and keeps the three handles Refresh needs.
 */
#include "shell/screens/PopupCommonWithString.h"

#include <spdlog/spdlog.h>

#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/ScreenParts.h"

void PopupCommonWithString::Refresh(PopupAction action)
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    const engine::Value& arg = param->GetParamObj();
    // A wrong kind is only logged: the text is still set and the buttons are still bound.
    if (arg.kind() != engine::Value::Kind::Text)
        spdlog::error("PopupCommonWithString: the argument is not a text ({})", arg.debug_string());
    if (engine::Text* desc = _desc.get())
        desc->set_text(arg.as_text());
    PopupCommon::BindButtons(_btnConfirm.get(), _btnCancel.get(),
                             PopupCommon::LayoutOf(param->GetParam(), "PopupCommonWithString"), std::move(action));
}

engine::GameObject* PopupCommonWithString::Build(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot("CommonWithString", parent);
    auto& popup = root.add_component<PopupCommonWithString>();
    const PopupCommon::MessagePanel parts = PopupCommon::BuildMessagePanel(root);
    popup._desc = parts.desc;
    popup._btnConfirm = parts.confirm;
    popup._btnCancel = parts.cancel;
    return &root;
}
