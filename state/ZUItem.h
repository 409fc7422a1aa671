#pragma once
// An owned minion or relic: the part the save keeps of either.
#include <cstdint>

struct ZUItem {
    uint32_t _id = 0;      // local id, unique among owned items
    int32_t _index = 0;    // table row
    int32_t _rank = 0;
    int32_t _reinforce = 0;
    bool _isOnDeck = false;

    uint32_t GetId() const { return _id; }
    bool operator==(const ZUItem&) const = default;
};
