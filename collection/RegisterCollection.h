#pragma once
// Registers what the minions and relics subsystem brings to an App: the
// minion roster and the relic collection on the battle controller's object,
// and their server replies.
// Called once per App by the composition root (game/GameRoot.cpp).
class GameRegistry;

void RegisterCollection(GameRegistry& registry);
