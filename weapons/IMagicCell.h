#pragma once
// What the magic controller asks of a row of the magic list (CellMagic
// implements it, on a table cell's object).
#include <memory>

#include "weapons/ZUMagicData.h"

namespace engine {
class Button;
}

class IMagicCell {
public:
    virtual ~IMagicCell() = default;

    // Shows that record (kept shared, so the row follows its changes).
    virtual void Reset(std::shared_ptr<ZUMagicData> magicD) = 0;
    // Redraws from the record and the balances.
    virtual void ResetDisplay() = 0;
    // Plays the level-up effect.
    virtual void FxUpgrade() = 0;
    // The row's buttons; the controller binds them to ClickLeveUp and ClickOpen.
    virtual engine::Button* GetUpgradeButton() = 0;
    virtual engine::Button* GetOpenButton() = 0;
};
