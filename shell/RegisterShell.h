#pragma once
// Registers what the shell brings to an App: the start-up, popup,
// effect-popup, intro, option and transfer screens.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterShell(GameRegistry& registry);
