#pragma once

namespace backend {

class MethodRegistry;

// Save transfer ("zaff_saveload") and the rebirth confirmation of
// "zaff_start_new".
class TransferMethods {
public:
    static void Register(MethodRegistry& registry);
};

} // namespace backend
