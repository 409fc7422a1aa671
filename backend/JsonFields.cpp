/*
 * Reads single fields out of a JSON value and turns absence, a wrong type or a value out of bounds
 * into an empty result. The typed readers share Find(), whose pointer refers into the caller's
 * object and is used only while that object lives.
 */
#include "backend/JsonFields.h"

#include <charconv>

namespace backend {

namespace {
const nlohmann::json* Find(const nlohmann::json& object, const char* key)
{
    if (!object.is_object())
        return nullptr;
    const auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}
} // namespace

std::optional<int64_t> JsonFields::Int(const nlohmann::json& object, const char* key)
{
    const auto* v = Find(object, key);
    if (!v)
        return std::nullopt;
    // This is true for unsigned values too, and those need a range test: 9223372036854775807
    // passes, 9223372036854775808 reads as nothing instead of wrapping to a negative.
    if (v->is_number_integer()) {
        if (v->is_number_unsigned()) {
            const auto u = v->get<uint64_t>();
            if (u > static_cast<uint64_t>(INT64_MAX))
                return std::nullopt;
            return static_cast<int64_t>(u);
        }
        return v->get<int64_t>();
    }
    if (v->is_string()) {
        const auto& s = v->get_ref<const std::string&>();
        int64_t value = 0;
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
        // The whole text must be the number: "-7" gives -7, while "12x", "+5" and " 5" give
        // nothing.
        if (ec == std::errc() && end == s.data() + s.size() && !s.empty())
            return value;
    }
    return std::nullopt;
}

std::optional<int64_t> JsonFields::IntIn(const nlohmann::json& object, const char* key, int64_t lo, int64_t hi)
{
    const auto value = Int(object, key);
    if (!value || *value < lo || *value > hi)
        return std::nullopt;
    return value;
}

std::optional<std::string> JsonFields::Text(const nlohmann::json& object, const char* key, size_t maxBytes)
{
    const auto* v = Find(object, key);
    if (!v || !v->is_string())
        return std::nullopt;
    const auto& s = v->get_ref<const std::string&>();
    if (s.size() > maxBytes)
        return std::nullopt;
    return s;
}

std::optional<bool> JsonFields::Bool(const nlohmann::json& object, const char* key)
{
    const auto* v = Find(object, key);
    if (!v || !v->is_boolean())
        return std::nullopt;
    return v->get<bool>();
}

// Also true for a key that holds null or a mistyped value.
bool JsonFields::Has(const nlohmann::json& object, const char* key) { return Find(object, key) != nullptr; }

} // namespace backend
