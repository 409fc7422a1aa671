#pragma once
// Registers what the minions and relics subsystem brings to an App: nothing yet.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterCollection(GameRegistry& registry);
