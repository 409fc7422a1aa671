#pragma once
// What the main screen and the battle ask of the deck controller
// (ZUDeckController implements it).
//
// Where it lives: a component on a child object of the battle controller's
// object "ZUGameController". The collection's Register function puts it there:
//   registry.Controllers().Add([](engine::GameObject& gc) {
//       engine::create_object("DeckController", &gc).add_component<ZUDeckController>(); });
// The battle controller looks it up once at its start with
// `gameController.get_in_children<IDeckLink>()`; when there is none it warns
// and uses DeckLinkRecorder, which does nothing. The main screen finds it when
// needed (Find) and skips the step while there is none.
#include <cstdint>

#include "engine/Objects.h"
#include "shell/main/BuffMinion.h"

class IDeckLink {
public:
    virtual ~IDeckLink() = default;

    // Redraws the deck list when the minion tab opens.
    virtual void RefreshMainList() = 0;

    // One-time set-up, run by the battle controller's start.
    virtual void Init() = 0;
    // At battle start: preloads one minion per deck entry and schedules the
    // recalls (ReserveRecallMinion).
    virtual void StartRecallMinions() = 0;
    // Schedules the "RecallMinion" timer of one deck minion about `interval`
    // seconds from now; false while the battle is not preparing or the minion
    // may not fight.
    virtual bool ReserveRecallMinion(uint32_t minionId, int interval) = 0;
    // The timer's handler: spawns the deck minion for the player's side.
    virtual void RecallMinion(uint32_t minionId) = 0;
    // The deck's strength: max of level + truncate(reinforce x 1.1); 0 when empty.
    virtual int CalcStrongMaxStage() = 0;
    virtual BuffMinion GetBuffMinion() = 0;
    // Integer average reinforcement of the deck; 0 when empty.
    virtual int GetAverageMinionReinforce() = 0;
    virtual bool HasMinionWithSpecailBGM() = 0;
    // True when no owned item has this id (battle-only ids stay apart).
    virtual bool CheckNewID(uint32_t id) = 0;
    // Rebirth: deck levels back to 0.
    virtual void Clear() = 0;
    // Gives the player one minion of this data index (level 0,
    // reinforcement 0): onto the deck when it has room, else into the
    // inventory whatever its room (coupon minions, developer tools).
    virtual void AddMinion_Forcely(int mindex) = 0;

    // The scene's one, or null.
    static IDeckLink* Find() { return engine::find_first<IDeckLink>(); }
};
