#pragma once
// The rewarded-video ad service stand-in. By default an ad is always ready
// and finishes after a short delay; a test (or a run's settings) can make the
// next ads fail, be skipped or be unavailable. Every Show reaches its
// callback exactly once, on the main loop, never inside Show.
#include <functional>
#include <memory>
#include <string>

namespace platform {

enum class AdResult { FINISHED, FAILED, SKIPPED, NOT_READY };

struct AdBehaviour {
    bool ready = true;
    // How a shown ad ends.
    AdResult outcome = AdResult::FINISHED;
    double playSeconds = 0.5;
};

class RewardedVideoAds {
public:
    using Completion = std::function<void(AdResult)>;

    // The service's game identifier, a deployment setting.
    explicit RewardedVideoAds(std::string gameId = "0000000");
    ~RewardedVideoAds() { *m_alive = false; }
    RewardedVideoAds(const RewardedVideoAds&) = delete;
    RewardedVideoAds& operator=(const RewardedVideoAds&) = delete;

    bool IsReady() const { return m_behaviour.ready; }
    // Plays an ad. Not ready: NOT_READY on the next frame; otherwise the
    // behaviour's outcome after its play time. A second Show while one plays
    // is refused with NOT_READY.
    void Show(const std::string& placement, Completion done);
    bool IsPlaying() const { return m_playing; }

    void SetBehaviour(AdBehaviour behaviour) { m_behaviour = behaviour; }
    const AdBehaviour& Behaviour() const { return m_behaviour; }
    const std::string& GameId() const { return m_gameId; }
    // Ads started (not counting refusals).
    int Played() const { return m_played; }

private:
    std::string m_gameId;
    AdBehaviour m_behaviour;
    bool m_playing = false;
    int m_played = 0;
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

} // namespace platform
