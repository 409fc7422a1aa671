#pragma once
// Registers what the server layer brings to an App: the cloud-function
// client's own reply handlers and the Kakao screens. Called once per App by the composition root
// (game/GameRoot.cpp).
class GameRegistry;

void RegisterServer(GameRegistry& registry);
