#pragma once
// The game's two scenes: scene 0 "Start" (the start-up, ZUSceneLoader) and
// scene 1 "UI10" (the main scene). GameRoot::Register registers them with
// everything else.
#include "engine/App.h"

namespace GameScenes {

constexpr int START_INDEX = 0;
constexpr const char* START_NAME = "Start";
constexpr int MAIN_INDEX = 1;
constexpr const char* MAIN_NAME = "UI10";
// The scenes' UI root; the notices and gates are made under it.
constexpr const char* UI_ROOT = "IdleGameUI";

// The two scenes only.
void Register(engine::App& app);

// The scene builders (one build each, run by the scene manager).
void BuildStartScene();
void BuildMainScene();

} // namespace GameScenes
