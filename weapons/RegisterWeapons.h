#pragma once
// Registers what the weapons and magic subsystem brings to an App: nothing yet.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterWeapons(GameRegistry& registry);
