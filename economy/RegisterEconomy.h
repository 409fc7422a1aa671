#pragma once
// Registers what the quests, shop and boxes subsystem brings to an App: nothing yet.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterEconomy(GameRegistry& registry);
