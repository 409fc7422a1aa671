#pragma once
// What the main screen and the battle ask of the PVP controller
// (ZUPVPController implements it). It lives on a child object of
// "ZUGameController" (put there by its folder's Register function through
// registry.Controllers().Add); the battle finds it with get_in_children and
// falls back to PvpLinkRecorder with a warning. Without one the header shows
// ground and rating 0. See IDeckLink.h.
#include <string>
#include <vector>

#include "engine/Objects.h"
#include "shell/main/PvpEnemyData.h"

class IPvpLink {
public:
    virtual ~IPvpLink() = default;

    // True once ground and rating have come from the server.
    virtual bool IsSetPvpInfo() const = 0;
    virtual int GetPvpGround() const = 0;
    virtual int GetPvpRating() const = 0;

    virtual void Init() = 0;
    // Sends the PVP entry request; shows the PVP main view when sent.
    virtual void RequestPVPEnter() = 0;
    // The PVP battle ended.
    virtual void RequestPVPEnd(bool isVictory) = 0;
    // The current opponent's deck minions and equipped relics.
    virtual const std::vector<PvpEnemyData>& GetPvpMinions() const = 0;
    virtual const std::vector<PvpEnemyData>& GetPvpRelics() const = 0;
    virtual int GetCurrentEnemyAverageReinforce() const = 0;
    virtual std::string GetLastEnemyUid() const = 0;
    virtual std::string GetLastEnemyName() const = 0;
    virtual int GetLastEnemyGround() const = 0;
    virtual int GetLastEnemyRating() const = 0;
    // The player's silence on the opponent's magic buttons starts and ends.
    virtual void AniFxSilentsEnemy() {}
    virtual void StopSilenceEnemy() {}

    // The scene's one, or null.
    static IPvpLink* Find() { return engine::find_first<IPvpLink>(); }
};
