#pragma once
// engine::Value: the argument of a call by name and of authored event
// bindings. A typed variant: none, bool, int32, int64, uint32, uint64, double,
// text, list, map text -> value (insertion order), an object handle, and an
// opaque slot holding a copied game value.
//
// Typed reads never throw: a mismatch gives the default. The integer reads are
// lenient (integral doubles and decimal text count), because servers send a
// number or its text. Equality is by value: numbers numerically across kinds,
// text bytewise, lists element-wise, maps key-wise, objects by identity,
// opaque values by the type's == when it has one, else by identity.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class Value;
using ValueList = std::vector<Value>;
using ValueMap = std::vector<std::pair<std::string, Value>>;

class Value {
public:
    enum class Kind { None, Bool, Int32, Int64, UInt32, UInt64, Double, Text, List, Map, ObjectRef, Opaque };

    // A copied game value behind a type check.
    struct OpaqueSlot {
        std::shared_ptr<const void> data;
        const std::type_info* type = nullptr;
        bool (*equal)(const void*, const void*) = nullptr;
    };

    Value() = default;
    Value(std::nullptr_t) {}
    Value(bool v) : m_v(v) {}
    Value(int32_t v) : m_v(v) {}
    Value(int64_t v) : m_v(v) {}
    Value(uint32_t v) : m_v(v) {}
    Value(uint64_t v) : m_v(v) {}
    Value(long long v) : m_v(static_cast<int64_t>(v)) {}
    Value(unsigned long long v) : m_v(static_cast<uint64_t>(v)) {}
    Value(float v) : m_v(static_cast<double>(v)) {}
    Value(double v) : m_v(v) {}
    Value(const char* v) : m_v(std::string(v ? v : "")) {}
    Value(std::string v) : m_v(std::move(v)) {}
    Value(std::string_view v) : m_v(std::string(v)) {}
    Value(ValueList v) : m_v(std::move(v)) {}
    Value(ValueMap v) : m_v(std::move(v)) {}
    template <class T>
    Value(const Ref<T>& r) : m_v(Ref<Object>::from_id(r.id()))
    {}

    // Any other copyable game type goes into the opaque slot.
    template <class T>
    static Value opaque(T v)
    {
        Value out;
        OpaqueSlot s;
        s.data = std::make_shared<const T>(std::move(v));
        s.type = &typeid(T);
        if constexpr (requires(const T& a, const T& b) { { a == b } -> std::convertible_to<bool>; })
            s.equal = [](const void* a, const void* b) { return *static_cast<const T*>(a) == *static_cast<const T*>(b); };
        out.m_v = std::move(s);
        return out;
    }

    Kind kind() const { return static_cast<Kind>(m_v.index()); }
    bool is_none() const { return kind() == Kind::None; }
    bool is_number() const;

    bool as_bool(bool def = false) const;
    int32_t as_int(int32_t def = 0) const;
    int64_t as_int64(int64_t def = 0) const;
    uint32_t as_uint32(uint32_t def = 0) const;
    uint64_t as_uint64(uint64_t def = 0) const;
    double as_double(double def = 0.0) const;
    float as_float(float def = 0.0f) const { return static_cast<float>(as_double(def)); }
    // Text only; numbers are not turned into text here.
    std::string as_text(std::string def = {}) const;
    const ValueList& as_list() const;
    const ValueMap& as_map() const;
    Ref<Object> as_object() const;
    template <class T>
    Ref<T> as_ref() const
    {
        return ref_cast<T>(as_object());
    }
    // The opaque value if it holds a T, else null.
    template <class T>
    const T* get_opaque() const
    {
        auto* s = std::get_if<OpaqueSlot>(&m_v);
        if (!s || !s->type || *s->type != typeid(T))
            return nullptr;
        return static_cast<const T*>(s->data.get());
    }

    // Map member, or a none value when missing or not a map.
    const Value& operator[](std::string_view key) const;
    bool has(std::string_view key) const;
    // Adds or replaces a member (turns a none value into a map).
    void set(std::string key, Value v);
    // List element, or none.
    const Value& operator[](size_t i) const;
    void push_back(Value v);
    size_t size() const;

    // Conversion used by typed method adapters and event bindings.
    template <class A>
    A to() const
    {
        using D = std::decay_t<A>;
        if constexpr (std::is_same_v<D, bool>) return as_bool();
        else if constexpr (std::is_same_v<D, int32_t>) return as_int();
        else if constexpr (std::is_same_v<D, int64_t>) return as_int64();
        else if constexpr (std::is_same_v<D, uint32_t>) return as_uint32();
        else if constexpr (std::is_same_v<D, uint64_t>) return as_uint64();
        else if constexpr (std::is_same_v<D, float>) return as_float();
        else if constexpr (std::is_same_v<D, double>) return as_double();
        else if constexpr (std::is_same_v<D, std::string>) return as_text();
        else if constexpr (std::is_same_v<D, Value>) return *this;
        else static_assert(sizeof(D) == 0, "no Value conversion for this type");
    }

    bool operator==(const Value& other) const;
    bool operator!=(const Value& other) const { return !(*this == other); }

    // For logs and test messages.
    std::string debug_string() const;

private:
    // Lenient integer readings; nothing on a mismatch or out of range.
    std::optional<int64_t> signed_integer() const;
    std::optional<uint64_t> unsigned_integer() const;

    std::variant<std::monostate, bool, int32_t, int64_t, uint32_t, uint64_t, double, std::string, ValueList, ValueMap,
                 Ref<Object>, OpaqueSlot>
        m_v;
};

} // namespace engine
