#pragma once
// Answers the main scene's named calls to the battle controller's object
// (NamedCalls::MAIN_SCENE_CALLS) until ZUGameController exists; the battle
// controller replaces it in RegisterBattle. "ResetUserInfo" redraws the user
// header as the battle controller will; "Rebirth" has no battle to restart
// yet, so it is logged as an error (never dropped silently) and counted.
#include "engine/Component.h"
#include "engine/MethodTable.h"

class ZUGameControllerStandIn : public engine::Component {
public:
    void ResetUserInfo();
    void Rebirth();

    int RebirthCount() const { return _rebirths; }

    const engine::MethodTable* method_table() const override;

private:
    int _rebirths = 0;
};
