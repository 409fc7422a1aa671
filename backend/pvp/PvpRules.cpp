/*
 * Pure arithmetic on ratings, grounds and places, with no stored state. Out-of-range input is
 * mostly clamped rather than refused.
 */
#include "backend/pvp/PvpRules.h"

#include <algorithm>
#include <cmath>

namespace backend {

namespace {
// Expected score from 0 to 1: 0.5 for equal ratings, about 0.09 against an enemy 400 higher.
double Expected(int64_t own, int64_t enemy) { return 1.0 / (1.0 + std::pow(10.0, double(enemy - own) / 400.0)); }
} // namespace

// Division truncates toward zero, so the extra 1 applies only from GROUND_BASE up. Rating 1000
// gives 300 / 100 + 1 = 4.
int64_t PvpRules::GroundOf(int64_t rating)
{
    return std::clamp<int64_t>((rating - GROUND_BASE) / GROUND_WIDTH + (rating >= GROUND_BASE ? 1 : 0), 1, MAX_GROUND);
}

int64_t PvpRules::GroundMinRating(int64_t ground)
{
    if (ground <= 1)
        return 0;
    return GROUND_BASE + (std::min(ground, MAX_GROUND) - 1) * GROUND_WIDTH;
}

int64_t PvpRules::GroundMaxRating(int64_t ground)
{
    if (ground <= 0)
        return 0;
    if (ground >= MAX_GROUND)
        return TOP_GROUND_MAX_RATING;
    return GROUND_BASE + ground * GROUND_WIDTH - 1;
}

int64_t PvpRules::GroundRewardDia(int64_t ground) { return std::clamp<int64_t>(ground, 0, MAX_GROUND) * 20; }

int64_t PvpRules::GroundRewardHonor(int64_t ground) { return std::clamp<int64_t>(ground, 0, MAX_GROUND) * 100; }

// Equal ratings give 20; an enemy 400 higher would give 36, capped to 30.
int64_t PvpRules::WinRating(int64_t own, int64_t enemy)
{
    const auto gain = static_cast<int64_t>(std::lround(K_FACTOR * (1.0 - Expected(own, enemy))));
    return std::clamp<int64_t>(gain, 1, MAX_RATING_GAIN);
}

int64_t PvpRules::LoseRating(int64_t own, int64_t enemy)
{
    const auto loss = static_cast<int64_t>(std::lround(K_FACTOR * Expected(own, enemy)));
    return std::clamp<int64_t>(loss, 1, K_FACTOR);
}

// 200 on the first try, 500 after three, and 1200 from ten on.
int64_t PvpRules::MatchWindow(int64_t tries) { return 200 + 100 * std::clamp<int64_t>(tries, 0, MAX_MATCH_TRIES); }

const std::vector<std::pair<int64_t, int64_t>>& PvpRules::TopBrackets()
{
    static const std::vector<std::pair<int64_t, int64_t>> brackets = {
        {1, 1000}, {3, 500}, {10, 300}, {30, 200}, {100, 100}};
    return brackets;
}

// Takes the first bracket that reaches the place, so the brackets must stay in ascending order:
// place 7 gets 300.
int64_t PvpRules::TopReward(int64_t place)
{
    for (const auto& [last, dia] : TopBrackets())
        if (place >= 1 && place <= last)
            return dia;
    return 0;
}

} // namespace backend
