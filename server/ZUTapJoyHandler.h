#pragma once
// The offer wall: opened from the main screen's button, it shows the waiting
// popup and asks for the "offwall" placement's content, which is shown when
// it comes. Whenever the handler starts (once the player has an account) or
// the wall is dismissed it asks for the player's offer-wall balance; a positive balance is spent whole, and
// what the service confirms as spent is added to the diamonds as
// unconfirmed dia (trace ":tj{n}") and saved. The next dia request settles
// them with the server.
//
// One spend at a time: a balance that arrives while a spend is awaited is
// ignored (the next dismissal or start asks again), so two balance answers
// cannot grant twice.
//
// A component of the offer-wall client's scene object. The client is the
// platform stand-in, made on start for this run's cloud transport unless a
// test handed one over first.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "platform/OfferWall.h"
#include "shell/main/IOfferWall.h"

class ZUTapJoyHandler : public engine::Component, public IOfferWall {
public:
    static constexpr const char* PLACEMENT = "offwall";
    // Told when the wall's content shows, since it holds no offers here.
    static constexpr const char* EMPTY_WALL_KEY = "uiOfferWallEmpty";

    void ShowOfferWallTapJoy() override;

    void SetOfferWall(std::shared_ptr<platform::OfferWall> wall) { _wall = std::move(wall); }
    platform::OfferWall* OfferWall() const { return _wall.get(); }
    bool IsSpending() const { return _isSpending; }

    std::string offerwallPlacement;
    int _spendBalanceForTapJoy = 0;

protected:
    void start() override;
    void on_destroy() override;

private:
    void Subscribe();
    void OnBalance(int64_t balance);
    void OnSpent(int64_t spent);

    std::shared_ptr<platform::OfferWall> _wall;
    bool _isSpending = false;
};
