/*
 * Keeps a list of save providers it does not own and lets the live ones write into a save record,
 * purging entries whose provider is gone as the list is used.
 */
#include "state/ZUSaveProviders.h"

#include <algorithm>

#include "engine/App.h"

ZUSaveProviders& ZUSaveProviders::Current() { return engine::app().service<ZUSaveProviders>(); }

ZUSaveProvider* ZUSaveProviders::Entry::get() const
{
    if (ZUSaveProvider* p = component.get())
        return p;
    // The temporary shared_ptr ends with this statement, so the returned pointer is kept alive
    // only by other owners: use it at once and don't store it.
    return shared.lock().get();
}

void ZUSaveProviders::DropGone()
{
    std::erase_if(_entries, [](const Entry& e) { return e.get() == nullptr; });
}

void ZUSaveProviders::Add(engine::Ref<ZUSaveProvider> provider)
{
    ZUSaveProvider* p = provider.get();
    if (!p)
        return;
    DropGone();
    // Compared by address, so one object offered through both overloads is still listed once.
    if (std::none_of(_entries.begin(), _entries.end(), [p](const Entry& e) { return e.get() == p; }))
        _entries.push_back({std::move(provider), {}});
}

void ZUSaveProviders::Add(std::weak_ptr<ZUSaveProvider> provider)
{
    const std::shared_ptr<ZUSaveProvider> p = provider.lock();
    if (!p)
        return;
    DropGone();
    if (std::none_of(_entries.begin(), _entries.end(), [&p](const Entry& e) { return e.get() == p.get(); }))
        _entries.push_back({{}, std::move(provider)});
}

void ZUSaveProviders::Remove(const ZUSaveProvider* provider)
{
    std::erase_if(_entries, [provider](const Entry& e) {
        ZUSaveProvider* p = e.get();
        return p == nullptr || p == provider;
    });
}

size_t ZUSaveProviders::Count()
{
    DropGone();
    return _entries.size();
}

bool ZUSaveProviders::Fill(ZUSaveLiveState& save)
{
    DropGone();
    if (_entries.empty())
        return false;
    // A provider may register or remove others while it fills: walk a copy.
    const std::vector<Entry> snapshot = _entries;
    bool any = false;
    // Each entry is resolved again here: a provider destroyed by an earlier one is skipped, but
    // one merely removed during the walk is still asked.
    for (const Entry& e : snapshot)
        if (ZUSaveProvider* p = e.get()) {
            p->FillSave(save);
            any = true;
        }
    return any;
}
