#pragma once
// The seven dia fields every dia-spending or dia-granting request carries.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace backend {

struct DiaFields {
    std::string did;
    int64_t preCheck = 0;
    int64_t useDia = 0;
    int64_t addDia = 0;
    // The client's own balance: recorded, never trusted.
    int64_t clientDia = 0;
    int64_t dumDia = 0;
    std::string diaTrace;

    static constexpr size_t MAX_TRACE_BYTES = 8192;

    // Nothing when a field is missing or is not a 32-bit integer / text.
    static std::optional<DiaFields> Read(const nlohmann::json& request);
};

} // namespace backend
