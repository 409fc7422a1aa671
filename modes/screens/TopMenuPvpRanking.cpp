/*
 * Fills the league header from one set of ranking values. Reset clamps the ground first and draws
 * the emblem, tier and guide from it, then takes one of two ways for the texts: fixed ones without
 * a ground, formatted ones with it.
 */
#include "modes/screens/TopMenuPvpRanking.h"

#include <string>

#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "modes/screens/PvpRowParts.h"

using PvpRowParts::SetText;

std::string TopMenuPvpRanking::RatingRange(int groundMinRating, int groundMaxRating)
{
    // 0 stands for a missing limit: (0, 1200) gives "~1200", (1200, 0) gives "1200~" and (1200,
    // 1500) gives "1200~1500". The minimum is tested first, so (0, 0) gives "~0".
    if (groundMinRating == 0)
        return engine::text::format("~{0}", groundMaxRating);
    if (groundMaxRating == 0)
        return engine::text::format("{0}~", groundMinRating);
    return engine::text::format("{0}~{1}", groundMinRating, groundMaxRating);
}

void TopMenuPvpRanking::Reset(int ground, int groundMinRating, int groundMaxRating, int rewardDia, int rewardHonor)
{
    // From here on only g is used, so a ground of 25 counts as 18 in the emblem, tier and title
    // alike.
    const int g = PvpRowParts::ClampGround(ground);
    PvpRowParts::ShowGround(_imgEmblemGround.get(), g);
    PvpRowParts::ShowTierOrHide(_imgTier.get(), g);
    if (engine::Text* guide = _tNoneGroundGuide.get())
        guide->game_object().set_active(g == 0);
    // The range and rewards passed in are ignored without a ground, and texts of an earlier call
    // are overwritten.
    if (g == 0) {
        SetText(_tGroundTitle.get(), engine::text::format("{0}", PvpRowParts::GroundName(0)));
        SetText(_tRangeRating.get(), "");
        SetText(_tRewardDia.get(), "0");
        SetText(_tRewardHonor.get(), "0");
        return;
    }
    const std::string tier = ZUDataManager::Instance().GetLocalizedString("uiTier");
    SetText(_tGroundTitle.get(),
            engine::text::format("{0}({1}{2})", PvpRowParts::GroundName(g), tier, PvpRowParts::TierNumber(g)));
    SetText(_tRangeRating.get(), RatingRange(groundMinRating, groundMaxRating));
    SetText(_tRewardDia.get(), engine::text::format("{0}", rewardDia));
    SetText(_tRewardHonor.get(), engine::text::format("{0}", rewardHonor));
}
