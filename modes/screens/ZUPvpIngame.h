#pragma once
// The in-battle view of a PVP battle over the battle view: the opponent's
// minions (up to 12) with an HP bar each, its relics (up to 10), its three
// spell buttons and an exit button that asks first and then loses the
// battle. Each bar follows key 4100 + its position, on which the opponent's
// minion in that position broadcasts its HP in thousandths. Frames and
// receivers are made on the first show and reused.
#include <array>
#include <vector>

#include "collection/screens/FrameMinion.h"
#include "collection/screens/FrameRelic.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "shell/receivers/HpReciever.h"

class ZUPvpIngame : public engine::Component {
public:
    static constexpr int NUM_MINIONS = 12;
    static constexpr int NUM_RELICS = 10;

    engine::Ref<engine::GameObject> _panelMagics;
    engine::Ref<engine::Button> _btnExit;
    // Kept in front of the view.
    engine::Ref<engine::GameObject> _loadingPvp;
    std::vector<engine::Ref<engine::GameObject>> _imgEnemyMinions;
    std::vector<engine::Ref<engine::GameObject>> _imgEnemyRelics;
    std::vector<engine::Ref<engine::Slider>> _hpBarEnemy;

    void Show(bool isShow);
    // Unregisters the bars of the opponent's minions.
    void ClearIngmaeReceiver();
    void ClickExit();

    bool IsLoaded() const { return _isLoaded; }

protected:
    void on_enable() override;

private:
    void LoadOnce();

    std::vector<engine::Ref<FrameMinion>> _frameEnemyMinions;
    std::vector<engine::Ref<FrameRelic>> _frameEnemyRelics;
    std::vector<engine::Ref<HpReciever>> _hpRecievers;
    bool _isLoaded = false;
};
