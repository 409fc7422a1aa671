#pragma once
// RebirthLevelIcon: the badge of the rebirth-stage level, "Lv.N". It follows
// key 15000 (+ its sub key), which the rebirth broadcasts when the level
// rises, and reads the level from the local user; a press opens the level
// popup (POPUP_LEV_REBIRTH).
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/ZUValueReciever.h"

class RebirthLevelIcon : public ZUValueReciever {
public:
    engine::Ref<engine::Text> _tLevRebirth;

    // The broadcast value is not used: the level is read again.
    void Notify(int value) override;
    // Bound to the badge's press.
    void OpenPopupBuffRebirth();

protected:
    void start() override;

private:
    void Refresh();

    engine::Ref<engine::Image> _imgIcon;
};
