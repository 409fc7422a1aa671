#pragma once
// Advances every SkeletonAnimation of one App in frame phase 7, in creation
// order (one per App, App::service). Skeletons join at their awake.
#include <vector>

#include "engine/Handle.h"

namespace engine {

class SkeletonAnimation;

class SkeletonPlayer {
public:
    static SkeletonPlayer& instance();
    SkeletonPlayer();
    SkeletonPlayer(const SkeletonPlayer&) = delete;
    SkeletonPlayer& operator=(const SkeletonPlayer&) = delete;

    // Kept in creation order.
    void add(SkeletonAnimation& skeleton);
    // Phase 7.
    void advance();

private:
    std::vector<Ref<SkeletonAnimation>> m_skeletons;
};

} // namespace engine
