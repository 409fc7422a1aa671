#pragma once
// The network-wait overlay (resource "UI/Popup/NetLoading"), shown by
// PopupManager while server requests are pending. Each time it appears it
// starts at level 0 (a spinner on a small dark backdrop, no text) and, while
// it stays, climbs to level 1 after 6 s, 2 after 18 s and 3 after 38 s, each
// with a longer message and a darker full-screen backdrop. The waits count
// real time, so speed buffs do not shorten them, and stand while the game
// clock is stopped; the spinner turns with game time.
#include <cstdint>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class PopupNetLoading : public engine::Component {
public:
    static constexpr int32_t MAX_LEVEL = 3;

    engine::Ref<engine::GameObject> _tr;
    engine::Ref<engine::Text> _txtWaiting;
    engine::Ref<engine::Image> _smallBG;
    engine::Ref<engine::Image> _BG;

    void ShowLevel(int32_t lev);
    int32_t GetLevel() const { return _levShow; }

    static engine::GameObject* Build(engine::GameObject* parent);

protected:
    void on_enable() override;
    void update() override;

private:
    int32_t _levShow = 0;
    float _elapsedTIme = 0.0f;
};
