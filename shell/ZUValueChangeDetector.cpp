/*
 * Delivers values to receivers by number: senders call a Detect method with a key, and each live,
 * active and enabled receiver registered under it is told in list order. Both value types go
 * through Broadcast, which also drops handles of destroyed receivers. Refresh callbacks sit in a
 * separate table, keyed by the bare category. HandleServerRepair stands apart and halts the game
 * behind a notice.
 */
#include "shell/ZUValueChangeDetector.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"
#include "shell/ShellResources.h"
#include "state/ZULocalUser.h"

engine::Ref<ZUValueChangeDetector> ZUValueChangeDetector::_vcd;

ZUValueChangeDetector* ZUValueChangeDetector::Instance()
{
    if (ZUValueChangeDetector* vcd = _vcd.get())
        return vcd;
    ZUValueChangeDetector* found = engine::find_first<ZUValueChangeDetector>();
    if (!found) {
        spdlog::error("one active ZUValueChangeDetector is needed in the scene");
        return nullptr;
    }
    _vcd = found;
    return found;
}

void ZUValueChangeDetector::on_destroy()
{
    // Only the cached detector clears the handle, so destroying another one leaves Instance
    // untouched.
    if (_vcd.get() == this)
        _vcd.reset();
}

void ZUValueChangeDetector::Regist(int32_t key, ZUValueReciever* reciever)
{
    // A null receiver still creates the key, with an empty list. The same receiver added twice is
    // told twice, and UnRegist takes out one entry per call.
    auto& list = m_registedObjects[key];
    if (reciever)
        list.emplace_back(reciever);
}

// Stays true after the last receiver has left, because the emptied list is kept under its key.
bool ZUValueChangeDetector::IsRegist(int32_t key) const { return m_registedObjects.count(key) > 0; }

void ZUValueChangeDetector::UnRegist(int32_t key, ZUValueReciever* reciever)
{
    auto it = m_registedObjects.find(key);
    if (it == m_registedObjects.end() || !reciever)
        return;
    auto& list = it->second;
    auto pos = std::find_if(list.begin(), list.end(),
                            [reciever](const engine::Ref<ZUValueReciever>& r) { return r.get() == reciever; });
    if (pos != list.end())
        list.erase(pos);
}

template <class Fn>
void ZUValueChangeDetector::Broadcast(int32_t key, Fn&& tell)
{
    auto it = m_registedObjects.find(key);
    if (it == m_registedObjects.end())
        return;
    auto& list = it->second;
    bool dead = false;
    // By index, the length read anew each step: a receiver may register or
    // unregister while it is told.
    for (size_t i = 0; i < list.size(); ++i) {
        // A copy, since a Regist from inside tell can grow the vector and move its elements.
        const engine::Ref<ZUValueReciever> entry = list[i];
        ZUValueReciever* reciever = entry.get();
        if (!reciever) {
            dead = true;
            continue;
        }
        if (reciever->is_active_and_enabled())
            tell(*reciever);
    }
    // Swept after the loop, so that erasing does not shift entries still to be visited.
    if (dead)
        std::erase_if(list, [](const engine::Ref<ZUValueReciever>& r) { return !r.alive(); });
}

void ZUValueChangeDetector::Detect_Value_Int(int32_t key, int value)
{
    Broadcast(key, [value](ZUValueReciever& r) { r.Notify(value); });
}

void ZUValueChangeDetector::Detect_Value_String(int32_t key, const std::string& value)
{
    Broadcast(key, [&value](ZUValueReciever& r) { r.NotifyString(value); });
}

void ZUValueChangeDetector::RegistRefresher(VALUE_CHANGE_CATEGORY category, std::function<void()> refresh,
                                            engine::Ref<engine::Object> owner)
{
    if (refresh)
        m_refreshers[static_cast<int32_t>(category)].add(std::move(refresh), owner);
}

void ZUValueChangeDetector::RequestRefresh(VALUE_CHANGE_CATEGORY category)
{
    auto it = m_refreshers.find(static_cast<int32_t>(category));
    if (it != m_refreshers.end())
        it->second.invoke();
}

void ZUValueChangeDetector::HandleServerRepair()
{
    // The halt comes first, so it holds even if the notice cannot be built.
    engine::set_time_scale(0.0f);
    ZULocalUser::Instance().DisableSaveData();

    engine::GameObject* root = engine::find(UI_ROOT_NAME);
    if (!root)
        spdlog::error("HandleServerRepair: no \"{}\" in the scene, the notice goes on a root of its own", UI_ROOT_NAME);
    engine::GameObject* notice = engine::app().resources().instantiate(ShellResources::SERVER_REPAIR, root);
    if (!notice)
        return;
    notice->set_local_scale({1.0f, 1.0f, 1.0f});
    notice->rect().stretch();
    notice->set_as_last_sibling();
}
