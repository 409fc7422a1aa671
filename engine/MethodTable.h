#pragma once
// Call by name. A component class declares the methods that may be called by
// name in a static table; the table of a derived class names its base's table,
// and a derived entry replaces the base one. Adapters take nothing (a passed
// argument is ignored), a const Value&, or one plain value (bool, ints, float,
// double, std::string) converted from the Value.
//
//   const engine::MethodTable* method_table() const override {
//       static const engine::MethodTable table(Base::method_table(), {
//           {"NotifyReq", &MyScreen::NotifyReq},
//           {"DelayFinished", &MyScreen::DelayFinished},
//       });
//       return &table;
//   }
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>

#include "engine/Value.h"

namespace engine {

class Component;

class MethodTable {
public:
    using Adapter = std::function<void(Component&, const Value&)>;

    struct Method {
        std::string name;
        Adapter call;

        template <class T>
        Method(std::string n, void (T::*pm)()) : name(std::move(n))
        {
            static_assert(std::is_base_of_v<Component, T>, "callable methods belong to components");
            call = [pm](Component& c, const Value&) { (static_cast<T&>(c).*pm)(); };
        }
        template <class T, class A>
        Method(std::string n, void (T::*pm)(A)) : name(std::move(n))
        {
            static_assert(std::is_base_of_v<Component, T>, "callable methods belong to components");
            call = [pm](Component& c, const Value& v) { (static_cast<T&>(c).*pm)(v.template to<std::decay_t<A>>()); };
        }
        Method(std::string n, Adapter a) : name(std::move(n)), call(std::move(a)) {}
    };

    MethodTable(const MethodTable* base, std::initializer_list<Method> methods);

    // The adapter for a name (own entries first, then the base chain), or null.
    const Adapter* find(std::string_view name) const;

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    const MethodTable* m_base = nullptr;
    std::unordered_map<std::string, Adapter, Hash, std::equal_to<>> m_methods;
};

} // namespace engine
