#pragma once
// Registers what the dungeon and PVP subsystem brings to an App: the dungeon
// controller below the battle controller, its replies and its popups.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterModes(GameRegistry& registry);
