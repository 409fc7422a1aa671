/*
 * Fills a row of the magic list from a ZUMagicData record and keeps it correct when the table
 * reuses the cell. Reset binds the record, sets the fixed captions and the info handler, and
 * leaves the rest to ResetDisplay, which can be called alone when the level or a balance has
 * changed. ResetDisplay shows either the upgrade or the open button and enables it only if the
 * step is allowed and the player holds the price.
 */
#include "weapons/screens/CellMagic.h"

#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/screens/MagicTexts.h"

namespace {

bool Holds(TOKEN token, int amount) { return ZULocalUser::Instance().IsFullToken(token, amount); }

void SetActive(const engine::Ref<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.get())
        b->game_object().set_active(on);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->set_text(value);
}

void SetColour(const engine::Ref<engine::Text>& text, engine::Color colour)
{
    if (engine::Text* t = text.get())
        t->set_color(colour);
}

} // namespace

void CellMagic::Reset(std::shared_ptr<ZUMagicData> magicD)
{
    // Done once per cell, since a reused cell keeps its buttons. It has to precede ResetDisplay,
    // which enables the buttons through these two references.
    if (!_isLoaded) {
        if (engine::Button* b = _btnUpgrade.get())
            _disBtnUpgrade = b->game_object().get<DisableButton>();
        if (engine::Button* b = _btnOpen.get())
            _disBtnOpen = b->game_object().get<DisableButton>();
        _isLoaded = true;
    }
    _magicData = std::move(magicD);
    SetText(_tuiOpen, MagicTexts::Localized("uiMagicOpen"));
    SetText(_tuiUpgrade, MagicTexts::Localized("uiUpgrade"));
    ResetDisplay();
    if (engine::Button* info = _btnInfo.get()) {
        // A reused cell would otherwise also open the lists of the rows it showed before. The
        // handler captures the index by value and so does not depend on _magicData later.
        info->on_click.remove_all();
        const int index = _magicData ? _magicData->_index : 0;
        info->on_click.add(
            [index] {
                if (PopupManager* pm = PopupManager::Instance())
                    pm->Show(POPUP::MAGIC_LEVEL_LIST, 0, engine::Value(int32_t{index}));
            },
            this);
    }
    HideFxUpgrade();
}

void CellMagic::ResetDisplay()
{
    if (!_magicData)
        return;
    const ZUMagicData& data = *_magicData;
    const int index = data._index;
    const bool opened = data._isOpened;
    if (FrameMagic* frame = _magicFrame.get())
        frame->Reset(index, opened);
    SetText(_tDesc, ZUMagicDesc::GetLevelDesc(index, data._level));
    if (engine::Button* info = _btnInfo.get())
        info->set_interactable(opened);

    const ZU_DB::MagicParam& row = ZUDataManager::Instance().GetMagicInfo(index);
    if (opened) {
        SetText(_tName, engine::text::format("{0} <color=#885A00FF>Lv.{1}</color>", MagicTexts::Name(index),
                                             data._level + 1));
        SetActive(_btnOpen, false);
        SetActive(_btnUpgrade, true);
        SetColour(_tName, MagicTexts::DARK);
        SetColour(_tDesc, MagicTexts::DARK);
        // Levels are 0-based, so MAX_MAGIC_LEVEL - 1 is the last and has no upgrade. The cost
        // grows evenly: with a CostStart of 10 and a CostUnit of 5, level 2 (shown as Lv.3) costs
        // 10 + 2 * 5 = 20.
        const bool belowMax = data._level + 1 < Defs::MAX_MAGIC_LEVEL;
        const int cost = row.CostStart() + data._level * row.CostUnit();
        SetText(_tCost, belowMax ? engine::text::format("{0}", cost) : MagicTexts::Localized("uiMax"));
        if (DisableButton* upgrade = _disBtnUpgrade.get())
            upgrade->Interactable(belowMax && Holds(TOKEN::HONOR, cost));
        return;
    }
    SetText(_tName, engine::text::format("{0}", MagicTexts::Name(index)));
    SetActive(_btnOpen, true);
    SetActive(_btnUpgrade, false);
    SetText(_tOpenCost, engine::text::format("{0}", row.OpenCost()));
    SetColour(_tName, MagicTexts::LIGHT);
    SetColour(_tDesc, MagicTexts::LIGHT);
    const ZUMagicController* magic = ZUMagicController::Find();
    // Magics open in index order. Index 0 has no predecessor; for later ones a missing controller
    // counts as a closed predecessor.
    const bool predecessorClosed = index >= 1 && !(magic && magic->IsOpened(index - 1));
    if (DisableButton* open = _disBtnOpen.get())
        open->Interactable(!predecessorClosed && Holds(TOKEN::DIAMOND, row.OpenCost()));
    // Replaces the level description written above, so it has to come after it.
    if (predecessorClosed)
        SetText(_tDesc, engine::text::format(MagicTexts::Localized("uiConditionMagicOpen"), MagicTexts::Name(index - 1)));
}

void CellMagic::FxUpgrade()
{
    // The effect object is inactive between plays, so it is switched on before the trigger is set.
    if (engine::Animator* fx = m_fxUpgrade.get()) {
        fx->game_object().set_active(true);
        fx->set_trigger("upgrade");
    }
}

void CellMagic::on_enable() { HideFxUpgrade(); }

void CellMagic::HideFxUpgrade()
{
    if (engine::Animator* fx = m_fxUpgrade.get())
        fx->game_object().set_active(false);
}
