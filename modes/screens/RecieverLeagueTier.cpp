/*
 * Turns a ground into the tier icon on its own object's image, and into transparency when there is
 * no tier.
 */
#include "modes/screens/RecieverLeagueTier.h"

#include "engine/GameObject.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpRowParts.h"

void RecieverLeagueTier::TakeControl() { _imgTier = game_object().get<engine::Image>(); }

int RecieverLeagueTier::CurrentValue(const ZUPVPController& pvp) const { return pvp.GetPvpGround(); }

void RecieverLeagueTier::Notify(int value)
{
    engine::Image* image = _imgTier.get();
    if (!image)
        return;
    // Not hidden: a hidden receiver would miss the next broadcast.
    const bool placed = PvpRowParts::ShowTier(image, value);
    // ShowTier leaves the old sprite in place for ground 0, so the colour alone hides it.
    image->set_color(placed ? engine::Color::white() : engine::Color::clear());
}
