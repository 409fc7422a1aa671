#pragma once
// One dungeon's stage map: ten stage images with a button each. A stage up
// to the dungeon's frontier shows the difficulty's sprite, a later one the
// disabled sprite; every stage opens its detail popup (POPUP_DUNGEON_DETAIL,
// id = the dungeon, argument = the stage index), reachable or not.
#include <array>
#include <string>

#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

class DungeonBG : public engine::Component {
public:
    static constexpr int NUM_STAGES = Defs::MAX_SUB_DUNGEON;

    int _numDungeon = 0;
    int _currDifficulty = 0;
    std::array<engine::Ref<engine::Image>, NUM_STAGES> _imgDungeons;

    // The frontier is read from the dungeon controller; difficulty and
    // progress are the sub-menu's copy and go unused.
    void Reset(int dungeonNum, int difficulty, int progress, int currDifficulty, const std::string& disFlag,
               const std::array<std::string, Defs::MAX_DIFFICULTY_DUNGEON>& flags);

protected:
    void awake() override;

private:
    std::array<engine::Ref<engine::Button>, NUM_STAGES> _btnDungeons;
};
