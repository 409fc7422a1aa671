/*
 * Builds the slot purchase, minion sale and minion withdrawal popups, plus a counter and a plus
 * button for capacities. Register ties each popup's resource path to its builder, and the registry
 * calls that builder when the resource is instantiated. A builder makes the frame, adds the popup
 * component to the root and stores in it the texts and buttons it will work with. Amounts stay
 * unset here; only fixed captions are written.
 */
#include "collection/screens/CollectionScreens.h"

#include <string>

#include "collection/screens/LocalLevelTicket.h"
#include "collection/screens/PopupSellMinion.h"
#include "collection/screens/PopupSlotBuy.h"
#include "collection/screens/PopupWithdrawMinion.h"
#include "collection/screens/SlotBuyF.h"
#include "collection/screens/SlotBuy_relicInven.h"
#include "engine/Objects.h"
#include "shell/POPUP.h"
#include "shell/screens/ScreenParts.h"

namespace CollectionScreens {

namespace {

using engine::GameObject;
using engine::Vec2;
using ScreenParts::Box;
using ScreenParts::PopupFrame;

// A token icon with an amount beside it.
engine::Text& Amount(std::string name, GameObject& panel, Vec2 position, const char* icon)
{
    // The row is 240 wide, so its edges lie at -120 and 120. The icon covers -112 to -68 and the
    // number -61 to 109, which leaves a gap of 7 units between them.
    GameObject& row = Box(std::move(name), panel, position, {240.0f, 50.0f});
    GameObject& image = Box("Icon", row, {-90.0f, 0.0f}, {44.0f, 44.0f});
    image.add_component<engine::Image>().set_sprite(icon);
    return ScreenParts::Label("Num", row, {24.0f, 0.0f}, {170.0f, 44.0f}, 28.0f);
}

constexpr const char* ICON_DIAMOND = "icon/token_2";
constexpr const char* ICON_MEDAL = "icon/token_1";

GameObject* BuildSlotBuy(GameObject* parent)
{
    // PopupFrame sets this pointer through a reference parameter, so the panel may be dereferenced
    // only after that call. The popup component goes on the root, while the visible parts go under
    // the panel.
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::SLOT_BUY, parent, {560.0f, 440.0f}, panel);
    PopupSlotBuy& screen = root.add_component<PopupSlotBuy>();
    screen._tDesc = &ScreenParts::Label("Desc", *panel, {0.0f, 110.0f}, {460.0f, 120.0f}, 22.0f);
    screen._tCost = &Amount("Cost", *panel, {0.0f, -10.0f}, ICON_DIAMOND);
    screen._btnBuy = &ScreenParts::GreyingButton("BtnBuy", *panel, {-120.0f, -150.0f}, {200.0f, 64.0f},
                                                 ScreenParts::Localized("uiBuy"));
    ScreenParts::CloseButton(root, *panel, {120.0f, -150.0f});
    return &root;
}

GameObject* BuildSellMinion(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::SELL_MINION, parent, {560.0f, 560.0f}, panel);
    PopupSellMinion& screen = root.add_component<PopupSellMinion>();
    screen._tTitle = &ScreenParts::Label("Title", *panel, {0.0f, 220.0f}, {500.0f, 50.0f}, 30.0f);
    screen._tQuestion = &ScreenParts::Label("Question", *panel, {0.0f, 140.0f}, {500.0f, 50.0f}, 24.0f);
    screen._tDesc = &ScreenParts::Label("Desc", *panel, {0.0f, 60.0f}, {460.0f, 90.0f}, 19.0f);
    screen._tSellMedal = &Amount("Medals", *panel, {0.0f, -40.0f}, ICON_MEDAL);
    // The button starts with an empty caption. Its child text is kept as _tDo, so the popup
    // component can write the caption itself; the lookup must come after the button is made.
    screen._btnSell = &ScreenParts::GreyingButton("BtnSell", *panel, {-120.0f, -200.0f}, {200.0f, 64.0f}, "");
    screen._tDo = screen._btnSell->game_object().get_in_children<engine::Text>(true);
    ScreenParts::CloseButton(root, *panel, {120.0f, -200.0f});
    return &root;
}

GameObject* BuildWithdrawMinion(GameObject* parent)
{
    GameObject* panel = nullptr;
    GameObject& root = PopupFrame(POPUP::WITHDRAW_MINION, parent, {560.0f, 520.0f}, panel);
    PopupWithdrawMinion& screen = root.add_component<PopupWithdrawMinion>();
    // This text is fixed, so no reference to it is kept in the component, unlike the description
    // of the other two popups.
    ScreenParts::Label("Desc", *panel, {0.0f, 150.0f}, {460.0f, 120.0f}, 21.0f,
                       ScreenParts::Localized("uiPopup_dia5"));
    screen._tCost = &Amount("Cost", *panel, {0.0f, 30.0f}, ICON_DIAMOND);
    screen._tSellMedal = &Amount("Medals", *panel, {0.0f, -50.0f}, ICON_MEDAL);
    screen._btnSell = &ScreenParts::GreyingButton("BtnWithdraw", *panel, {-120.0f, -180.0f}, {200.0f, 64.0f},
                                                  ScreenParts::Localized("lblConfirm"));
    ScreenParts::CloseButton(root, *panel, {120.0f, -180.0f});
    return &root;
}

} // namespace

void Register(engine::ResourceRegistry& registry)
{
    // The POPUP value here must match the one the builder passes to PopupFrame, since the path and
    // the frame are both derived from it.
    registry.add(std::string(Popups::ResourcePath(POPUP::SLOT_BUY)), BuildSlotBuy);
    registry.add(std::string(Popups::ResourcePath(POPUP::SELL_MINION)), BuildSellMinion);
    registry.add(std::string(Popups::ResourcePath(POPUP::WITHDRAW_MINION)), BuildWithdrawMinion);
}

LocalLevelTicket& BuildCapacityCounter(GameObject& parent, SUB_TOKEN subToken, Vec2 position)
{
    engine::Text& text = ScreenParts::Label("Count", parent, position, {160.0f, 36.0f}, 22.0f);
    LocalLevelTicket& counter = text.game_object().add_component<LocalLevelTicket>();
    // The token and the text are assigned after add_component has returned, so the counter's
    // constructor cannot rely on them.
    counter._localLevel = subToken;
    counter._txt = &text;
    return counter;
}

SlotBuyF& BuildSlotPlus(GameObject& parent, SUB_TOKEN subToken, Vec2 position)
{
    engine::Button& button = ScreenParts::CaptionButton("BtnPlus", parent, position, {44.0f, 44.0f}, "+");
    // Both branches yield a SlotBuyF&: INVEN_RELIC gets the derived SlotBuy_relicInven, every
    // other token the base class. The shared fields can therefore be set once below.
    SlotBuyF& plus = subToken == SUB_TOKEN::INVEN_RELIC
                         ? button.game_object().add_component<SlotBuy_relicInven>()
                         : button.game_object().add_component<SlotBuyF>();
    plus._subToken = subToken;
    plus._btn = &button;
    return plus;
}

} // namespace CollectionScreens
