#pragma once
// Runs a service callback on the main loop once `seconds` of the monotonic
// clock have passed (at the earliest on the next frame), as the outside
// services' callbacks arrive: never inside the call that asked for them.
#include <functional>

namespace platform {

class ServiceDelay {
public:
    static void After(double seconds, std::function<void()> fn);
};

} // namespace platform
