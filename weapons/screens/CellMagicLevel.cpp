/*
 * Fills a row of the level list, coloured by the progress the magic controller reports.
 */
#include "weapons/screens/CellMagicLevel.h"

#include "engine/Text.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/screens/MagicTexts.h"

void CellMagicLevel::Reset(int magicIndex, int lev)
{
    const ZUMagicController* magic = ZUMagicController::Find();
    // Both levels are 0-based: at level 2 the rows Lv.1 to Lv.3 are dark. Without a controller
    // each row is light.
    const bool reached = magic && magic->IsOpened(magicIndex) && lev <= magic->GetMagicLevel(magicIndex);
    const engine::Color colour = reached ? MagicTexts::DARK : MagicTexts::LIGHT;
    if (engine::Text* t = _tLev.get()) {
        t->set_text(engine::text::format("Lv.{0}", lev + 1));
        t->set_color(colour);
    }
    if (engine::Text* t = _tDesc.get()) {
        t->set_text(ZUMagicDesc::GetLevelDesc(magicIndex, lev));
        t->set_color(colour);
    }
}
