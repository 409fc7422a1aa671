/*
 * Turns a skill index into a pooled weapon: TakeWeapon fills an empty pool through AddWeapons,
 * which calls MakeWeapon for each item. The host is set before InitInfo, so an override of
 * InitInfo can already use it. A weapon that cannot be made comes back as null and is not pooled.
 */
#include "weapons/ZUWeaponMaker.h"

#include <string>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"

std::string ZUWeaponMaker::TemplatePath(int index) { return "skill/skill_" + std::to_string(index); }

ZUWeapon* ZUWeaponMaker::MakeWeapon(int index, IWeapon* trasher, IWeaponHost* host)
{
    engine::GameObject* root = host ? host->GetAllObjectsRoot() : nullptr;
    engine::GameObject* go = engine::app().resources().instantiate(TemplatePath(index), root);
    if (!go)
        return nullptr;
    ZUWeapon* weapon = go->get<ZUWeapon>();
    if (!weapon) {
        spdlog::error("weapon template {} carries no weapon", TemplatePath(index));
        // The object already exists at this point, so it is switched off rather than left active
        // in the scene.
        go->set_active(false);
        return nullptr;
    }
    weapon->SetHost(host);
    weapon->InitInfo(index, trasher);
    return weapon;
}

void ZUWeaponMaker::AddWeapons(ZUPoolsScript<ZUWeapon>& pools, int index, int count, IWeapon* trasher,
                               IWeaponHost* host)
{
    // A failed weapon is skipped, so fewer than count may be added.
    for (int i = 0; i < count; ++i)
        if (ZUWeapon* weapon = MakeWeapon(index, trasher, host))
            pools.AddItemsToPool(&weapon->game_object(), weapon, index);
}

ZUWeapon* ZUWeaponMaker::TakeWeapon(ZUPoolsScript<ZUWeapon>& pools, int index, int batch, IWeapon* trasher,
                                    IWeaponHost* host)
{
    if (pools.GetCount(index) == 0)
        AddWeapons(pools, index, batch, trasher, host);
    return pools.ReuseItem(index);
}
