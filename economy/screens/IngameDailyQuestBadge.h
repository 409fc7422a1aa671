#pragma once
// The daily-quest badge on the battle screen's daily-quest button: lit
// (white) while the daily quest controller broadcasts 1 under key 16000,
// transparent otherwise. It registers at its start and asks for the current
// state once the battle controller is set up; Register (called by name on
// the objects tagged "IngameDailyQuestBadge") asks again.
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Image.h"
#include "shell/ZUValueReciever.h"

class IngameDailyQuestBadge : public ZUValueReciever {
public:
    static constexpr const char* TAG = "IngameDailyQuestBadge";

    engine::Ref<engine::Image> _imgBadge;

    void Register();
    void Notify(int value) override;

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;
};
