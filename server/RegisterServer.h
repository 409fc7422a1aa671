#pragma once
// Registers what the cloud-function client brings to an App: the client's
// own reply handlers. Called once per App by the composition root
// (game/GameRoot.cpp).
class GameRegistry;

void RegisterServer(GameRegistry& registry);
