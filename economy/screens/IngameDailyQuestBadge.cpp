/*
 * Shows or hides the badge by its image colour. It registers as a receiver with the change
 * detector, then asks the daily quest controller to broadcast, and the answer comes back through
 * Notify.
 */
#include "economy/screens/IngameDailyQuestBadge.h"

#include "economy/ZUDailyQuestController.h"
#include "engine/Objects.h"
#include "shell/ZUValueChangeDetector.h"

void IngameDailyQuestBadge::start()
{
    // Category and sub-key come first because GetKey() is used for the registration below.
    _category = VALUE_CHANGE_CATEGORY::DAILY_QUEST;
    _subKey = 0;
    if (engine::Image* img = _imgBadge.get())
        img->set_color(engine::Color::clear());
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
    // Asked after registering, so that the broadcast can reach this badge. A controller not yet
    // initialised is left alone; Register asks later.
    if (ZUDailyQuestController* daily = engine::find_first<ZUDailyQuestController>(); daily && daily->IsInited())
        daily->NotifyNewDailyQuest();
}

void IngameDailyQuestBadge::Register()
{
    if (ZUDailyQuestController* daily = engine::find_first<ZUDailyQuestController>())
        daily->NotifyNewDailyQuest();
}

void IngameDailyQuestBadge::Notify(int value)
{
    if (engine::Image* img = _imgBadge.get())
        img->set_color(value > 0 ? engine::Color::white() : engine::Color::clear());
}

// Chains to the base table, so inherited methods stay callable by name beside Register.
const engine::MethodTable* IngameDailyQuestBadge::method_table() const
{
    static const engine::MethodTable t(ZUValueReciever::method_table(), {{"Register", &IngameDailyQuestBadge::Register}});
    return &t;
}
