/*
 * Asks the player to confirm spending diamonds. Both activations end in Refresh, which reads the
 * price and the question from the PanelParam on the same object and rewrites the texts, the price
 * colour and the confirm handler. Build makes the object tree and fills the handles that Refresh
 * works on. The balance is only compared here; taking the diamonds is left to the action.
 */
#include "shell/screens/PopupCommonDia.h"

#include <spdlog/spdlog.h>

#include "engine/Text.h"
#include "engine/ui/Color.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "engine/Objects.h"
#include "engine/ui/RectLayout.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

const engine::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};

} // namespace

void PopupCommonDia::GoActive()
{
    spdlog::warn("PopupCommonDia shown without a purchase: confirm only closes it");
    // Takes the same path as a real purchase, so the price is still checked and this closing
    // confirm is also unusable while it exceeds the balance.
    Refresh([] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->CloseLastPopup();
    });
}

void PopupCommonDia::GoActive(PopupAction action) { Refresh(std::move(action)); }

void PopupCommonDia::Refresh(PopupAction action)
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    const uint32_t price = param->GetParam();
    // Kind 6 shows the text of "uiPopup_dia6".
    const int32_t kind = param->GetParamIndex();
    if (engine::Text* desc = _desc.get())
        desc->set_text(ScreenParts::Localized(engine::text::format("uiPopup_dia{0}", kind)));

    // Compared as numbers: a price above the int range must not wrap into
    // "affordable".
    const bool affordable = ZULocalUser::Instance().GetToken(TOKEN::DIAMOND).GetDouble() >= static_cast<double>(price);
    if (engine::Text* cost = _tCost.get()) {
        cost->set_text(engine::text::format("{0}", price));
        cost->set_color(affordable ? engine::Color::white() : kRed);
    }
    if (engine::Button* confirm = _btnConfirm.get()) {
        confirm->set_interactable(affordable);
        confirm->game_object().set_active(true);
        // Handlers add up, so without this a second show would run the earlier purchase along with
        // the new one.
        confirm->on_click.remove_all();
        confirm->on_click.add(std::move(action));
    }
}

engine::GameObject* PopupCommonDia::Build(engine::GameObject* parent)
{
    engine::GameObject& root = ScreenParts::PopupRoot("CommonDia", parent);
    auto& popup = root.add_component<PopupCommonDia>();
    engine::GameObject& panel = ScreenParts::Panel(root, {560.0f, 380.0f});
    popup._desc = &ScreenParts::Label("Desc", panel, {0.0f, 70.0f}, {500.0f, 160.0f}, 26.0f);
    popup._tCost = &ScreenParts::Label("Cost", panel, {20.0f, -30.0f}, {200.0f, 50.0f}, 28.0f);
    engine::GameObject& icon = engine::create_object("IconDia", &panel);
    // place takes pixels, so the units are converted here, while Label and CaptionButton convert
    // their own. The icon spans x -122 to -78 and the cost box starts at -80, right beside it.
    engine::RectLayout::place(icon, {0.5f, 0.5f}, {engine::RectLayout::ref(-100.0f), engine::RectLayout::ref(-30.0f)},
                              {engine::RectLayout::ref(44.0f), engine::RectLayout::ref(44.0f)});
    icon.add_component<engine::Image>().set_sprite("icons/token_2");
    popup._btnConfirm =
        &ScreenParts::CaptionButton("BtnConfirm", panel, {-120.0f, -130.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblOk"));
    engine::Button& cancel =
        ScreenParts::CaptionButton("BtnCancel", panel, {120.0f, -130.0f}, {200.0f, 70.0f}, ScreenParts::Localized("lblCancel"));
    // Bound once, since cancel does the same on every show; Refresh never touches it and the popup
    // keeps no handle to it.
    cancel.on_click.bind([] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->CloseLastPopup();
    });
    return &root;
}
