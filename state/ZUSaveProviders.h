#pragma once
// The providers the save writer asks, held weakly: a component (engine
// handle) or a shared object (weak_ptr). A provider that is gone fills
// nothing and is dropped; with none left the writer refuses to save, as it
// does before the battle controller is initialised.
//
// One list per App (Current()), so a new App starts with none. Main thread
// only.
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "state/ZUSaveProvider.h"

class ZUSaveProviders {
public:
    static ZUSaveProviders& Current();

    // Adding one already in the list changes nothing.
    void Add(engine::Ref<ZUSaveProvider> provider);
    void Add(std::weak_ptr<ZUSaveProvider> provider);
    void Remove(const ZUSaveProvider* provider);

    // Providers still alive (the gone ones are dropped).
    size_t Count();
    // Every live provider fills its part of `save`, in registration order;
    // false (record untouched) when none is alive.
    bool Fill(ZUSaveLiveState& save);

private:
    struct Entry {
        engine::Ref<ZUSaveProvider> component;
        std::weak_ptr<ZUSaveProvider> shared;
        ZUSaveProvider* get() const;
    };
    void DropGone();

    std::vector<Entry> _entries;
};
