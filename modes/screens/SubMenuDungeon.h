#pragma once
// The dungeon tab's sub view: one dungeon's stage map (one DungeonBG per
// dungeon, only the shown one active) for one difficulty, the difficulty's
// name and the arrows that browse all six difficulties, reached or not. The
// dungeon controller hands in the dungeon and its frontier (SelectNum); the
// view keeps them between visits.
#include <array>
#include <string>

#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "modes/screens/DungeonBG.h"

class SubMenuDungeon : public engine::Component {
public:
    static constexpr int NUM_DIFFICULTIES = Defs::MAX_DIFFICULTY_DUNGEON;

    std::array<engine::Ref<DungeonBG>, Defs::MAX_DUNGEON> _dungeonBG;
    engine::Ref<engine::Text> _tDifficulty;
    engine::Ref<engine::Button> _btnDifficultyPrev;
    engine::Ref<engine::Button> _btnDifficultyNext;
    // A stage not reached yet, and the reached stages' sprite by difficulty.
    std::string _sprBtnDisDungeon;
    std::array<std::string, NUM_DIFFICULTIES> _sprBtnDungeon;

    // -1 as currDifficulty shows `difficulty`.
    void SelectNum(int num, int difficulty, int progress, int currDifficulty);
    void Refresh();

    int GetDungeonNum() const { return _dungeonNum; }
    int GetCurrDifficulty() const { return _currDifficulty; }

protected:
    void start() override;
    void on_enable() override;

private:
    bool _isStarted = false;
    int _dungeonNum = 0;
    int _difficulty = 0;
    int _progress = 0;
    int _currDifficulty = 0;
};
