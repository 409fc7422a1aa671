/*
 * Shows a numbered message with a confirm button, alone or beside cancel. Both GoActive forms read
 * the message number from the object's PanelParam and pass it to Refresh, which sets the localized
 * text and has BindButtons arrange the buttons. Build makes the object tree and stores the
 * references that Refresh uses.
 */
#include "shell/screens/PopupCommon.h"

#include <spdlog/spdlog.h>

#include "engine/Text.h"
#include "engine/ui/RectLayout.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/screens/ScreenParts.h"

namespace {

// 640-unit x of the confirm button when cancel stands beside it.
constexpr float CONFIRM_BESIDE_CANCEL_X = -120.0f;

void CloseTop()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
}

} // namespace

// An unknown id falls back to the single button, so the popup still has an answer; popupName
// serves only the log.
PopupCommon::TYPE PopupCommon::LayoutOf(uint32_t itemId, const char* popupName)
{
    if (itemId == static_cast<uint32_t>(TYPE::YES_NO))
        return TYPE::YES_NO;
    if (itemId != static_cast<uint32_t>(TYPE::ONLY_CONFIRM))
        spdlog::error("{}: no button layout {}, showing one confirm button", popupName, itemId);
    return TYPE::ONLY_CONFIRM;
}

void PopupCommon::BindButtons(engine::Button* confirm, engine::Button* cancel, TYPE layout, PopupAction action)
{
    if (confirm) {
        // Alone it sits in the middle; beside cancel, on the left.
        engine::GameObject& button = confirm->game_object();
        // Read first so that y can be written back unchanged; only x depends on the layout.
        const engine::Vec2 at = engine::RectLayout::anchored_position(button);
        engine::RectLayout::set_anchored_position(
            button, {layout == TYPE::YES_NO ? engine::RectLayout::ref(CONFIRM_BESIDE_CANCEL_X) : 0.0f, at.y});
        confirm->game_object().set_active(true);
        // A popup shown again would otherwise also run its earlier action.
        confirm->on_click.remove_all();
        // A given action replaces the plain close, so the action itself must close the popup if it
        // is to go away.
        if (action)
            confirm->on_click.add(std::move(action));
        else
            confirm->on_click.add(CloseTop);
    }
    // Cancel is only shown or hidden here; its click is bound in BuildMessagePanel.
    if (cancel)
        cancel->game_object().set_active(layout == TYPE::YES_NO);
}

void PopupCommon::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    int32_t kind = param->GetParamIndex();
    // This number is shown with the CONNECTLESS_NETWORK text; the form with an action passes it on
    // as it is.
    if (kind == static_cast<int32_t>(DESC::DONT_USE_0))
        kind = static_cast<int32_t>(DESC::CONNECTLESS_NETWORK);
    Refresh(kind, {});
}

void PopupCommon::GoActive(PopupAction action)
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    Refresh(param->GetParamIndex(), std::move(action));
}

void PopupCommon::Refresh(int32_t kind, PopupAction action)
{
    // Both callers have checked that a PanelParam exists, and a new caller must do the same.
    // Message 7 takes the text "uiPopup7".
    const PanelParam* param = game_object().get<PanelParam>();
    if (engine::Text* desc = _desc.get())
        desc->set_text(ScreenParts::Localized(engine::text::format("uiPopup{0}", kind)));
    BindButtons(_btnConfirm.get(), _btnCancel.get(), LayoutOf(param->GetParam(), "PopupCommon"), std::move(action));
}

engine::GameObject* PopupCommon::Build(engine::GameObject* parent, const char* name)
{
    engine::GameObject& root = ScreenParts::PopupRoot(name, parent);
    auto& popup = root.add_component<PopupCommon>();
    const MessagePanel parts = BuildMessagePanel(root);
    popup._desc = parts.desc;
    popup._btnConfirm = parts.confirm;
    popup._btnCancel = parts.cancel;
    return &root;
}

PopupCommon::MessagePanel PopupCommon::BuildMessagePanel(engine::GameObject& root)
{
    MessagePanel parts;
    engine::GameObject& panel = ScreenParts::Panel(root, {560.0f, 340.0f});
    parts.desc = &ScreenParts::Label("Desc", panel, {0.0f, 50.0f}, {500.0f, 180.0f}, 26.0f);
    // Placed for the pair: 200 wide at -120 and 120, the buttons leave a gap of 40. BindButtons
    // moves confirm to the middle when it stands alone.
    parts.confirm =
        &ScreenParts::CaptionButton("BtnConfirm", panel, {CONFIRM_BESIDE_CANCEL_X, -110.0f}, {200.0f, 70.0f},
                                    ScreenParts::Localized("lblOk"));
    parts.cancel =
        &ScreenParts::CaptionButton("BtnCancel", panel, {120.0f, -110.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblCancel"));
    // The cancel button's own handler, from the resource.
    parts.cancel->on_click.bind(CloseTop);
    return parts;
}
