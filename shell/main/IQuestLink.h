#pragma once
// What the battle asks of the gold-quest controller (ZUQuestController
// implements it). It lives on a child object of "ZUGameController" (put there
// by its folder's Register function through registry.Controllers().Add); the
// battle finds it with get_in_children and falls back to QuestLinkRecorder
// with a warning. See IDeckLink.h.
#include "data/ZUDouble.h"
#include "engine/Objects.h"

class IQuestLink {
public:
    virtual ~IQuestLink() = default;

    // One-time set-up, including the offline gold of automated quests.
    virtual void Init() = 0;
    // The offline report for the stages gained (popups 26, 27, 28 or none).
    virtual void ShowUpOfflineReport(int offlineStage) = 0;
    // Gold per second of the last opened quest; 10 when none is open.
    virtual ZUDouble GetLastRewardsPer1Sec() = 0;
    // Rebirth: every quest closed at level 0.
    virtual void Clear() = 0;
    virtual void ReloadData() = 0;

    // The scene's one, or null.
    static IQuestLink* Find() { return engine::find_first<IQuestLink>(); }
};
