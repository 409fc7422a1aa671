#pragma once

namespace backend {

class MethodRegistry;

// The dia requests of "zaff_start_new" served so far.
class DiaMethods {
public:
    static void Register(MethodRegistry& registry);
};

} // namespace backend
