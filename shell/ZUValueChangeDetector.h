#pragma once
// The hub of the value-change broadcast, one component on a scene object of
// the main scene. Owners broadcast a value under an integer key whenever it
// changes; every receiver registered under that key that is shown (object
// active in the hierarchy, component enabled) gets it at once, in
// registration order, inside the sender's call. Hidden receivers miss it and
// get no catch-up; a receiver that wants the current value asks the owner
// through RequestRefresh.
//
// The registry lives with the hub's object, so a new scene starts empty. It
// holds weak handles: a destroyed receiver is skipped and dropped. Lists are
// never removed, so IsRegist stays true for a key once used. One receiver may
// be registered twice and is then told twice.
//
// Also the maintenance stop (HandleServerRepair).
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueReciever.h"

class ZUValueChangeDetector : public engine::Component {
public:
    static constexpr const char* UI_ROOT_NAME = "IdleGameUI";

    // The scene's hub: the cached one while it lives, else the first on an
    // active object. None: an error naming the class is logged, null returned.
    static ZUValueChangeDetector* Instance();

    void Regist(int32_t key, ZUValueReciever* reciever);
    // The key has a list, even an empty one.
    bool IsRegist(int32_t key) const;
    // Removes the first registration of the receiver under the key.
    void UnRegist(int32_t key, ZUValueReciever* reciever);
    void Detect_Value_Int(int32_t key, int value);
    void Detect_Value_String(int32_t key, const std::string& value);

    // The owner of a category's values offers a fresh broadcast of them (the
    // mail controller its count, the shop controller its buff states); it is
    // dropped with `owner`. RequestRefresh asks every owner of the category;
    // without one (the owner is not set up yet) nothing happens.
    void RegistRefresher(VALUE_CHANGE_CATEGORY category, std::function<void()> refresh, engine::Ref<engine::Object> owner);
    void RequestRefresh(VALUE_CHANGE_CATEGORY category);

    // Maintenance: the game clock stops (time scale 0), saving is disabled
    // for the rest of the run and the full-screen notice goes over the
    // scene's screens ("IdleGameUI"). Nothing lifts it.
    void HandleServerRepair();

protected:
    void on_destroy() override;

private:
    template <class Fn>
    void Broadcast(int32_t key, Fn&& tell);

    static engine::Ref<ZUValueChangeDetector> _vcd;

    // std::map: a receiver may register under a new key while a list is walked.
    std::map<int32_t, std::vector<engine::Ref<ZUValueReciever>>> m_registedObjects;
    std::map<int32_t, engine::Event<>> m_refreshers;
};
