#pragma once
// Registers what the quests, shop and boxes subsystem brings to an App: the
// quest controller on the battle controller's object, its "auto_quest" reply,
// the quest list's row and the offline report popups.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterEconomy(GameRegistry& registry);
