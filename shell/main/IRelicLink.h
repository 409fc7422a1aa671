#pragma once
// What the main screen and the battle ask of the relic controller
// (ZURelicController implements it). It lives on a child object of
// "ZUGameController" (put there by its folder's Register function through
// registry.Controllers().Add); the battle finds it with get_in_children and
// falls back to RelicLinkRecorder with a warning. See IDeckLink.h.
#include <cstdint>

#include "data/Defs.h"
#include "data/Formula.h"
#include "engine/Objects.h"

class IRelicLink {
public:
    virtual ~IRelicLink() = default;

    // Redraws when the relic tab opens.
    virtual void ClickGotoMain() = 0;

    virtual void Init() = 0;
    // Recomputes the relic effect sums.
    virtual void CalcAllEffects() = 0;
    // Rebirth: the sums only; relics stay owned and equipped.
    virtual void Clear() = 0;

    // The four quest effect sums (whole percent points) as of the last
    // computation: gold reward up, cycle time down, opening price down,
    // upgrade price down. The quests read them at every price, never cached.
    virtual int GetQuestGoldIncreaseEffect() = 0;
    virtual int GetQuestTimeDecreaseEffect() = 0;
    virtual int GetQuestOpenDecreaseEffect() = 0;
    virtual int GetQuestUpgradeCostDecreaseEffect() = 0;
    // The minion level-up price down (whole percent points).
    virtual int GetMinionUpgradeDecreaseEffect() = 0;
    // The percentages that raise one of the player's minions.
    virtual Formula::SpecEffects GetSpecEffects(Defs::SPECIES species, bool isRanger) = 0;

    // A new relic of the data index into the collection (shop products,
    // random boxes); its id, or 0 when none was added. The shop tests
    // IsFullInven first where it must.
    virtual uint32_t AppendRelic(int32_t index) = 0;
    virtual bool IsFullInven() const = 0;

    // The scene's one, or null.
    static IRelicLink* Find() { return engine::find_first<IRelicLink>(); }
};
