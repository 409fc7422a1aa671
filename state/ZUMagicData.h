#pragma once
// The record of one magic. The magic controller takes these very records
// (shared, not copied) from the local user when it resets.
#include <cstdint>

struct ZUMagicData {
    int32_t _index = 0;    // MAGIC_INDEX
    bool _isOpened = false;
    int32_t _level = 0;    // 0-based
    int32_t _deckNum = -1; // magic slot 0..2, -1 for none
    int32_t _time = 0;     // remaining cooldown, whole seconds

    ZUMagicData() = default;
    ZUMagicData(int32_t index, bool isOpened, int32_t level, int32_t deckNum, int32_t time)
        : _index(index), _isOpened(isOpened), _level(level), _deckNum(deckNum), _time(time)
    {}
    bool operator==(const ZUMagicData&) const = default;

    void Open() { _isOpened = true; }
    void LevelUp() { ++_level; }
    void SetDeck(int32_t indexNum) { _deckNum = indexNum; }
    void SetDeckOff() { _deckNum = -1; }
    // As the screens show it: 1-based.
    int32_t GetDisplayLevel() const { return _level + 1; }
};
