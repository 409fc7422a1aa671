/*
 * Reads JSON leniently and converts it to and from Value. Text passes a depth scan before the
 * parser sees it, because the later walks recurse once per level. The typed getters look a key up
 * through one helper and hand the member to shared converters; a missing or unusable member yields
 * the default or an empty container instead of an exception. The log masking path runs the same
 * scan and parse, then dumps a masked copy.
 */
#include "engine/Json.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine::json {
namespace {

// The pointer aims into obj, so it must not outlive it. Null covers both a missing key and an obj
// that is not an object.
const Json* member(const Json& obj, std::string_view key)
{
    if (!obj.is_object())
        return nullptr;
    auto it = obj.find(std::string(key));
    return it == obj.end() ? nullptr : &*it;
}

bool integral(double d) { return std::isfinite(d) && std::trunc(d) == d; }

// Accepts only text that is a number from first to last character: "1e3" gives 1000, while "12px",
// " 12" and "+12" fail. The finite check rejects "inf" and "nan", which from_chars reads.
std::optional<double> parse_number_text(const std::string& s)
{
    if (s.empty())
        return std::nullopt;
    double d = 0.0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    if (r.ec != std::errc() || r.ptr != s.data() + s.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

Json redact(const Json& j)
{
    if (j.is_object()) {
        Json out = Json::object();
        // A masked member loses its whole value, subtree included; the others are copied
        // recursively.
        for (auto& [k, v] : j.items())
            out[k] = (k == "code" || k == "data" || k == "did") ? Json("***") : redact(v);
        return out;
    }
    if (j.is_array()) {
        Json out = Json::array();
        for (auto& v : j)
            out.push_back(redact(v));
        return out;
    }
    return j;
}

} // namespace

// The scan stops at the first level past the limit, so 64 levels pass and 65 are refused.
bool too_deep(std::string_view text) { return nesting_depth(text, MAX_DEPTH) > MAX_DEPTH; }

std::optional<Json> parse(std::string_view text)
{
    if (too_deep(text))
        return std::nullopt;
    Json j = Json::parse(text.begin(), text.end(), nullptr, false);
    if (j.is_discarded())
        return std::nullopt;
    if (j.is_string()) {
        // inner refers into j, so j must stay alive and unchanged until the second parse is done.
        // Only one layer is unwrapped here, and a string such as "12" stays a string.
        const auto& inner = j.get_ref<const std::string&>();
        if (too_deep(inner))
            return j;
        Json again = Json::parse(inner.begin(), inner.end(), nullptr, false);
        if (!again.is_discarded() && (again.is_object() || again.is_array()))
            return again;
    }
    return j;
}

bool has(const Json& obj, std::string_view key) { return member(obj, key) != nullptr; }

std::optional<int64_t> to_int64(const Json& v)
{
    // is_number_integer() is also true for unsigned values, which need the range check below.
    if (v.is_number_integer() && !v.is_number_unsigned())
        return v.get<int64_t>();
    if (v.is_number_unsigned()) {
        uint64_t u = v.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(u);
        return std::nullopt;
    }
    std::optional<double> d;
    if (v.is_number_float())
        d = v.get<double>();
    else if (v.is_string()) {
        const auto& s = v.get_ref<const std::string&>();
        // Whole integers are tried first because a double would round large ones:
        // "9007199254740993" would come out as 9007199254740992. Text like "12.0" falls through to
        // the double path and gives 12.
        int64_t i = 0;
        auto r = std::from_chars(s.data(), s.data() + s.size(), i);
        if (!s.empty() && r.ec == std::errc() && r.ptr == s.data() + s.size())
            return i;
        d = parse_number_text(s);
    }
    // The upper bound is exclusive since 2^63 itself does not fit int64_t, and casting an
    // out-of-range double is undefined behaviour.
    if (d && integral(*d) && *d >= -9223372036854775808.0 && *d < 9223372036854775808.0)
        return static_cast<int64_t>(*d);
    return std::nullopt;
}

std::optional<double> to_double(const Json& v)
{
    if (v.is_number())
        return v.get<double>();
    if (v.is_string())
        return parse_number_text(v.get_ref<const std::string&>());
    return std::nullopt;
}

std::string to_text(const Json& v)
{
    if (v.is_string())
        return v.get<std::string>();
    if (v.is_number() || v.is_boolean())
        return v.dump();
    return {};
}

int32_t get_int(const Json& obj, std::string_view key, int32_t def)
{
    const Json* m = member(obj, key);
    if (!m)
        return def;
    auto v = to_int64(*m);
    // Out of range falls back to def instead of wrapping: 3000000000 gives def.
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        return def;
    return static_cast<int32_t>(*v);
}

int64_t get_int64(const Json& obj, std::string_view key, int64_t def)
{
    const Json* m = member(obj, key);
    if (!m)
        return def;
    return to_int64(*m).value_or(def);
}

uint32_t get_uint32(const Json& obj, std::string_view key, uint32_t def)
{
    const Json* m = member(obj, key);
    if (!m)
        return def;
    auto v = to_int64(*m);
    if (!v || *v < 0 || *v > std::numeric_limits<uint32_t>::max())
        return def;
    return static_cast<uint32_t>(*v);
}

double get_double(const Json& obj, std::string_view key, double def)
{
    const Json* m = member(obj, key);
    if (!m)
        return def;
    return to_double(*m).value_or(def);
}

std::string get_text(const Json& obj, std::string_view key, std::string def)
{
    const Json* m = member(obj, key);
    // Null, objects and arrays give def; an empty string is a usable value and comes back as it
    // is.
    if (!m || !(m->is_string() || m->is_number() || m->is_boolean()))
        return def;
    return to_text(*m);
}

bool get_bool(const Json& obj, std::string_view key, bool def)
{
    const Json* m = member(obj, key);
    if (!m)
        return def;
    if (m->is_boolean())
        return m->get<bool>();
    if (m->is_number())
        return m->get<double>() != 0.0;
    if (m->is_string()) {
        const auto& s = m->get_ref<const std::string&>();
        if (s == "true" || s == "1")
            return true;
        if (s == "false" || s == "0")
            return false;
    }
    // Reached by null, containers and other text, such as "yes".
    return def;
}

Json get_object(const Json& obj, std::string_view key)
{
    const Json* m = member(obj, key);
    if (m && m->is_object())
        return *m;
    // A string member goes through parse() and so keeps its depth limit; anything but an object
    // ends in the empty object.
    if (m && m->is_string()) {
        auto inner = parse(m->get_ref<const std::string&>());
        if (inner && inner->is_object())
            return *inner;
    }
    return Json::object();
}

Json get_array(const Json& obj, std::string_view key)
{
    const Json* m = member(obj, key);
    if (m && m->is_array())
        return *m;
    if (m && m->is_string()) {
        auto inner = parse(m->get_ref<const std::string&>());
        if (inner && inner->is_array())
            return *inner;
    }
    return Json::array();
}

Value to_value(const Json& j)
{
    switch (j.type()) {
    case Json::value_t::boolean:
        return Value(j.get<bool>());
    case Json::value_t::number_integer:
        return Value(j.get<int64_t>());
    // The parser stores non-negative integers as unsigned, so a plain 5 arrives here and becomes
    // int64_t; only values above its maximum stay uint64_t.
    case Json::value_t::number_unsigned: {
        uint64_t u = j.get<uint64_t>();
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return Value(static_cast<int64_t>(u));
        return Value(u);
    }
    case Json::value_t::number_float:
        return Value(j.get<double>());
    case Json::value_t::string:
        return Value(j.get<std::string>());
    case Json::value_t::array: {
        ValueList list;
        for (auto& v : j)
            list.push_back(to_value(v));
        return Value(std::move(list));
    }
    case Json::value_t::object: {
        ValueMap map;
        for (auto& [k, v] : j.items())
            map.emplace_back(k, to_value(v));
        return Value(std::move(map));
    }
    default:
        return Value();
    }
}

Json from_value(const Value& v)
{
    switch (v.kind()) {
    case Value::Kind::Bool: return v.as_bool();
    case Value::Kind::Int32:
    case Value::Kind::Int64: return v.as_int64();
    case Value::Kind::UInt32:
    case Value::Kind::UInt64: return v.as_uint64();
    case Value::Kind::Double: return v.as_double();
    case Value::Kind::Text: return v.as_text();
    case Value::Kind::List: {
        Json out = Json::array();
        for (auto& e : v.as_list())
            out.push_back(from_value(e));
        return out;
    }
    case Value::Kind::Map: {
        Json out = Json::object();
        for (auto& [k, e] : v.as_map())
            out[k] = from_value(e);
        return out;
    }
    default: return nullptr;
    }
}

// A single pass that validates nothing. For {"a":[1,"]"]} the brace and bracket raise the depth to
// 2 and the quoted bracket is ignored, so the result is 2. A stray closer never takes the depth
// below zero.
int nesting_depth(std::string_view text, int limit)
{
    int depth = 0;
    int deepest = 0;
    bool inString = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            // Steps over the escaped character, so \" does not end the string.
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest > limit)
                return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

std::string redact_json(std::string_view text)
{
    if (nesting_depth(text, MAX_REDACT_DEPTH) > MAX_REDACT_DEPTH)
        return "(JSON nested too deep, " + std::to_string(text.size()) + " bytes)";
    auto j = parse(text);
    if (!j)
        return "(unreadable JSON, " + std::to_string(text.size()) + " bytes)";
    // The replace handler substitutes invalid UTF-8, where the default handler would throw.
    return redact(*j).dump(-1, ' ', false, Json::error_handler_t::replace);
}

} // namespace engine::json
