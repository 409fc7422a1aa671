/*
 * Changes the player's stage, saves it and runs the curtain that covers the change. The Go methods
 * and RebirthFloor write the stage to the local user first, then save, then call DisplayNewFloor,
 * which only sets flags and the stage text. From there update drives everything frame by frame: it
 * darkens the curtain, holds it for a skip notice if one is due, runs the close actions and
 * lightens it again. Two flags, closing and opening, hold the phase, and both false means idle.
 */
#include "battle/ZUFloorController.h"

#include <algorithm>

#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "engine/Random.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/IDeckLink.h"
#include "shell/main/IShopLink.h"
#include "state/ZULocalUser.h"

namespace {

constexpr const char* BATTLE_VIEW = "IdleGameUI/MainScreen/BattleView";

constexpr const char* STAGE_TITLE_KEY = "uiStageTitle";

// "{0}" and "{1}" of a localised format.
std::string FormatText(std::string format, const std::vector<std::string>& args)
{
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string key = "{" + std::to_string(i) + "}";
        // The search resumes behind the inserted text, so an argument that contains its own
        // placeholder cannot loop forever. "{0}-{0}" with "7" becomes "7-7".
        for (size_t at = format.find(key); at != std::string::npos; at = format.find(key, at + args[i].size()))
            format.replace(at, key.size(), args[i]);
    }
    return format;
}

engine::GameObject& Part(const std::string& name, engine::GameObject& parent)
{
    engine::GameObject& obj = engine::create_object(name, &parent);
    obj.rect().stretch();
    return obj;
}

engine::Text& AddText(engine::GameObject& obj, int size)
{
    auto& text = obj.add_component<engine::Text>();
    text.set_font_size(size);
    text.set_alignment(engine::TextAnchor::MiddleCenter);
    // The labels must not catch clicks meant for what lies beneath them.
    text.set_raycast_target(false);
    return text;
}

} // namespace

void ZUFloorController::Init(Links links)
{
    _links = std::move(links);
    _isClosing = _isOpening = _isStageSkip = _isShowingSkip = false;
    // The parts have to exist before RefreshDisplay, which writes the stage text into one of them.
    BuildParts();
    RefreshDisplay();
    ShowSkipPanel(false);
    _skipTitle.clear();
    _skipDesc.clear();
    if (auto* t = _tSkipTitle.get())
        t->set_text({});
    if (auto* t = _tSkipDesc.get())
        t->set_text({});
}

void ZUFloorController::BuildParts()
{
    // A living curtain means the parts were already made, so a second Init does not create
    // duplicates.
    if (_curtainImg)
        return;
    engine::GameObject* view = engine::find_path(BATTLE_VIEW);
    // Without a view the references stay empty, which is why each later use tests its pointer.
    if (!view)
        return;
    engine::GameObject& head = engine::create_object("PanelHead", view);
    engine::RectLayout::place(head, {0.5f, 1.0f}, {0.0f, engine::RectLayout::ref(-24.0f)},
                                  {engine::RectLayout::ref(240.0f), engine::RectLayout::ref(44.0f)});
    _panelHead = &head;
    _floorT = &AddText(head, static_cast<int>(engine::RectLayout::ref(28.0f)));

    engine::GameObject& curtain = Part("Curtain", *view);
    auto& img = curtain.add_component<engine::Image>();
    img.set_color({0.0f, 0.0f, 0.0f, 0.0f});
    _curtainImg = &img;
    curtain.set_active(false);

    // A child of the curtain, so hiding the curtain hides the skip panel too.
    engine::GameObject& skip = Part("PanelSkip", curtain);
    _panelSkip = &skip;
    engine::GameObject& title = engine::create_object("Title", &skip);
    engine::RectLayout::place(title, {0.5f, 0.5f}, {0.0f, engine::RectLayout::ref(30.0f)},
                                  {engine::RectLayout::ref(600.0f), engine::RectLayout::ref(50.0f)});
    _tSkipTitle = &AddText(title, static_cast<int>(engine::RectLayout::ref(30.0f)));
    engine::GameObject& desc = engine::create_object("Desc", &skip);
    engine::RectLayout::place(desc, {0.5f, 0.5f}, {0.0f, engine::RectLayout::ref(-30.0f)},
                                  {engine::RectLayout::ref(600.0f), engine::RectLayout::ref(50.0f)});
    _tSkipDesc = &AddText(desc, static_cast<int>(engine::RectLayout::ref(22.0f)));
    skip.set_active(false);
}

