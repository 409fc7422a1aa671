#pragma once
// What the battle asks of the shop controller (ZUShopController implements
// it). It lives on a child object of "ZUGameController" (put there by its
// folder's Register function through registry.Controllers().Add); the battle
// finds it with get_in_children and falls back to ShopLinkRecorder with a
// warning. See IDeckLink.h.
#include "engine/Objects.h"

class IShopLink {
public:
    virtual ~IShopLink() = default;

    // One-time set-up: restores running timed buffs and the game speed.
    virtual void Init() = 0;
    // The tenfold-power buff runs.
    virtual bool IsPower10State() = 0;
    // The speed x5 buff runs.
    virtual bool IsSpeed5State() = 0;
    // Grants (or lengthens) the speed x5 buff by `sec` seconds.
    virtual void ProvideSpeed5(float sec) = 0;

    // The scene's one, or null.
    static IShopLink* Find() { return engine::find_first<IShopLink>(); }
};
