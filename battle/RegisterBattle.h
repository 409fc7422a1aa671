#pragma once
// Registers what the battle subsystem brings to an App: the HP bar and map
// picture templates, and the battle controller on its scene object.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterBattle(GameRegistry& registry);
