// The PVP controller's side of its screens: the panel's closed-league view,
// the opponent's three spell buttons and the pool of nation flags.
#include "modes/ZUPVPController.h"

#include "battle/ZUGameController.h"
#include "modes/screens/ZULoadingPVP.h"
#include "modes/screens/ZUPvp.h"
#include "shell/main/ZUSpriteProvider.h"
#include "weapons/screens/BtnMagic.h"

void ZUPVPController::ResponseLeagueClose()
{
    if (ZUPvp* menu = _pvpMenu.get())
        menu->RefreshLeagueClose();
}

// True while the loading screen is visible or the battle is of the PVP type; either is enough, and
// a missing screen or battle counts as no.
bool ZUPVPController::IsPvpBattleComing() const
{
    const ZULoadingPVP* loading = _loadingPvp.get();
    if (loading && loading->game_object().active_in_hierarchy())
        return true;
    const ZUGameController* battle = Battle();
    return battle && battle->GetTypeIngame() == ZUGameController::TYPE_INGAME::PVP;
}

// ---- The opponent's spell buttons -----------------------------------------------------

void ZUPVPController::SetEnemyMagicButton(size_t pos, bool isUsed, int magicIndex)
{
    // pos is not checked here; the caller keeps it below the three buttons.
    BtnMagic* button = _pvpEnemyMagicButtons[pos].get();
    if (!button)
        return;
    button->game_object().set_active(isUsed);
    // Hidden buttons are set up too, with index 0, so none keeps the spell of an earlier opponent.
    button->Init(magicIndex);
    button->SetNoInteractableOn(isUsed);
}

void ZUPVPController::PrepareEnemyMagicBtns()
{
    for (size_t pos = 0; pos < _pvpEnemyMagicButtons.size(); ++pos) {
        // isUsed also guards the read of _pvpMagics on the next line. With two spells, positions 0
        // and 1 get their indices and position 2 is hidden; spells past the third get no button.
        const bool isUsed = pos < _pvpMagics.size();
        SetEnemyMagicButton(pos, isUsed, isUsed ? _pvpMagics[pos]._index : 0);
    }
}

void ZUPVPController::AniFxSilentsEnemy()
{
    // Bounded by both lists, so buttons without a spell are left out.
    for (size_t pos = 0; pos < _pvpEnemyMagicButtons.size() && pos < _pvpMagics.size(); ++pos)
        if (BtnMagic* button = _pvpEnemyMagicButtons[pos].get())
            button->AniFxSilent();
}

// Covers the same buttons as AniFxSilentsEnemy, as long as the spell list has not changed in
// between.
void ZUPVPController::StopSilenceEnemy()
{
    for (size_t pos = 0; pos < _pvpEnemyMagicButtons.size() && pos < _pvpMagics.size(); ++pos)
        if (BtnMagic* button = _pvpEnemyMagicButtons[pos].get())
            button->disActiveSilent();
}

// ---- Flags ---------------------------------------------------------------------------------

void ZUPVPController::DefaultPushFlagIntoPool() { PushFlagIntoPool(NO_NATION); }

void ZUPVPController::PushFlagIntoPool(const std::string& isoNation)
{
    // The scene is searched only for a code not pooled yet, so a list with many players of one
    // nation searches once when its flag is found.
    if (_poolFlags.contains(isoNation))
        return;
    const ZUSpriteProvider* icons = engine::find_first<ZUSpriteProvider>();
    const std::string sprite = icons ? icons->FindFlag(isoNation) : std::string();
    // An empty result is not stored: it would satisfy the test above and block every later attempt
    // for that code.
    if (!sprite.empty())
        _poolFlags.emplace(isoNation, sprite);
}

std::string ZUPVPController::GetFlagSprite(const std::string& isoNation) const
{
    // A lookup by find adds no empty entry for an unknown code, which PushFlagIntoPool would take
    // for a pooled flag.
    const auto it = _poolFlags.find(isoNation);
    return it == _poolFlags.end() ? std::string() : it->second;
}

// Tries the code's own sprite, then the pooled "00" one, then the fixed path "flags/00", so the
// result is never empty.
std::string ZUPVPController::GetFlagSpriteOrDefault(const std::string& isoNation) const
{
    std::string sprite = GetFlagSprite(isoNation);
    if (sprite.empty())
        sprite = GetFlagSprite(NO_NATION);
    // The default may not have been pooled yet (no icon holder at the start).
    return sprite.empty() ? std::string("flags/") + NO_NATION : sprite;
}
