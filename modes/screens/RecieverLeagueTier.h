#pragma once
// The tier icon of the player's ground, following the ground broadcast
// (3005 in the scene): white with icon (ground - 1) mod 3, fully transparent
// while the player has no ground. Shown again after being hidden, it draws
// the PVP controller's ground at once.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "modes/screens/PvpLeagueReciever.h"

class RecieverLeagueTier : public PvpLeagueReciever {
public:
    engine::Ref<engine::Image> _imgTier;

    void Notify(int value) override;

protected:
    void TakeControl() override;
    int CurrentValue(const ZUPVPController& pvp) const override;
};
