#pragma once
// The count and capacity of one list ("12 / 12(MAX)" at the last level),
// placed next to the deck, the minion inventory or the relic inventory. A
// level display of the local user for its sub token, set in the scene.
#include <string>

#include "collection/screens/SubTokenDisplay.h"
#include "engine/Handle.h"
#include "engine/ui/Text.h"

class LocalLevelTicket : public SubTokenDisplay {
public:
    SUB_TOKEN _localLevel = SUB_TOKEN::NONE;
    engine::Ref<engine::Text> _txt;

    // Ignored until the battle controller exists.
    void NotifyChangeSubToken(int32_t level) override;
    // The text for a count, capacity and level of a sub token.
    static std::string CounterText(SUB_TOKEN subToken, int32_t count, int32_t capacity, int32_t level);
    // Items held now for the sub token; -1 when unknown.
    static int32_t CountOf(SUB_TOKEN subToken);

protected:
    SUB_TOKEN DisplayedSubToken() const override { return _localLevel; }
    void awake() override;
};
