/*
 * Shows one magic with its price and sends its release to the magic controller. Each GoActive
 * refills the widgets and binds the button to the current index; ClickRelease then checks the
 * diamonds, asks the controller and closes the popup.
 */
#include "weapons/screens/PopupMagicRelease.h"

#include "data/Defs.h"
#include "engine/App.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "state/ZULocalUser.h"
#include "weapons/ZUMagicController.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/screens/MagicTexts.h"

void PopupMagicRelease::GoActive()
{
    // The icon frame is made on the first show and kept; later shows only reset it.
    if (!_isStarted) {
        _iconMagic = FrameMagic::CreateIn(_panelIcon.get());
        _isStarted = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    const int index = param ? param->GetParamIndex() : 0;
    if (CenterTokenNumber* price = _tokenReleaseMagic.get())
        price->Reset(TOKEN::DIAMOND, Defs::COST_RELEASE_MAGIC);
    if (FrameMagic* frame = _iconMagic.get())
        frame->Reset(index, true);
    const ZUMagicController* magic = ZUMagicController::Find();
    // Levels count from 0 but are displayed from 1, so level 0 reads "Lv.1"; the description takes
    // the uncounted-up value.
    const int level = magic ? magic->GetMagicLevel(index) : 0;
    if (engine::Text* t = _tMagicName.get())
        t->set_text(engine::text::format("{0}  <color=#FF8E16FF>Lv.{1}</color>", MagicTexts::Name(index), level + 1));
    if (engine::Text* t = _tMagicDesc.get())
        t->set_text(ZUMagicDesc::GetLevelDesc(index, level));
    if (engine::Button* btn = _btnReleaseMagic.get()) {
        // The popup can be shown again for another magic; without the removal one click would also
        // release the magics of earlier shows.
        btn->on_click.remove_all();
        btn->on_click.add([this, index] { ClickRelease(index); }, this);
    }
}

void PopupMagicRelease::ClickRelease(int index)
{
    PopupManager* pm = PopupManager::Instance();
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_RELEASE_MAGIC)) {
        if (pm)
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::NOT_ENOUGH_DIA)));
        // Returns before the controller is asked, so nothing is released and the popup stays open.
        return;
    }
    if (ZUMagicController* magic = ZUMagicController::Find())
        magic->ReleaseMagicSlot(index);
    if (pm)
        pm->ClosePopupIfAlive(POPUP::MAGIC_RELEASE);
}
