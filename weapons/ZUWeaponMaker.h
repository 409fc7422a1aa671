#pragma once
// ZUWeaponMaker: how an owner makes and takes its pooled weapons. A weapon is
// made from "skill/skill_{N}" under the battle's root, given its host and
// InitInfo(N, owner), and pooled under N (inactive). Taking from an empty
// pool makes a batch first (2 for a range shot, 1 for a skill), so pools
// grow on demand only and never shrink.
#include "battle/ZUPoolsScript.h"
#include "weapons/IWeapon.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUWeapon.h"

class ZUWeaponMaker {
public:
    static constexpr int BATCH_RANGE = 2;
    static constexpr int BATCH_SKILL = 1;

    // The resource path of a skill index's template.
    static std::string TemplatePath(int index);
    // A new weapon, initialised and still active; null (logged) when the
    // template is missing or carries no weapon.
    static ZUWeapon* MakeWeapon(int index, IWeapon* trasher, IWeaponHost* host);
    // Makes `count` weapons of the index into the pools.
    static void AddWeapons(ZUPoolsScript<ZUWeapon>& pools, int index, int count, IWeapon* trasher, IWeaponHost* host);
    // One weapon of the index from the pools, still inactive; when the pool
    // is empty a batch is made first. Null when none can be made.
    static ZUWeapon* TakeWeapon(ZUPoolsScript<ZUWeapon>& pools, int index, int batch, IWeapon* trasher,
                                IWeaponHost* host);
};
