#pragma once
// The count and capacity of one list ("12 / 12(MAX)" at the last level),
// placed next to the deck, the minion inventory or the relic inventory. A
// level display of the local user for its sub token, set in the scene.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Text.h"
#include "state/LocalUserEnums.h"

class LocalLevelTicket : public engine::Component {
public:
    SUB_TOKEN _localLevel = SUB_TOKEN::NONE;
    engine::Ref<engine::Text> _txt;

    // Ignored until the battle controller exists.
    void NotifyChangeSubToken(int32_t level);
    // The text for a count, capacity and level of a sub token.
    static std::string CounterText(SUB_TOKEN subToken, int32_t count, int32_t capacity, int32_t level);
    // Items held now for the sub token; -1 when unknown.
    static int32_t CountOf(SUB_TOKEN subToken);

    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
    void start() override;
    void on_enable() override;

private:
    bool _isInit = false;
};
