#pragma once
// The league header of the PVP my-ranking page: the ground's emblem, tier
// icon and name with its tier, the rating range of the ground and its
// diamond and honor rewards; while the player has no ground, the guide
// instead. Drawn by the ranking reply.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class TopMenuPvpRanking : public engine::Component {
public:
    engine::Ref<engine::Image> _imgEmblemGround;
    engine::Ref<engine::Image> _imgTier;
    engine::Ref<engine::Text> _tGroundTitle;
    engine::Ref<engine::Text> _tRangeRating;
    engine::Ref<engine::Text> _tRewardDia;
    engine::Ref<engine::Text> _tRewardHonor;
    engine::Ref<engine::Button> _btnRefresh;
    engine::Ref<engine::Text> _tNoneGroundGuide;

    void Reset(int ground, int groundMinRating, int groundMaxRating, int rewardDia, int rewardHonor);

    // "min~max", "min~" without a maximum, "~max" without a minimum.
    static std::string RatingRange(int groundMinRating, int groundMaxRating);
};
