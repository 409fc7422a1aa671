#pragma once

namespace backend {

class MethodRegistry;

// Start-up and account requests of "zaff_start_new".
class AccountMethods {
public:
    static void Register(MethodRegistry& registry);
};

} // namespace backend
