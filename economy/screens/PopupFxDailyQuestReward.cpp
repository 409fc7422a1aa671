/*
 * Fills the reward lines from the popup's parameter, plays the effect and starts the timer that
 * closes the popup. The timer reaches DelayClosePopup by name through the method table. Without a
 * map as parameter the texts keep their contents, but the effect and the closing still run.
 */
#include "economy/screens/PopupFxDailyQuestReward.h"

#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "shell/POPUP.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/main/IQuestLink.h"

namespace {

// Looks a key up by walking the map; a missing key or a value that is not a map gives 0, which
// hides the gold and honor lines.
int Member(const engine::Value& dict, const char* key)
{
    if (dict.kind() != engine::Value::Kind::Map)
        return 0;
    for (const auto& [name, value] : dict.as_map())
        if (name == key)
            return value.as_int();
    return 0;
}

void Show(const engine::Ref<engine::Image>& image, bool show)
{
    if (engine::Image* i = image.get())
        i->game_object().set_active(show);
}

} // namespace

void PopupFxDailyQuestReward::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (param && param->GetParamObj().kind() == engine::Value::Kind::Map) {
        const engine::Value& dict = param->GetParamObj();
        if (engine::Text* t = _tDia.get())
            t->set_text(std::to_string(Member(dict, "dia")));
        const int gold = Member(dict, "gold");
        Show(_imgGold, gold > 0);
        if (gold > 0)
            if (IQuestLink* quests = engine::find_first<IQuestLink>(); quests && _tGold) {
                // Gold arrives as a multiple of the quest income per second: with 5 per second and
                // a multiple of 600, the line shows 3000.
                ZUDouble amount = quests->GetLastRewardsPer1Sec();
                amount.Multiple(gold);
                _tGold->set_text(amount.GetStringNum());
            }
        const int honor = Member(dict, "honor");
        Show(_imgHonor, honor > 0);
        if (honor > 0)
            if (engine::Text* t = _tHonor.get())
                t->set_text(std::to_string(honor));
    }
    Play("purchase");
    // Restarted at each show, so a second reward gets the full delay and is not cut short by the
    // first one's timer.
    RestartDelayClose(CLOSE_DELAY);
}

void PopupFxDailyQuestReward::DelayClosePopup()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::FX_DAILY_QUEST);
}

// The name here must match the one the delay timer calls, or the popup stays open.
const engine::MethodTable* PopupFxDailyQuestReward::method_table() const
{
    static const engine::MethodTable t(Component::method_table(),
                                       {{"DelayClosePopup", &PopupFxDailyQuestReward::DelayClosePopup}});
    return &t;
}