void ZUFloorController::RefreshDisplay()
{
    // In the player's language; without the texts loaded, as the English one.
    std::string title = ZUDataManager::Instance().GetLocalizedString(STAGE_TITLE_KEY);
    // Getting the key itself back is taken to mean that no text was found.
    if (title == STAGE_TITLE_KEY)
        title = "STAGE {0}";
    _stageText = FormatText(title, {std::to_string(ZULocalUser::Instance().GetCurrentFloor())});
    if (auto* t = _floorT.get())
        t->set_text(_stageText);
}

void ZUFloorController::Save()
{
    ZULocalUser::Instance().SaveMB();
    // Flushed at once, so that the new stage does not wait for a later write of the preferences.
    engine::app().prefs().flush();
}

void ZUFloorController::GoNextFloor()
{
    ZULocalUser& user = ZULocalUser::Instance();
    int stage = user.GetCurrentFloor();
    const int bought = user.GetNumBuyShopItem(SHOP_ITEM_STAGE_SKIP);
    IDeckLink* deck = _links.deck ? _links.deck() : nullptr;
    IShopLink* shop = _links.shop ? _links.shop() : nullptr;
    const BuffMinion buff = deck ? deck->GetBuffMinion() : BuffMinion{};
    // The chance in percent is two per skip item bought plus the deck's buff, and only the buff is
    // capped. Three items and a buff of 25 give 6 + 20 = 26, so a roll of 0 to 25 skips.
    if (engine::rng().range_int(0, 100) < 2 * bought + std::min(buff._buffStageSkip, MAX_BUFF_CHANCE)) {
        _isStageSkip = true;
        // The free speed-up is tried only when no stage skip was won or is still waiting to be
        // shown, and not while the shop already has that speed running.
        ++stage;
    } else if (!_isStageSkip && !(shop && shop->IsSpeed5State())) {
        // The shop is tested after the roll, so a missing shop does not change the sequence of
        // random numbers.
        if (engine::rng().range_int(0, 100) < std::min(buff._buffSpeed5, MAX_BUFF_CHANCE) && shop)
            shop->ProvideSpeed5(FREE_SPEED5_SECONDS);
    }
    // Added on both paths: from stage 10 a win leads to 11, or to 12 with a skip.
    ++stage;
    user.SetCurrentFloor(stage);
    // Both records only ever rise here; replaying a lower stage leaves them alone.
    if (user.GetMaxThisTimeStage() < user.GetCurrentFloor())
        user.SetMaxThisTimeStage(user.GetCurrentFloor());
    // The player info's best stage: the highest ever reached, kept past rebirths.
    if (user.GetScore_maxStage() < user.GetCurrentFloor())
        user.SetScore_maxStage(user.GetCurrentFloor());
    Save();
    DisplayNewFloor();
}

void ZUFloorController::GoPrevFloor()
{
    // Drops a skip won earlier, so its panel does not appear after a defeat.
    _isStageSkip = false;
    ZULocalUser& user = ZULocalUser::Instance();
    user.SetCurrentFloor(std::max(1, user.GetCurrentFloor() - 1));
    Save();
    DisplayNewFloor();
}

void ZUFloorController::GoCurrentFloor()
{
    ZULocalUser& user = ZULocalUser::Instance();
    // The number stays the same; the call is there to save and replay the curtain, whose close
    // actions then run again.
    user.SetCurrentFloor(user.GetCurrentFloor());
    Save();
    DisplayNewFloor();
}

void ZUFloorController::RebirthFloor(int resetStage)
{
    ZULocalUser::Instance().ClearFloor(resetStage);
    Save();
    DisplayNewFloor();
}

void ZUFloorController::Test_GoFloor(int floor)
{
    // The current stage is already set by the caller; a skip is no stage
    // reached, so the best stage of the run stays.
    (void)floor;
    Save();
    DisplayNewFloor();
}

void ZUFloorController::DisplayNewFloor()
{
    // May be called in any phase: a curtain that is opening turns back to closing, and the time
    // restarts from zero.
    _isClosing = true;
    _isOpening = false;
    ShowCurtain(true);
    _elapsedTime = 0.0f;
    RefreshDisplay();
}

