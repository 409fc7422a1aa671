#pragma once
// What the main screen and the battle ask of the relic controller
// (ZURelicController implements it). It lives on a child object of
// "ZUGameController" (put there by its folder's Register function through
// registry.Controllers().Add); the battle finds it with get_in_children and
// falls back to RelicLinkRecorder with a warning. See IDeckLink.h.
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

    // The relic inventory is at its capacity (the shop sells no box then).
    virtual bool IsFullInven() = 0;
    // Gives the player one new relic of this data index (a shop box), with
    // the effect sums recomputed.
    virtual void AppendRelic(int index) = 0;

    // The scene's one, or null.
    static IRelicLink* Find() { return engine::find_first<IRelicLink>(); }
};
