#pragma once
// The league emblem of the player's ground, following the ground broadcast
// (3005 in the scene). The ground from the server is clamped to 0..18.
// Shown again after being hidden, it draws the PVP controller's ground at
// once (broadcasts sent while hidden are missed).
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "modes/screens/PvpLeagueReciever.h"

class RecieverLeagueGround : public PvpLeagueReciever {
public:
    engine::Ref<engine::Image> _imgGround;

    void Notify(int value) override;

protected:
    void TakeControl() override;
    int CurrentValue(const ZUPVPController& pvp) const override;
};
