#pragma once
// Typed reads of request fields that never throw. Numbers may come as JSON
// integers or as decimal text; texts must be JSON strings. An absent or
// mistyped field reads as nothing.
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

namespace backend {

class JsonFields {
public:
    static std::optional<int64_t> Int(const nlohmann::json& object, const char* key);
    // The integer, and only when it lies in [lo, hi].
    static std::optional<int64_t> IntIn(const nlohmann::json& object, const char* key, int64_t lo, int64_t hi);
    // The text, and only when it is at most maxBytes long.
    static std::optional<std::string> Text(const nlohmann::json& object, const char* key, size_t maxBytes);
    static std::optional<bool> Bool(const nlohmann::json& object, const char* key);
    static bool Has(const nlohmann::json& object, const char* key);
};

} // namespace backend
