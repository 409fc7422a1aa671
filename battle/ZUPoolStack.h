#pragma once
// The stack behind the battle pools: last in, first out, of weak handles to
// pooled scene objects or components. An element that is already in the stack
// is not pushed again (a double return is ignored with a debug log), and
// elements destroyed while pooled (a battle rebuild) are skipped when taken.
#include <cstddef>
#include <cstdint>
#include <set>
#include <tuple>
#include <vector>

#include <spdlog/spdlog.h>

#include "engine/Handle.h"

template <class T>
class ZUPoolStack {
public:
    // False when the element was missing or already pooled.
    bool Push(T* item)
    {
        if (!item)
            return false;
        engine::Ref<T> ref(item);
        if (!m_members.insert(Key(ref.id())).second) {
            spdlog::debug("pool: an element returned twice is ignored");
            return false;
        }
        m_items.push_back(ref);
        return true;
    }
    // The last live element pushed, or null.
    T* Pop()
    {
        while (!m_items.empty()) {
            engine::Ref<T> ref = m_items.back();
            m_items.pop_back();
            m_members.erase(Key(ref.id()));
            if (T* item = ref.get())
                return item;
        }
        return nullptr;
    }
    // Live elements, bottom first.
    std::vector<T*> Items() const
    {
        std::vector<T*> out;
        for (const auto& ref : m_items)
            if (T* item = ref.get())
                out.push_back(item);
        return out;
    }
    int Count() const
    {
        int n = 0;
        for (const auto& ref : m_items)
            if (ref.get())
                ++n;
        return n;
    }
    bool Contains(const T* item) const { return item && m_members.count(Key(engine::Ref<T>(item).id())) > 0; }
    void Clear()
    {
        m_items.clear();
        m_members.clear();
    }
    // An identity number for log lines only.
    int HCode() const { return static_cast<int>(reinterpret_cast<uintptr_t>(this) & 0x7fffffff); }

private:
    using KeyT = std::tuple<uint32_t, uint32_t, uint32_t>;
    static KeyT Key(const engine::HandleId& id) { return {id.world, id.index, id.generation}; }

    std::vector<engine::Ref<T>> m_items;
    std::set<KeyT> m_members;
};
