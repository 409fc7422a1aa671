/*
 * Turns the rebirth-stage level into the popup's four texts. For is pure arithmetic and
 * formatting, and GoActive feeds it the player's level and writes the results, skipping any text
 * that is not set.
 */
#include "economy/tutorial/PopupLevRebirth.h"

#include <cstdint>

#include "data/Formula.h"
#include "engine/Text.h"
#include "state/ZULocalUser.h"

namespace {

std::string Decrease(int64_t effect)
{
    // Capped before narrowing, since a larger value would not survive the cast to 32 bits.
    const int32_t e = static_cast<int32_t>(std::min<int64_t>(effect, INT32_MAX));
    const int32_t d = Formula::ConvertDisplayDecreasePercent1000(e);
    // d counts tenths of a per cent: 47 becomes "- 4.7%".
    return engine::text::format("- {0}.{1}%", d / 10, d % 10);
}

} // namespace

PopupLevRebirth::Texts PopupLevRebirth::For(int level)
{
    const int64_t l = level;
    Texts t;
    t.lev = engine::text::format("Lv.{0}", level);
    t.gold = engine::text::format("+ {0}%", l * GOLD_PER_LEVEL);
    t.time = Decrease(l * TIME_PER_LEVEL);
    t.cost = Decrease(l * COST_PER_LEVEL);
    return t;
}

void PopupLevRebirth::GoActive()
{
    const Texts texts = For(ZULocalUser::Instance().GetLevel_RebirthStage50());
    const auto put = [](const engine::Ref<engine::Text>& ref, const std::string& s) {
        if (auto* t = ref.get())
            t->set_text(s);
    };
    put(_tLevRebirth, texts.lev);
    put(_tQuestGoldInc, texts.gold);
    put(_tQuestTimeDec, texts.time);
    put(_tQuestCostDec, texts.cost);
}
