#pragma once
// Event lists: button clicks, toggle changes, timer events.
//
// Two lists: authored bindings (made by a screen's builder, bind*) and
// run-time listeners (add). remove_all() removes run-time listeners only.
// Order: authored in binding order, then run-time in add order. Dispatch works
// on a snapshot: a listener added during dispatch is called next time, one
// removed before its turn is not called, one whose owner is destroyed is
// skipped and dropped; nested invokes take their own snapshot. A listener that
// throws is logged at error and the others still run.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"

namespace engine {

namespace detail {
void log_listener_exception(const Ref<Object>& owner, bool has_owner, const char* what);
} // namespace detail

template <class... Args>
class Event {
public:
    using Fn = std::function<void(Args...)>;

    // Run-time listener; with an owner it ends when the owner is destroyed.
    uint64_t add(Fn fn) { return push(m_runtime, std::move(fn), {}, false); }
    uint64_t add(Fn fn, Ref<Object> owner) { return push(m_runtime, std::move(fn), owner, true); }

    // Authored bindings.
    uint64_t bind(Fn fn) { return push(m_authored, std::move(fn), {}, false); }
    uint64_t bind(Fn fn, Ref<Object> owner) { return push(m_authored, std::move(fn), owner, true); }
    // Calls `method` by name on `target` with a fixed value.
    uint64_t bind_send(GameObject* target, std::string method, Value fixed = {})
    {
        Ref<GameObject> t(target);
        return push(
            m_authored,
            [t, method = std::move(method), fixed = std::move(fixed)](Args...) {
                if (auto* o = t.get())
                    o->send(method, fixed);
            },
            Ref<Object>(t), true);
    }
    // Calls `method` by name on `target` with the event's argument.
    uint64_t bind_send_arg(GameObject* target, std::string method)
        requires(sizeof...(Args) == 1)
    {
        Ref<GameObject> t(target);
        return push(
            m_authored,
            [t, method = std::move(method)](Args... a) {
                if (auto* o = t.get())
                    o->send(method, Value(a...));
            },
            Ref<Object>(t), true);
    }
    // Sets `target` active or inactive.
    uint64_t bind_set_active(GameObject* target, bool active)
    {
        Ref<GameObject> t(target);
        return push(
            m_authored,
            [t, active](Args...) {
                if (auto* o = t.get())
                    o->set_active(active);
            },
            Ref<Object>(t), true);
    }
    // Sets `target` active from the event's bool.
    uint64_t bind_set_active_arg(GameObject* target)
        requires(sizeof...(Args) == 1 && (std::is_same_v<std::decay_t<Args>, bool> && ...))
    {
        Ref<GameObject> t(target);
        return push(
            m_authored,
            [t](Args... a) {
                if (auto* o = t.get())
                    o->set_active(a...);
            },
            Ref<Object>(t), true);
    }

    bool remove(uint64_t id)
    {
        for (auto* list : {&m_authored, &m_runtime})
            for (size_t i = 0; i < list->size(); ++i)
                if ((*list)[i]->id == id) {
                    (*list)[i]->removed = true;
                    list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
                    return true;
                }
        return false;
    }
    // Run-time listeners only; authored bindings stay.
    void remove_all()
    {
        for (auto& l : m_runtime)
            l->removed = true;
        m_runtime.clear();
    }
    // Everything, authored bindings too (tear-down of a reused screen's builder).
    void clear()
    {
        remove_all();
        for (auto& l : m_authored)
            l->removed = true;
        m_authored.clear();
    }
    size_t listener_count() const { return m_authored.size() + m_runtime.size(); }
    size_t runtime_count() const { return m_runtime.size(); }

    void invoke(Args... args)
    {
        std::vector<std::shared_ptr<Listener>> snapshot;
        snapshot.reserve(m_authored.size() + m_runtime.size());
        snapshot.insert(snapshot.end(), m_authored.begin(), m_authored.end());
        snapshot.insert(snapshot.end(), m_runtime.begin(), m_runtime.end());
        bool dead = false;
        for (auto& l : snapshot) {
            if (l->removed)
                continue;
            if (l->owned && !l->owner) {
                l->removed = true;
                dead = true;
                continue;
            }
            try {
                l->fn(args...);
            } catch (const std::exception& e) {
                detail::log_listener_exception(l->owner, l->owned, e.what());
            } catch (...) {
                detail::log_listener_exception(l->owner, l->owned, "unknown exception");
            }
        }
        if (dead)
            drop_removed();
    }
    void operator()(Args... args) { invoke(args...); }

private:
    struct Listener {
        uint64_t id = 0;
        Fn fn;
        Ref<Object> owner;
        bool owned = false;
        bool removed = false;
    };

    uint64_t push(std::vector<std::shared_ptr<Listener>>& list, Fn fn, Ref<Object> owner, bool owned)
    {
        auto l = std::make_shared<Listener>();
        l->id = m_nextId++;
        l->fn = std::move(fn);
        l->owner = owner;
        l->owned = owned;
        list.push_back(l);
        return l->id;
    }
    void drop_removed()
    {
        for (auto* list : {&m_authored, &m_runtime})
            std::erase_if(*list, [](const auto& l) { return l->removed; });
    }

    std::vector<std::shared_ptr<Listener>> m_authored;
    std::vector<std::shared_ptr<Listener>> m_runtime;
    uint64_t m_nextId = 1;
};

} // namespace engine
