/*
 * Paints a dungeon's stage images for one difficulty and rebinds their buttons. awake collects
 * each button from its image's object and Reset uses those, so presses are bound only by a Reset
 * that follows awake.
 */
#include "modes/screens/DungeonBG.h"

#include "modes/ZUDungeonController.h"
#include "shell/PopupManager.h"

void DungeonBG::awake()
{
    for (size_t i = 0; i < _imgDungeons.size(); ++i)
        if (engine::Image* img = _imgDungeons[i].get())
            _btnDungeons[i] = img->game_object().get<engine::Button>();
}

void DungeonBG::Reset(int dungeonNum, int /*difficulty*/, int /*progress*/, int currDifficulty,
                      const std::string& disFlag, const std::array<std::string, Defs::MAX_DIFFICULTY_DUNGEON>& flags)
{
    _numDungeon = dungeonNum;
    _currDifficulty = currDifficulty;
    const ZUDungeonController* dungeons = ZUDungeonController::Find();
    const int p = dungeons ? dungeons->GetDungeonProgress(dungeonNum) : -1;
    for (int i = 0; i < NUM_STAGES; ++i) {
        // Stage indexes run on across difficulties: with ten stages, difficulty 2 and i = 3 give
        // 23, which is enabled from progress 23 up.
        const int stageIndex = currDifficulty * NUM_STAGES + i;
        // A difficulty out of range takes disFlag before flags is indexed. Without a controller p
        // is -1, so even stage 0 is disabled.
        if (engine::Image* img = _imgDungeons[static_cast<size_t>(i)].get())
            img->set_sprite(stageIndex > p || currDifficulty < 0 || currDifficulty >= Defs::MAX_DIFFICULTY_DUNGEON
                                ? disFlag
                                : flags[static_cast<size_t>(currDifficulty)]);
        engine::Button* btn = _btnDungeons[static_cast<size_t>(i)].get();
        if (!btn)
            continue;
        btn->on_click.remove_all();
        btn->on_click.add([num = dungeonNum, stageIndex] {
            if (PopupManager* pm = PopupManager::Instance())
                pm->Show(POPUP::DUNGEON_DETAIL, static_cast<uint32_t>(num), engine::Value(static_cast<int32_t>(stageIndex)));
        });
    }
}
