#pragma once
// What the main screen and the battle ask of the dungeon controller
// (ZUDungeonController implements it). It lives on a child object of
// "ZUGameController" (put there by its folder's Register function through
// registry.Controllers().Add); the battle finds it with get_in_children and
// falls back to DungeonLinkRecorder with a warning; the main screen finds it
// when needed and skips the step while there is none. See IDeckLink.h.
#include "engine/Objects.h"

class IDungeonLink {
public:
    virtual ~IDungeonLink() = default;

    // The dungeon tab was opened.
    virtual void OnTabbed() = 0;

    virtual void Init() = 0;
    // Hands the prepared dungeon battle to the in-battle dungeon panel.
    virtual void ReadyGo(int num, int subNum, int difficulty) = 0;
    // One enemy of kind `index` was spawned (the remaining count drops).
    virtual void NotifySpawnEnemy(int index) = 0;
    // The dungeon battle ended.
    virtual void DoneDungeon(int num, int subNum, int difficulty, bool isSuccess) = 0;
    // Starts the ticket refill when the tickets are below their capacity
    // (the shop raised it).
    virtual void TouchTicket() = 0;

    // The scene's one, or null.
    static IDungeonLink* Find() { return engine::find_first<IDungeonLink>(); }
};
