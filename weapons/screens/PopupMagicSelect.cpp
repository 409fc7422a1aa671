/*
 * Lets the player pick a magic for one slot. The first GoActive builds the choices and the sample
 * frame, and each show clears the selection and binds the confirm button to the slot.
 * SelectMagicIndex records a choice and fills the sample; ClickConfirm reads that record and
 * passes magic and slot to the controller.
 */
#include "weapons/screens/PopupMagicSelect.h"

#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/screens/MagicTexts.h"

void PopupMagicSelect::GoActive()
{
    if (!_isStarted) {
        const int count = ZUDataManager::Instance().GetMagicCount();
        for (int i = 0; i < count; ++i) {
            // Magic 4 is the last on the first panel, magic 5 the first on the second.
            engine::GameObject* panel = i < FIRST_PANEL_COUNT ? _panelMagics1.get() : _panelMagics2.get();
            engine::GameObject* made = engine::app().resources().instantiate(MagicButtonSelectable::RESOURCE, panel);
            MagicButtonSelectable* choice = made ? made->get<MagicButtonSelectable>() : nullptr;
            // A choice that can't be made is skipped, so a position in the list need not equal the
            // magic's index; later code asks GetIndex instead.
            if (!choice)
                continue;
            choice->Reset(this, i);
            _magicBtnSelection.emplace_back(choice);
        }
        _frameMagic = FrameMagic::CreateIn(_panelSample.get());
        ShowSample(false);
        _isStarted = true;
    }
    // Clears the choice of the previous show, which the confirm button would otherwise put on the
    // new slot.
    _selectedIndex = -1;
    const PanelParam* param = game_object().get<PanelParam>();
    const int slot = param ? param->GetParamIndex() : 0;
    // Choices are kept between shows, so each is reset to take up what has changed since, such as
    // magics put on a slot.
    for (const auto& ref : _magicBtnSelection)
        if (MagicButtonSelectable* choice = ref.get())
            choice->Reset(this, choice->GetIndex());
    if (engine::Button* btn = _btnSelectMagic.get()) {
        // Drops the handler of the previous show, which still holds that show's slot.
        btn->on_click.remove_all();
        btn->on_click.add([this, slot] { ClickConfirm(slot); }, this);
    }
    ShowSample(false);
}

void PopupMagicSelect::ClickConfirm(int slot)
{
    PopupManager* pm = PopupManager::Instance();
    // Index 0 is a valid magic, so only a negative value means no choice.
    if (_selectedIndex < 0) {
        if (pm)
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::NOT_SELECT_ANY_MAGIC)));
        return;
    }
    if (ZUMagicController* magic = ZUMagicController::Find())
        magic->SelectMagicSlot(_selectedIndex, slot);
    if (pm)
        pm->ClosePopupIfAlive(POPUP::MAGIC_SELECT);
}

void PopupMagicSelect::SelectMagicIndex(int index)
{
    // Walks all choices, so highlighting the new one also clears the old one.
    for (const auto& ref : _magicBtnSelection)
        if (MagicButtonSelectable* choice = ref.get())
            choice->ShowHighlight(choice->GetIndex() == index);
    _selectedIndex = index;
    ShowSample(true);
    if (FrameMagic* frame = _frameMagic.get())
        frame->Reset(index, true);
    const ZUMagicController* magic = ZUMagicController::Find();
    // Counted from 0 and shown plus one: level 2 reads as 3.
    const int level = magic ? magic->GetMagicLevel(index) : 0;
    if (engine::Text* t = _tNameSample.get())
        t->set_text(MagicTexts::Name(index));
    // "Lv.{0}" is looked up like any key and normally is its own text.
    if (engine::Text* t = _tLevSample.get())
        t->set_text(engine::text::format(MagicTexts::Localized("Lv.{0}"), level + 1));
    if (engine::Text* t = _tDescSample.get())
        t->set_text(ZUMagicDesc::GetLevelDesc(index, level));
}

void PopupMagicSelect::ShowSample(bool on)
{
    if (engine::GameObject* sample = _sampleGO.get())
        sample->set_active(on);
}
