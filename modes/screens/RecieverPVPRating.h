#pragma once
// The player's PVP rating as "{0}", following the rating broadcast (3001 in
// the scene). Shown again after being hidden, it draws the PVP controller's
// rating at once.
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "modes/screens/PvpLeagueReciever.h"

class RecieverPVPRating : public PvpLeagueReciever {
public:
    engine::Ref<engine::Text> _txt;

    void Notify(int value) override;

protected:
    void TakeControl() override;
    int CurrentValue(const ZUPVPController& pvp) const override;
};
