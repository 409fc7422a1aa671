#pragma once
// The league's own numbers: the rating ladder of the grounds, the rating at
// stake in one battle, the rewards of a ground and the top-100 brackets.
#include <cstdint>
#include <utility>
#include <vector>

namespace backend {

class PvpRules {
public:
    static constexpr int64_t START_RATING = 1000;
    static constexpr int64_t MAX_GROUND = 18;
    // Ground 1 holds every rating below 800; each ground above is 100 wide.
    static constexpr int64_t GROUND_BASE = 700;
    static constexpr int64_t GROUND_WIDTH = 100;
    static constexpr int64_t TOP_GROUND_MAX_RATING = 99999;
    // Elo factor; the gain of one battle never exceeds MAX_RATING_GAIN, so a
    // forged victory against a far stronger deck moves little.
    static constexpr int64_t K_FACTOR = 40;
    static constexpr int64_t MAX_RATING_GAIN = 30;
    static constexpr int64_t WEEK_SECONDS = 604800;
    static constexpr int64_t DEFAULT_LEAGUE_WEEKS = 4;
    static constexpr int64_t TOP_COUNT = 100;
    static constexpr int64_t RANKING_ROWS = 100;
    static constexpr int64_t RECORD_ROWS = 50;
    // Match attempts since the last start widen the rating window, up to this.
    static constexpr int64_t MAX_MATCH_TRIES = 10;

    // 1..18 for a placed player (grounds are placed by rating).
    static int64_t GroundOf(int64_t rating);
    static int64_t GroundMinRating(int64_t ground);
    static int64_t GroundMaxRating(int64_t ground);
    // The rewards of finishing a league in the ground (0 for ground 0).
    static int64_t GroundRewardDia(int64_t ground);
    static int64_t GroundRewardHonor(int64_t ground);

    // Rating won on a victory and lost on a defeat against `enemy`; both at
    // least 1, the gain at most MAX_RATING_GAIN.
    static int64_t WinRating(int64_t own, int64_t enemy);
    static int64_t LoseRating(int64_t own, int64_t enemy);
    // How far from the own rating an opponent may be after `tries` attempts.
    static int64_t MatchWindow(int64_t tries);

    // (last place of the bracket, dia), best bracket first.
    static const std::vector<std::pair<int64_t, int64_t>>& TopBrackets();
    // The dia of a 1-based place, 0 beyond every bracket.
    static int64_t TopReward(int64_t place);
};

} // namespace backend
