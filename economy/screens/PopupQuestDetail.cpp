/*
 * Fills the quest detail popup once per show from the quest controller, the quest's parameters and
 * the user's quest buff level. Reward, time and upgrade price each get three texts: the value
 * without effects, the effect, and the result from the controller. Nothing is refreshed while the
 * popup is open, so a level gained meanwhile appears at the next GoActive.
 */
#include "economy/screens/PopupQuestDetail.h"

#include <spdlog/spdlog.h>

#include "collection/ZURelicController.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "economy/ZUQuestController.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "shell/PanelParam.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

const engine::Color kBuffGrey{0.474f, 0.474f, 0.474f, 1.0f};
const engine::Color kBuffActive{0.36f, 0.97f, 0.22f, 1.0f};

void Set(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->set_text(value);
}

std::string L(std::string_view key) { return ScreenParts::Localized(key); }

// The markup colours the value white while the localized label keeps the text's own colour.
std::string Base(std::string_view key, const std::string& value)
{
    return engine::text::format("{0} <color=#FFFFFFFF>{1}</color>", L(key), value);
}

// The shown reduction of a decrease effect, with its percent sign.
std::string Decrease(Defs::RELIC_EFFECT effect, int value)
{
    return ZURelicController::GetDisplayEffectValue(static_cast<int32_t>(effect), value) + "%";
}

} // namespace

void PopupQuestDetail::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    const ZUQuestController* quests = engine::find_first<ZUQuestController>();
    // A missing parameter, or one that is no integer, becomes -1; if the controller has no quest
    // for the index, the texts are left unchanged.
    const int index = param ? param->GetParamObj().as_int(-1) : -1;
    const QuestData* qd = quests ? quests->GetQuestData(index) : nullptr;
    if (!qd) {
        spdlog::warn("PopupQuestDetail: no quest {}", index);
        return;
    }
    const ZU_DB::QuestParam& prm = ZUDataManager::Instance().GetQuestInfo(index);
    const QuestEffects e = quests->GetEffects();
    const int level = qd->level;

    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find(); icons && _imgIcon)
        ZUSpriteProvider::Apply(_imgIcon.get(), icons->_iconQuests, index, "_iconQuests");
    // Indexes and levels count from 0 but are shown from 1: index 0 at level 0 reads as quest 1,
    // "Lv.1". The name key keeps the raw index, "q0".
    Set(_tTitle, engine::text::format("{0} {1}", L("uiQuest"), index + 1));
    Set(_tNameQuest, L("q" + std::to_string(index)));
    Set(_tLevQuest, engine::text::format("Lv.{0}", level + 1));

    // The last argument is the effect percentage. Passing 0 gives the plain reward, while
    // GetCurrReward below includes the current effects.
    Set(_tBaseReward, Base("questReward:", QuestPrices::Reward(prm, level, 0).GetStringNum()));
    Set(_tBuffReward, engine::text::format("+{0}%", e.gold));
    Set(_tReward, quests->GetCurrReward(prm, level).GetStringNum());

    Set(_tBaseTime, Base("questTime:", ZUFormatter::GetFormatedTimeHMS(prm.Time())));
    Set(_tBuffTime, "-" + Decrease(Defs::RELIC_EFFECT::QUEST_TIME_DECREASE, e.time));
    Set(_tTime, ZUFormatter::GetFormatedTimeHMS(quests->GetCurrTimeQuest(prm)));

    // Prices a single level from the present one, with the effect set to 0; the result line asks
    // for the same single step with effects.
    Set(_tBaseUpgrade, Base("questUpgrade:", QuestPrices::UpgradeCost(prm, level, 1, 0).GetStringNum()));
    Set(_tBuffUpgrade, "-" + Decrease(Defs::RELIC_EFFECT::QUEST_UPGRADE_COST_DECREASE, e.upgradeCost));
    Set(_tUpgrade, quests->GetCurrUpgradeCost(prm, level, 1).GetStringNum());

    Set(_tQuestBuffDesc, L("uiQuestBuffDesc"));
    engine::Text* buff = _tQuestBuff.get();
    if (!buff)
        return;
    // `h` is the highest quest index whose buff is unlocked. With h = 2, quests 0 to 2 show their
    // buff, quest 3 shows its unlock condition and quest 4 onwards says that the previous one must
    // come first.
    const int h = ZULocalUser::Instance().GetLevel_QuestBuff();
    if (index == h + 1) {
        buff->set_text(engine::text::format(L("uiQuestBuffOpenCondition"), prm.BuffOenCondition()));
        buff->set_color(kBuffGrey);
    } else if (index > h + 1) {
        buff->set_text(L("uiQuestBuffOpenConditionPrev"));
        buff->set_color(kBuffGrey);
    } else {
        const std::string name = L("re" + std::to_string(prm.BuffIndex()));
        const std::string value = ZURelicController::GetDisplayEffectValue(prm.BuffIndex(), prm.BuffValue());
        // The level is compared as displayed, from 1. If the buff needs level 25, a stored level
        // of 23 (shown as 24) is still grey and 24 (shown as 25) is active.
        if (level + 1 < prm.BuffLevActive()) {
            // The inner format fills the required level into the localized condition first; the
            // outer one then colours buff and condition separately.
            buff->set_text(engine::text::format(
                "<color=#757173FF>{0}: {1}%</color> <color=#AF864FFF>{2}</color>", name, value,
                engine::text::format(L("uiQuestBuffCondition"), prm.BuffLevActive())));
            buff->set_color(kBuffGrey);
        } else {
            buff->set_text(engine::text::format("<color=#5EF738FF>{0}: {1}%</color>", name, value));
            buff->set_color(kBuffActive);
        }
    }
}
