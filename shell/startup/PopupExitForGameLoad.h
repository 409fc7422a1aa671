#pragma once
// POPUP_LOAD_COMPLETE ("UI/Popup/ExitForGameLoad"), shown after a save was
// loaded by transfer code or the language changed: the app quits after 2 s,
// or earlier by the back key, but not within 0.5 s of opening. It cannot be
// closed.
//
// Both clocks are real time, not game time: the countdown must not depend on
// the battle (whose clean-up clears the battle's named timers) nor stop while
// the game clock stands at 0.
#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "engine/Task.h"
#include "shell/IPopup.h"

class PopupExitForGameLoad : public engine::Component, public IPopup {
public:
    static constexpr float DELAY_KEY_PRESS = 0.5f;
    static constexpr double EXIT_SECONDS = 2.0;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // Quits the app.
    void Exit();

    const engine::MethodTable* method_table() const override;

    float elapsedTimeKey = 0.0f;

protected:
    void update() override;

private:
    engine::TaskHandle _exitTimer;
};
