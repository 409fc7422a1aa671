#pragma once
// One recorded trigger call of an animator.
#include <cstdint>
#include <string>

namespace engine {

struct TriggerRecord {
    uint64_t frame = 0;
    std::string path;
    std::string name;
    bool reset = false; // reset_trigger rather than set_trigger
};

} // namespace engine
