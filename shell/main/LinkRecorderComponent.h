#pragma once
// Puts a do-nothing link (DeckLinkRecorder and the like) on a scene object, so
// the battle controller finds it among its children as it would find the real
// controller: `engine::create_object("DeckC", &gameController)
// .add_component<LinkRecorderComponent<DeckLinkRecorder>>()`.
#include "engine/Component.h"

template <class Recorder>
class LinkRecorderComponent : public engine::Component, public Recorder {};
