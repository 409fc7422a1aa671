/*
 * Reads, edits and compares the variant behind Value. Reads look at the kind held and fall back to
 * the caller's default or a shared empty value. Integer reads go through signed_integer or
 * unsigned_integer, and the 32-bit ones then check their narrower range. Edits turn a none value
 * into a list or map and leave other unsuitable kinds unchanged. List, map and member reads return
 * references into the value, so a later edit can invalidate them.
 */
#include "engine/Value.h"

#include <charconv>
#include <cmath>
#include <limits>

namespace engine {
namespace {

// One constant shared by failed lookups, so operator[] can return a reference and chained lookups
// through missing members end in none.
const Value& none_value()
{
    static const Value v;
    return v;
}

// Decimal integer text, optional sign, nothing else.
std::optional<int64_t> parse_integer(const std::string& s)
{
    if (s.empty())
        return std::nullopt;
    const char* b = s.data();
    const char* e = b + s.size();
    // from_chars accepts a leading minus but not a plus, so the plus is skipped here.
    if (*b == '+')
        ++b;
    int64_t out = 0;
    auto r = std::from_chars(b, e, out);
    // Both checks are needed: ec catches overflow and text without digits, ptr catches leftovers
    // as in "12a".
    if (r.ec != std::errc() || r.ptr != e)
        return std::nullopt;
    return out;
}

// Infinity equals its own truncation, so finiteness is tested separately.
bool integral_double(double d) { return std::isfinite(d) && std::trunc(d) == d; }

} // namespace

bool Value::is_number() const
{
    switch (kind()) {
    case Kind::Int32:
    case Kind::Int64:
    case Kind::UInt32:
    case Kind::UInt64:
    case Kind::Double:
        return true;
    default:
        return false;
    }
}

bool Value::as_bool(bool def) const
{
    if (auto* b = std::get_if<bool>(&m_v))
        return *b;
    return def;
}

// Bools, containers, objects and opaque values give nothing; a bool does not read as 0 or 1.
std::optional<int64_t> Value::signed_integer() const
{
    switch (kind()) {
    case Kind::Int32:
        return std::get<int32_t>(m_v);
    case Kind::Int64:
        return std::get<int64_t>(m_v);
    case Kind::UInt32:
        return std::get<uint32_t>(m_v);
    case Kind::UInt64: {
        uint64_t u = std::get<uint64_t>(m_v);
        // Values above the int64 maximum give nothing instead of wrapping to a negative number.
        if (u <= static_cast<uint64_t>(std::numeric_limits<int64_t>::max()))
            return static_cast<int64_t>(u);
        return std::nullopt;
    }
    case Kind::Double: {
        double d = std::get<double>(m_v);
        // The upper bound is exclusive because 2^63 is a valid double but one too large for int64;
        // -2^63 itself fits.
        if (integral_double(d) && d >= -9223372036854775808.0 && d < 9223372036854775808.0)
            return static_cast<int64_t>(d);
        return std::nullopt;
    }
    case Kind::Text:
        return parse_integer(std::get<std::string>(m_v));
    default:
        return std::nullopt;
    }
}

// UInt64, Double and Text are read directly because they can hold values beyond int64, such as the
// text "18446744073709551615". Other kinds go through signed_integer, and negatives give nothing.
std::optional<uint64_t> Value::unsigned_integer() const
{
    switch (kind()) {
    case Kind::UInt64:
        return std::get<uint64_t>(m_v);
    case Kind::Double: {
        double d = std::get<double>(m_v);
        if (integral_double(d) && d >= 0.0 && d < 18446744073709551616.0)
            return static_cast<uint64_t>(d);
        return std::nullopt;
    }
    case Kind::Text: {
        const std::string& s = std::get<std::string>(m_v);
        const char* b = s.data();
        const char* e = b + s.size();
        if (b != e && *b == '+')
            ++b;
        uint64_t out = 0;
        // For an unsigned target from_chars refuses a minus, so "-1" gives nothing.
        auto r = std::from_chars(b, e, out);
        if (b != e && r.ec == std::errc() && r.ptr == e)
            return out;
        return std::nullopt;
    }
    default: {
        auto v = signed_integer();
        if (v && *v >= 0)
            return static_cast<uint64_t>(*v);
        return std::nullopt;
    }
    }
}

int64_t Value::as_int64(int64_t def) const { return signed_integer().value_or(def); }

// A value out of range gives def, not its low 32 bits: 3000000000 reads as def.
int32_t Value::as_int(int32_t def) const
{
    auto v = signed_integer();
    if (!v || *v < std::numeric_limits<int32_t>::min() || *v > std::numeric_limits<int32_t>::max())
        return def;
    return static_cast<int32_t>(*v);
}

uint64_t Value::as_uint64(uint64_t def) const { return unsigned_integer().value_or(def); }

// The unsigned reading lets 4294967295 through, while -1 and 4294967296 give def.
uint32_t Value::as_uint32(uint32_t def) const
{
    auto v = unsigned_integer();
    if (!v || *v > std::numeric_limits<uint32_t>::max())
        return def;
    return static_cast<uint32_t>(*v);
}

// Text is not parsed here, unlike in the integer reads: "5" gives 5 from as_int but def from this.
// 64-bit integers beyond 2^53 may be rounded.
double Value::as_double(double def) const
{
    switch (kind()) {
    case Kind::Int32:
        return std::get<int32_t>(m_v);
    case Kind::Int64:
        return static_cast<double>(std::get<int64_t>(m_v));
    case Kind::UInt32:
        return std::get<uint32_t>(m_v);
    case Kind::UInt64:
        return static_cast<double>(std::get<uint64_t>(m_v));
    case Kind::Double:
        return std::get<double>(m_v);
    default:
        return def;
    }
}

std::string Value::as_text(std::string def) const
{
    if (auto* s = std::get_if<std::string>(&m_v))
        return *s;
    return def;
}

// A mismatch returns a static empty list, so the reference stays valid either way; as_map does the
// same.
const ValueList& Value::as_list() const
{
    static const ValueList empty;
    auto* l = std::get_if<ValueList>(&m_v);
    return l ? *l : empty;
}

const ValueMap& Value::as_map() const
{
    static const ValueMap empty;
    auto* m = std::get_if<ValueMap>(&m_v);
    return m ? *m : empty;
}

Ref<Object> Value::as_object() const
{
    auto* r = std::get_if<Ref<Object>>(&m_v);
    return r ? *r : Ref<Object>();
}

// Linear search in insertion order. A map built elsewhere and passed in may repeat a key, in which
// case the first entry wins.
const Value& Value::operator[](std::string_view key) const
{
    if (auto* m = std::get_if<ValueMap>(&m_v))
        for (auto& [k, v] : *m)
            if (k == key)
                return v;
    return none_value();
}

// Tells a missing key from a member that holds none, which operator[] cannot.
bool Value::has(std::string_view key) const
{
    if (auto* m = std::get_if<ValueMap>(&m_v))
        for (auto& [k, v] : *m)
            if (k == key)
                return true;
    return false;
}

// A replaced member keeps its position and a new one goes to the end. On a value that is neither
// none nor a map the call does nothing.
void Value::set(std::string key, Value v)
{
    if (is_none())
        m_v = ValueMap{};
    auto* m = std::get_if<ValueMap>(&m_v);
    if (!m)
        return;
    for (auto& [k, old] : *m)
        if (k == key) {
            old = std::move(v);
            return;
        }
    m->emplace_back(std::move(key), std::move(v));
}

const Value& Value::operator[](size_t i) const
{
    if (auto* l = std::get_if<ValueList>(&m_v))
        if (i < l->size())
            return (*l)[i];
    return none_value();
}

// A kind other than none or list is left as it is, and v is dropped.
void Value::push_back(Value v)
{
    if (is_none())
        m_v = ValueList{};
    if (auto* l = std::get_if<ValueList>(&m_v))
        l->push_back(std::move(v));
}

// Counts elements or members only; text has size 0, whatever its length.
size_t Value::size() const
{
    if (auto* l = std::get_if<ValueList>(&m_v))
        return l->size();
    if (auto* m = std::get_if<ValueMap>(&m_v))
        return m->size();
    return 0;
}

bool Value::operator==(const Value& other) const
{
    // Numbers are compared before the kinds are, so int32 5 equals double 5.0. Bool is not a
    // number, so true never equals 1.
    if (is_number() && other.is_number()) {
        // Long double holds every 64-bit integer exactly on our targets.
        auto wide = [](const Value& v) -> long double {
            switch (v.kind()) {
            case Kind::Int32: return std::get<int32_t>(v.m_v);
            case Kind::Int64: return static_cast<long double>(std::get<int64_t>(v.m_v));
            case Kind::UInt32: return std::get<uint32_t>(v.m_v);
            case Kind::UInt64: return static_cast<long double>(std::get<uint64_t>(v.m_v));
            default: return std::get<double>(v.m_v);
            }
        };
        // Widening both sides keeps signs apart: int32 -1 differs from the largest uint64, though
        // a cast to uint64 would make them equal.
        return wide(*this) == wide(other);
    }
    // From here on both sides hold the same kind, so the std::get calls on other cannot throw.
    if (kind() != other.kind())
        return false;
    switch (kind()) {
    case Kind::None:
        return true;
    case Kind::Bool:
        return std::get<bool>(m_v) == std::get<bool>(other.m_v);
    case Kind::Text:
        return std::get<std::string>(m_v) == std::get<std::string>(other.m_v);
    case Kind::List:
        return std::get<ValueList>(m_v) == std::get<ValueList>(other.m_v);
    case Kind::Map: {
        const auto& a = std::get<ValueMap>(m_v);
        const auto& b = std::get<ValueMap>(other.m_v);
        // Equal sizes plus a match for each key of a make the maps equal whatever their order,
        // provided keys are unique, as set keeps them.
        if (a.size() != b.size())
            return false;
        for (auto& [k, v] : a)
            if (!other.has(k) || other[k] != v)
                return false;
        return true;
    }
    case Kind::ObjectRef:
        return std::get<Ref<Object>>(m_v) == std::get<Ref<Object>>(other.m_v);
    case Kind::Opaque: {
        const auto& a = std::get<OpaqueSlot>(m_v);
        const auto& b = std::get<OpaqueSlot>(other.m_v);
        // Copies of an opaque Value share one data pointer, so they are equal without asking the
        // type's ==, even if it has none.
        if (a.data == b.data)
            return true;
        // The types must match before equal is called, because it casts both pointers to the type
        // it was made for.
        if (!a.type || !b.type || *a.type != *b.type || !a.equal)
            return false;
        return a.equal(a.data.get(), b.data.get());
    }
    default:
        return false;
    }
}

std::string Value::debug_string() const
{
    switch (kind()) {
    case Kind::None: return "none";
    case Kind::Bool: return std::get<bool>(m_v) ? "true" : "false";
    case Kind::Int32: return std::to_string(std::get<int32_t>(m_v));
    case Kind::Int64: return std::to_string(std::get<int64_t>(m_v));
    case Kind::UInt32: return std::to_string(std::get<uint32_t>(m_v));
    case Kind::UInt64: return std::to_string(std::get<uint64_t>(m_v));
    // to_string writes six decimals, so 0.5 shows as 0.500000 and tiny values show as zero.
    case Kind::Double: return std::to_string(std::get<double>(m_v));
    case Kind::Text: return "\"" + std::get<std::string>(m_v) + "\"";
    case Kind::List: {
        std::string out = "[";
        // The opening bracket is one character, so a longer string means an element is already
        // there and needs a separator: 1 and 2 give "[1, 2]". The map case works alike.
        for (auto& v : std::get<ValueList>(m_v))
            out += (out.size() > 1 ? ", " : "") + v.debug_string();
        return out + "]";
    }
    case Kind::Map: {
        std::string out = "{";
        for (auto& [k, v] : std::get<ValueMap>(m_v))
            out += (out.size() > 1 ? ", " : "") + k + ": " + v.debug_string();
        return out + "}";
    }
    case Kind::ObjectRef: return as_object() ? "object" : "object(empty)";
    case Kind::Opaque: return "opaque";
    }
    return "?";
}

} // namespace engine
