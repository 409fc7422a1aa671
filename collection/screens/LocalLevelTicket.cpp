/*
 * Writes one list's count and capacity into a text. The base class delivers a level for the sub
 * token; the count then comes from the deck or relic controller in the scene, the capacity from
 * the local user. The level itself is not printed and only decides the "(MAX)" ending.
 */
#include "collection/screens/LocalLevelTicket.h"

#include "battle/ZUGameController.h"
#include "collection/ZUDeckController.h"
#include "collection/ZURelicController.h"
#include "data/SlotPrice.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "state/ZULocalUser.h"

void LocalLevelTicket::awake()
{
    // A text assigned in the scene wins over the one on this object.
    if (!_txt)
        _txt = game_object().get<engine::Text>();
    if (engine::Text* t = _txt.get())
        t->set_text("");
}

int32_t LocalLevelTicket::CountOf(SUB_TOKEN subToken)
{
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    switch (subToken) {
    case SUB_TOKEN::DECK_MINION: return deck ? deck->GetCountOnDeck() : -1;
    case SUB_TOKEN::INVEN_MINION: return deck ? deck->GetCountOnInven() : -1;
    case SUB_TOKEN::INVEN_RELIC: {
        const ZURelicController* relics = engine::find_first<ZURelicController>();
        return relics ? relics->GetCountOnInven() : -1;
    }
    default: return -1;
    }
}

std::string LocalLevelTicket::CounterText(SUB_TOKEN subToken, int32_t count, int32_t capacity, int32_t level)
{
    // With 3 items, 5 places and a level below the last, this gives "3 / 5".
    const bool last = SlotPrice::IsLastLevel(static_cast<int32_t>(subToken), level);
    return engine::text::format(last ? "{0} / {1}(MAX)" : "{0} / {1}", count, capacity);
}

void LocalLevelTicket::NotifyChangeSubToken(int32_t level)
{
    if (ZUGameController::IsNullInstance())
        return;
    const int32_t capacity = ZULocalUser::Instance().GetSize(_localLevel);
    if (engine::Text* t = _txt.get())
        t->set_text(CounterText(_localLevel, CountOf(_localLevel), capacity, level));
}
