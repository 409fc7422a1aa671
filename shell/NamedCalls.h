#pragma once
// Calls that one part of the game makes by name on a scene object of another
// (engine::send), declared once with the object they go to. The receiver
// lives in a later subsystem, so the sender needs no header of it; a missing
// receiver is no error to the engine, which is why the composition root's
// test checks that the main scene answers every one in MAIN_SCENE_CALLS: a
// dropped "Rebirth" would lose a rebirth the server already charged for.
#include <array>

#include "engine/Value.h"

namespace NamedCalls {

struct Call {
    const char* object; // the scene object's name
    const char* method; // the method its components declare
};

// The battle controller's object in the main scene.
constexpr const char* GAME_CONTROLLER_OBJECT = "ZUGameController";

// After a confirmed rebirth (the "start_rebirth" reply): the battle
// controller runs the rebirth.
constexpr Call REBIRTH{GAME_CONTROLLER_OBJECT, "Rebirth"};
// After the "start" reply and a successful nickname change: the battle
// controller redraws the user header (UserInfo::Reset).
constexpr Call RESET_USER_INFO{GAME_CONTROLLER_OBJECT, "ResetUserInfo"};

// Every call above that the main scene must answer.
constexpr std::array<Call, 2> MAIN_SCENE_CALLS{REBIRTH, RESET_USER_INFO};

// Sends the call to the first object of its name. True when a component
// answered; otherwise false, and the World records the miss (also when the
// object does not exist), so tests see a call that went nowhere.
bool Send(const Call& call, const engine::Value& arg = {});

} // namespace NamedCalls
