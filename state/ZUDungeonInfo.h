#pragma once
// The saved state of one dungeon, handed to the dungeon controller's reset.
#include <cstdint>

struct ZUDungeonInfo {
    bool _isDoing = false; // its open countdown runs
    double _time = 0.0;    // end of the open countdown, Unix UTC seconds
    int32_t _difficulty = 0;
    int32_t _progress = 0;

    ZUDungeonInfo() = default;
    ZUDungeonInfo(bool isDoing, double time, int32_t difficulty, int32_t progress)
        : _isDoing(isDoing), _time(time), _difficulty(difficulty), _progress(progress)
    {}
    bool operator==(const ZUDungeonInfo&) const = default;
};
