#pragma once
// What the battle asks of the daily-quest controller (ZUDailyQuestController
// implements it). It lives on a child object of "ZUGameController" (put there
// by its folder's Register function through registry.Controllers().Add); the
// battle finds it with get_in_children and falls back to
// DailyQuestLinkRecorder with a warning. See IDeckLink.h.
#include "engine/Objects.h"

class IDailyQuestLink {
public:
    virtual ~IDailyQuestLink() = default;

    virtual void Init() = 0;
    // A minion of data index mIndex was killed.
    virtual void NotifyKillMinion(int mIndex) = 0;

    // The scene's one, or null.
    static IDailyQuestLink* Find() { return engine::find_first<IDailyQuestLink>(); }
};
