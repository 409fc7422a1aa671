#pragma once
// What the battle panel and the stage detail both show of a dungeon boss:
// its icon, "+reinforce", the attack-kind icon (the magic icon for a magic
// attacker), its four statistics at level 0 and its description.
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace DungeonBossCard {

struct Fields {
    engine::Image* icon = nullptr;
    engine::Image* iconAtk = nullptr;
    engine::Text* reinforce = nullptr;
    engine::Text* atk = nullptr;
    engine::Text* hp = nullptr;
    engine::Text* defPhysic = nullptr;
    engine::Text* defMagic = nullptr;
    engine::Text* desc = nullptr;
};

// Missing fields are skipped.
void Fill(const Fields& fields, int kind, int reinforce);

} // namespace DungeonBossCard
