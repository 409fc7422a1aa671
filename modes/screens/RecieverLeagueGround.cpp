/*
 * Draws the ground emblem on its own object's image, for a broadcast value or the one read from
 * the PVP controller.
 */
#include "modes/screens/RecieverLeagueGround.h"

#include "engine/GameObject.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpRowParts.h"

void RecieverLeagueGround::TakeControl() { _imgGround = game_object().get<engine::Image>(); }

int RecieverLeagueGround::CurrentValue(const ZUPVPController& pvp) const { return pvp.GetPvpGround(); }

void RecieverLeagueGround::Notify(int value) { PvpRowParts::ShowGround(_imgGround.get(), value); }
