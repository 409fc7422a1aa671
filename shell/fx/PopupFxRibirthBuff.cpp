/*
 * Reads the rebirth level from the local user, not from the popup's arguments, and derives each
 * line from it.
 */
#include "shell/fx/PopupFxRibirthBuff.h"

#include "data/Formula.h"
#include "engine/Text.h"
#include "state/ZULocalUser.h"

namespace {

// "- 4.8%" from a decrease in per mille.
std::string DecreaseLine(int32_t perMille)
{
    // Integer division splits off one decimal, so 50 gives "- 5.0%". The input must not be
    // negative, or both parts would carry a sign.
    return engine::text::format("- {0}.{1}%", perMille / 10, perMille % 10);
}

} // namespace

void PopupFxRibirthBuff::GoActive()
{
    const int lev = ZULocalUser::Instance().GetLevel_RebirthStage50();
    if (auto* t = _tLev.get())
        t->set_text(engine::text::format("{0} Lv.{1}", Localized("uiTitleBuffRebirth"), lev));
    if (auto* t = _tQuestRewardBuff.get())
        t->set_text(engine::text::format("+ {0}%", lev * 50));
    // Level 3 passes 15 here and 18 for the cost; the formula turns them into the decrease to
    // display.
    if (auto* t = _tQuestTimeBuff.get())
        t->set_text(DecreaseLine(Formula::ConvertDisplayDecreasePercent1000(lev * 5)));
    if (auto* t = _tQuestCostBuff.get())
        t->set_text(DecreaseLine(Formula::ConvertDisplayDecreasePercent1000(lev * 6)));
    Play("rebirth_buff");
}
