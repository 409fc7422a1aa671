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
    engine::GameObject& panel = ScreenParts::Panel(root, {560.0f, 340.0f});
    popup._desc = &ScreenParts::Label("Desc", panel, {0.0f, 50.0f}, {500.0f, 180.0f}, 26.0f);
    popup._btnConfirm =
        &ScreenParts::CaptionButton("BtnConfirm", panel, {-120.0f, -110.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblOk"));
    engine::Button& cancel =
        ScreenParts::CaptionButton("BtnCancel", panel, {120.0f, -110.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblCancel"));
    cancel.on_click.bind([] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->CloseLastPopup();
    });
    popup._btnCancel = &cancel;
    return &root;
}
