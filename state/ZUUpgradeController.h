#pragma once
// ZUUpgradeController: the wall-clock countdown table of a timed controller
// (quests, shops, deck, relics, dungeons, boxes, PVP, daily quests), keyed by
// the owner's 32-bit id. Every rule is in ZUUpgradeTable.h; the owner's
// handlers listen to the three events, each taking the id.
#include <cstdint>

#include "engine/GameObject.h"
#include "state/ZUUpgradeTable.h"

class ZUUpgradeController : public ZUUpgradeTable<int32_t> {
public:
    using myIntEvent = IdEvent;

    ZUUpgradeController();
    ~ZUUpgradeController() override;

    // The table on an owner's object (added when the scene gave it none),
    // emptied and polling every `interval` seconds.
    static ZUUpgradeController& StartOn(engine::GameObject& owner, float interval);
};
