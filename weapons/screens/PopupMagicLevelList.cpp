/*
 * Fills the popup's header from the magic index it was opened with, then acts as data source for
 * the table of levels below it. GoActive stores the index first, because the table's later calls
 * to cell_for_row read it from the member.
 */
#include "weapons/screens/PopupMagicLevelList.h"

#include <spdlog/spdlog.h>

#include "data/Defs.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "shell/PanelParam.h"
#include "shell/main/ZUSpriteProvider.h"
#include "weapons/ZUMagicController.h"
#include "weapons/screens/CellMagicLevel.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/screens/MagicTexts.h"

void PopupMagicLevelList::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    _magicIndex = param ? param->GetParamIndex() : 0;
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find()) {
        ZUSpriteProvider::Apply(m_magicIcon.get(), icons->_iconMagic, _magicIndex, "_iconMagic");
        ZUSpriteProvider::Apply(_imgMagic.get(), icons->_iconMagic, _magicIndex, "_iconMagic");
    }
    const std::string name = MagicTexts::Name(_magicIndex);
    if (engine::Text* t = m_magicName.get())
        t->set_text(name);
    if (engine::Text* t = _tMaigicName.get())
        t->set_text(name);
    // Without a controller the description falls back to level 0.
    const ZUMagicController* magic = ZUMagicController::Find();
    if (engine::Text* t = _tLevDesc.get())
        t->set_text(ZUMagicDesc::GetLevelDesc(_magicIndex, magic ? magic->GetMagicLevel(_magicIndex) : 0));
    if (engine::TableView* table = m_tableView.get()) {
        // The source has to be in place before the reload, which asks it for the rows.
        table->set_data_source(this);
        table->reload();
    }
}

int PopupMagicLevelList::rows(engine::TableView&) { return Defs::MAX_MAGIC_LEVEL; }

float PopupMagicLevelList::row_height(engine::TableView&, int)
{
    // Follows the screen width: at 1080 pixels a row is about 152 high.
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* PopupMagicLevelList::cell_for_row(engine::TableView& table, int row)
{
    // The unchecked cast relies on this id being given to CellMagicLevel cells alone.
    auto* cell = static_cast<CellMagicLevel*>(table.dequeue(CellMagicLevel::REUSE_ID));
    if (!cell) {
        engine::GameObject* made = engine::app().resources().instantiate(CELL_RESOURCE);
        cell = made ? made->get<CellMagicLevel>() : nullptr;
        if (!cell)
            return nullptr;
        cell->set_reuse_id(CellMagicLevel::REUSE_ID);
    }
    // A reused cell still shows its former row and perhaps another magic, so new and reused cells
    // alike are filled here.
    cell->Reset(_magicIndex, row);
    return cell;
}

void PopupMagicLevelList::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::info("Row {} visibility changed to {}", row, visible);
}
