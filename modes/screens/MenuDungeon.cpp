/*
 * Runs the dungeon tab's main view: slots that lead to a dungeon's sub-menu, and one search button
 * with two meanings. start wires the buttons. OpenDungeon and InteractableSearchButton set the
 * flags from outside, ShowSlots redraws the slots from them, and ClickSearch reads them at press
 * time to choose between a search through the controller, a notice and a paid search.
 */
#include "modes/screens/MenuDungeon.h"

#include "modes/ZUDungeonController.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"

void MenuDungeon::awake()
{
    if (engine::GameObject* arrow = _fxArrowSearch.get())
        arrow->set_active(false);
}

void MenuDungeon::start()
{
    if (engine::Button* search = _btnSearch.get()) {
        search->on_click.remove_all();
        search->on_click.add([self = engine::Ref<MenuDungeon>(this)] {
            if (MenuDungeon* m = self.get())
                m->ClickSearch();
        });
    }
    for (int n = 0; n < NUM_DUNGEONS; ++n) {
        engine::Button* slot = _btnDungeon[static_cast<size_t>(n)].get();
        if (!slot)
            continue;
        slot->on_click.remove_all();
        slot->on_click.add([n] {
            if (ZUDungeonController* dungeons = ZUDungeonController::Find())
                dungeons->EnterSubMenu(n);
        });
    }
}

void MenuDungeon::on_enable()
{
    // Clear may have hidden the slots while the flags were kept, so showing the tab redraws them
    // from the flags.
    ShowSlots();
    if (engine::Button* search = _btnSearch.get())
        search->set_interactable(true);
    if (engine::GameObject* arrow = _fxArrowSearch.get())
        if (!ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_DUNGEON_SEARCH))
            arrow->set_active(true);
}

void MenuDungeon::ShowSlots()
{
    for (int n = 0; n < NUM_DUNGEONS; ++n)
        if (engine::GameObject* slot = _imgDungeon[static_cast<size_t>(n)].get())
            slot->set_active(_isOpenDungeon[static_cast<size_t>(n)]);
}

void MenuDungeon::Clear()
{
    for (const auto& slot : _imgDungeon)
        if (engine::GameObject* obj = slot.get())
            obj->set_active(false);
}

void MenuDungeon::OpenDungeon(int num, bool isOpen)
{
    // Numbers outside 0 to NUM_DUNGEONS - 1 are ignored, since num indexes the array directly.
    if (num < 0 || num >= NUM_DUNGEONS)
        return;
    _isOpenDungeon[static_cast<size_t>(num)] = isOpen;
    ShowSlots();
}

void MenuDungeon::InteractableSearchButton(bool isOn)
{
    // False does not lock the button: it makes the next press offer the paid search. False is also
    // the starting state.
    _isOnSearch = isOn;
    // Both searches are pressed on the same button.
    if (engine::Button* search = _btnSearch.get())
        search->set_interactable(true);
}

bool MenuDungeon::CheckEmptyDungeon() const
{
    for (bool open : _isOpenDungeon)
        if (!open)
            return true;
    return false;
}

void MenuDungeon::ClickSearch()
{
    ZUDungeonController* dungeons = ZUDungeonController::Find();
    PopupManager* pm = PopupManager::Instance();
    if (!dungeons || !pm)
        return;
    if (_isOnSearch) {
        dungeons->SearchDungeon();
        dungeons->ShowSearchTutorial();
        if (engine::GameObject* arrow = _fxArrowSearch.get())
            arrow->set_active(false);
        return;
    }
    // Checked before the price popup, so no diamonds are asked for when no closed dungeon is left
    // to open.
    if (!CheckEmptyDungeon()) {
        pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                 engine::Value(static_cast<int32_t>(PopupCommon::DESC::YOU_OPEN_ALL_DUNGEON)));
        return;
    }
    constexpr int price = Defs::COST_FREE_SEARCH_DUNGEON;
    pm->Show(POPUP::COMMON_DIAMOND, price,
             engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::MAKE_DUNGEON_SEARCH_FORCE)), [] {
                 // Confirming runs BuyWithDia, and the server request is sent only from the
                 // callback given to it. price is a constant expression, so both lambdas use it
                 // without capturing it.
                 ZUDungeonController::BuyWithDia(price, [] {
                     if (ZULambdaAPI* api = ZULambdaAPI::Instance())
                         api->CallSearchDungeonDia(price);
                 });
             });
}
