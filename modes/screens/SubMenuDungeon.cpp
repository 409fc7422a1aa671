/*
 * Shows one dungeon's map at one difficulty and lets two arrows browse the others. SelectNum
 * stores the choice and Refresh draws everything from those stored values. An arrow changes
 * nothing here itself: it passes the stored dungeon and shown difficulty to the dungeon
 * controller.
 */
#include "modes/screens/SubMenuDungeon.h"

#include <algorithm>

#include "data/ZUDataManager.h"
#include "modes/ZUDungeonController.h"

void SubMenuDungeon::start()
{
    _isStarted = true;
    const engine::Ref<SubMenuDungeon> self(this);
    if (engine::Button* prev = _btnDifficultyPrev.get()) {
        // Cleared first, so that the button carries one action only.
        prev->on_click.remove_all();
        prev->on_click.add([self] {
            ZUDungeonController* dungeons = ZUDungeonController::Find();
            if (SubMenuDungeon* s = self.get(); s && dungeons)
                dungeons->GotoPrevDifficulty(s->_dungeonNum, s->_currDifficulty);
        });
    }
    if (engine::Button* next = _btnDifficultyNext.get()) {
        next->on_click.remove_all();
        next->on_click.add([self] {
            ZUDungeonController* dungeons = ZUDungeonController::Find();
            if (SubMenuDungeon* s = self.get(); s && dungeons)
                dungeons->GotoNextDifficulty(s->_dungeonNum, s->_currDifficulty);
        });
    }
}

void SubMenuDungeon::on_enable()
{
    // An enable before start draws nothing; later ones redraw the stored choice.
    if (_isStarted)
        Refresh();
}

void SubMenuDungeon::SelectNum(int num, int difficulty, int progress, int currDifficulty)
{
    _dungeonNum = num;
    _difficulty = difficulty;
    _progress = progress;
    // With difficulty 2, a currDifficulty of -1 shows 2, while 0 shows 0. The clamp keeps the
    // shown value within the difficulties that exist; _difficulty itself is stored as given.
    _currDifficulty = std::clamp(currDifficulty == -1 ? difficulty : currDifficulty, 0, NUM_DIFFICULTIES - 1);
    Refresh();
}

void SubMenuDungeon::Refresh()
{
    for (size_t n = 0; n < _dungeonBG.size(); ++n) {
        DungeonBG* map = _dungeonBG[n].get();
        if (!map)
            continue;
        // A dungeon number outside the array matches no map, which leaves them all hidden.
        const bool shown = static_cast<int>(n) == _dungeonNum;
        map->game_object().set_active(shown);
        if (shown)
            map->Reset(_dungeonNum, _difficulty, _progress, _currDifficulty, _sprBtnDisDungeon, _sprBtnDungeon);
    }
    // Each arrow is disabled at its end of the range, so browsing does not wrap round.
    if (engine::Button* prev = _btnDifficultyPrev.get())
        prev->set_interactable(_currDifficulty != 0);
    if (engine::Button* next = _btnDifficultyNext.get())
        next->set_interactable(_currDifficulty < NUM_DIFFICULTIES - 1);
    if (engine::Text* name = _tDifficulty.get())
        name->set_text(ZUDataManager::Instance().GetLocalizedString("uiDifficulty" + std::to_string(_currDifficulty)));
}
