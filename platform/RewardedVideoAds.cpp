#include "platform/RewardedVideoAds.h"

#include <memory>

#include "platform/ServiceDelay.h"

namespace platform {

RewardedVideoAds::RewardedVideoAds(std::string gameId) : m_gameId(std::move(gameId)) {}

void RewardedVideoAds::Show(const std::string& /*placement*/, Completion done)
{
    if (!m_behaviour.ready || m_playing) {
        ServiceDelay::After(0.0, [done = std::move(done)] {
            if (done)
                done(AdResult::NOT_READY);
        });
        return;
    }
    m_playing = true;
    ++m_played;
    const AdResult outcome = m_behaviour.outcome;
    // The service may be gone when the ad ends; the caller still hears once.
    auto alive = m_alive;
    ServiceDelay::After(m_behaviour.playSeconds, [this, alive, outcome, done = std::move(done)] {
        if (*alive)
            m_playing = false;
        if (done)
            done(outcome);
    });
}

} // namespace platform
