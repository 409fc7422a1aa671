#pragma once
// Registers what the weapons and magic subsystem brings to an App: the
// templates of weapons ("skill/skill_{N}"), status effects, abilities and hits.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterWeapons(GameRegistry& registry);
