#pragma once
// The weapon kinds the data may name: which weapon class the template
// "skill/skill_{N}" of each index carries. The data checker resolves every
// range, skill and tower weapon index against this table; the weapon
// templates follow it. Indices 4, 8, 11, 28, 29, 38 and 39 are fixed by code.
#include <cstdint>
#include <span>
#include <string_view>

struct ZUDBMakerWeapon {
    int32_t index;
    std::string_view className;
    // Works as a plain shot (range attack of a minion, a tower or a boss):
    // its effect does not need the shot's duration.
    bool rangeShot;
    // Only fired by the code itself (sub-weapons, spell weapons, bombs).
    bool codeOnly;
};

class ZUDBMakerWeapons {
public:
    static std::span<const ZUDBMakerWeapon> All();
    // The entry of an index, or null when no template carries it.
    static const ZUDBMakerWeapon* Find(int32_t index);
};
