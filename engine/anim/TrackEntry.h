#pragma once
// One playing of an animation on a skeleton's track. Every set_animation makes
// a new entry, the same name too; notifications carry the entry, and `id`
// tells entries apart.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/anim/SkeletonData.h"

namespace engine {

struct TrackEntry {
    uint64_t id = 0;
    std::string name;
    float duration = 0.0f;
    bool loop = false;
    // Seconds into the current cycle.
    double time = 0.0;
    // Whole cycles done (looping entries).
    uint64_t cycles = 0;
    bool completed = false; // a non-looping entry reached its end
    bool ended = false;     // End was raised

private:
    friend class SkeletonAnimation;
    std::shared_ptr<const SkeletonData> data;
    const AnimationData* animation = nullptr;
    uint64_t set_in_frame = 0; // set during the skeletal phase of this frame: first advance next frame
    bool stepped = false;
};

} // namespace engine
