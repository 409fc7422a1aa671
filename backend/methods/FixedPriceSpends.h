#pragma once
// Dia spendings whose price is a constant of the game: the reply echoes the
// request's operation keys (or a flag key) as its gate keys.
#include <cstdint>
#include <vector>

namespace backend {

class MethodRegistry;

struct EchoedField {
    const char* key;
    int64_t lo;
    int64_t hi;
};

struct FixedPriceSpend {
    const char* method;
    int64_t price;
    // Request keys checked and echoed on success.
    std::vector<EchoedField> echoed;
    // A gate key sent as true on success, when the request has no key to echo.
    const char* flag = nullptr;
};

class FixedPriceSpends {
public:
    static const std::vector<FixedPriceSpend>& Table();
    static void Register(MethodRegistry& registry);
};

} // namespace backend
