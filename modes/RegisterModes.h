#pragma once
// Registers what the dungeon and PVP subsystem brings to an App: nothing yet.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterModes(GameRegistry& registry);
