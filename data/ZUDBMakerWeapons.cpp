/*
 * Holds the weapon table as constant data and answers two queries on it: the whole list, or the
 * entry of one index. Both hand out views into the same static array, so nothing is copied, and
 * the results stay valid for the whole run. Several indices share a class name, so the index is
 * the key and the name is not.
 */
#include "data/ZUDBMakerWeapons.h"

#include <array>

namespace {

// index, class, plain shot, fired only by code
constexpr std::array<ZUDBMakerWeapon, 45> WEAPONS = {{
    {1, "ZUArrow", true, false},
    {2, "ZUBolt", true, false},
    {3, "ZUBomb", true, false},
    {4, "ZURayTesla", false, true},       // beams of a tesla chain
    {5, "ZURay", true, false},
    {6, "ZUArrowPoison", true, false},
    {7, "ZUArrowStun", true, false},
    {8, "ZUFireball", true, true},        // meteor spell
    {9, "ZUBoltPoison", true, false},
    {10, "ZUHealBolt", true, false},
    {11, "ZUArrow", true, true},          // arrow-rain spell
    {12, "ZUArrowM", true, false},
    {13, "ZUBombPumpkin", true, false},
    {14, "ZUMeteo", true, false},
    {15, "ZUSpot", true, false},
    {16, "ZUSpotFreeze", false, false},
    {17, "ZUSpotStun", false, false},
    {18, "ZUSpotPoison", false, false},
    {19, "ZUSpotShieldPhysic", false, false},
    {20, "ZUSpotShieldMagic", false, false},
    {21, "ZUSpotStunAll", false, false},
    {22, "ZUSpotShieldMagicAll", false, false},
    {23, "ZUSpotMulti", false, false},
    {24, "ZUSpotMultiStun", false, false},
    {25, "ZUSpotUnstunUnfreeze", true, false},
    {26, "ZUSpotSpawn", true, false},
    {27, "ZUHealAll", false, false},
    {28, "ZUBombman", false, true},       // bomber 23
    {29, "ZUBombman", false, true},       // bomber 28
    {30, "ZUZoneFreeze", false, false},
    {31, "ZUZonePoison", false, false},
    {32, "ZUZoneShieldPhysic", false, false},
    {33, "ZUZoneShieldPhysicMagic", false, false},
    {34, "ZUZoneDeath", false, false},
    {35, "ZUWind", false, false},
    {36, "ZURock", false, false},
    {37, "ZUCarpetShield", false, false},
    {38, "ZUArrow", true, true},          // reserved: sub-arrows start as 38
    {39, "ZUArrow", true, true},          // sub-arrows of the multi-shots
    {40, "ZUMeteoStun", false, false},
    {41, "ZURayFreeze", false, false},
    {42, "ZUMageRain", false, false},
    {43, "ZUZoneFreezeAttack", false, false},
    {44, "ZUWinds", false, false},
    {45, "ZURaysTesla", true, false},     // chain lightning (beams: 4)
}};

} // namespace

// The span covers the array itself; its order is ascending by index, starting at 1.
std::span<const ZUDBMakerWeapon> ZUDBMakerWeapons::All() { return WEAPONS; }

// Compares the index field and not the position, since the two differ by one: Find(4) returns the
// ZURayTesla entry, which sits at position 3. A linear scan is enough for 45 entries.
const ZUDBMakerWeapon* ZUDBMakerWeapons::Find(int32_t index) {
    for (const ZUDBMakerWeapon& w : WEAPONS)
        if (w.index == index) return &w;
    // Reached for 0, negative numbers and anything above 45, so callers have to test the result
    // before reading it.
    return nullptr;
}