void ZUFloorController::StopDisplayNewFloor()
{
    // With both flags cleared, update does nothing, so pending close actions do not run.
    _isClosing = false;
    _isOpening = false;
    ShowCurtain(false);
    _elapsedTime = 0.0f;
}

void ZUFloorController::ActiveHeadPanel(bool isOn)
{
    _isHeadPanelShown = isOn;
    if (auto* head = _panelHead.get())
        head->set_active(isOn);
}

void ZUFloorController::ClickRebirthButton()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // Stage 29 still gets the message; stage 30 opens the rebirth popup.
    if (ZULocalUser::Instance().GetCurrentFloor() < MIN_REBIRTH_STAGE)
        pm->Show(POPUP::COMMON, 0, POPUP_MESSAGE_REBIRTH_TOO_EARLY);
    else
        pm->Show(POPUP::REBIRTH, 0, 0);
}

void ZUFloorController::ShowCurtain(bool on)
{
    _isCurtainShown = on;
    if (auto* img = _curtainImg.get())
        img->game_object().set_active(on);
}

void ZUFloorController::SetCurtainAlpha(float alpha)
{
    _curtainAlpha = alpha;
    if (auto* img = _curtainImg.get())
        img->set_alpha(alpha);
}

void ZUFloorController::ShowSkipPanel(bool on)
{
    if (auto* panel = _panelSkip.get())
        panel->set_active(on);
}

void ZUFloorController::update()
{
    const float dt = engine::app().time().delta_time();
    if (_isClosing) {
        _elapsedTime += dt;
        SetCurtainAlpha(std::min(_elapsedTime / TIME_CURTAIN, 1.0f));
        // A tolerance instead of a test for exactly 1, as the alpha is a quotient of summed frame
        // times. While the skip notice is up, the alpha stays clamped at 1 and this block runs
        // every frame.
        if (_curtainAlpha > 0.999f) {
            // Entered once per skip: the showing flag sends the following frames to the timing
            // branch.
            if (_isStageSkip && !_isShowingSkip) {
                _elapsedTimeForSkip = 0.0f;
                _isShowingSkip = true;
                const ZUDataManager& data = ZUDataManager::Instance();
                const int bought = ZULocalUser::Instance().GetNumBuyShopItem(SHOP_ITEM_STAGE_SKIP);
                // Shows only the share from bought items, 6 for three of them; the deck's buff is
                // not included.
                _skipTitle = FormatText("{0}(<color=#851111FF>{1}%</color>)",
                                        {data.GetLocalizedString("uiSkipTitle"), std::to_string(2 * bought)});
                // GoNextFloor has already stored the new stage, so this is the stage arrived at.
                _skipDesc = FormatText(data.GetLocalizedString("uiSkipStage"),
                                       {std::to_string(ZULocalUser::Instance().GetCurrentFloor())});
                if (auto* t = _tSkipTitle.get())
                    t->set_text(_skipTitle);
                if (auto* t = _tSkipDesc.get())
                    t->set_text(_skipDesc);
                ShowSkipPanel(true);
            } else if (_isShowingSkip) {
                _elapsedTimeForSkip += dt;
                if (_elapsedTimeForSkip > TIME_SKIP_PANEL) {
                    // Both flags must fall together: if the skip flag stayed set, the panel would
                    // start over. The next frame then takes the last branch and opens the curtain.
                    _isStageSkip = false;
                    _isShowingSkip = false;
                }
            } else {
                // The phase changes before the actions run, so an action that calls
                // DisplayNewFloor or StopDisplayNewFloor has the last word.
                _isClosing = false;
                _isOpening = true;
                _elapsedTime = 0.0f;
                // With no mode function linked, the actions run as in STAGE mode.
                if (!_links.isStageMode || _links.isStageMode()) {
                    // A copy: an action may change the list.
                    const auto actions = onCurtainClose;
                    for (const auto& action : actions)
                        action();
                }
            }
        }
    } else if (_isOpening) {
        // The panel is still active after a skip and is hidden on the first opening frame.
        ShowSkipPanel(false);
        _elapsedTime += dt;
        SetCurtainAlpha(std::max(1.0f - _elapsedTime / TIME_CURTAIN, 0.0f));
        // Once the curtain is almost clear, it is deactivated and the counter is idle again.
        if (_curtainAlpha < 0.001f) {
            _isOpening = false;
            ShowCurtain(false);
        }
    }
}
