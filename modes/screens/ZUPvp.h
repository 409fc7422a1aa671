#pragma once
// The PVP panel of the battle scene: the league view (ZUPvpMain) over the
// lower panels and the in-battle view (ZUPvpIngame) over the battle view.
// The PVP controller switches between them: the main view when the player
// enters the league or a PVP battle ends, the in-battle view when a battle
// starts.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "modes/screens/ZUPvpIngame.h"
#include "modes/screens/ZUPvpMain.h"

class ZUPvp : public engine::Component {
public:
    engine::Ref<ZUPvpMain> _pvpMain;
    engine::Ref<ZUPvpIngame> _pvpIngame;

    void ShowPvpMain();
    void ShowPvpMatch();
    void ShowPvpIngame();
    void ClosePvp();
    void RefreshInfo();
    void RefreshLeagueClose();

    const engine::MethodTable* method_table() const override;

private:
    void ShowViews(bool isMain, bool isIngame);
};
