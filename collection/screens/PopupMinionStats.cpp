/*
 * Fills a statistics popup for a minion kind from its index alone, with no owned minion involved.
 * Each opening rereads the argument and rewrites every text and icon; only the portrait frame is
 * kept between openings.
 */
#include "collection/screens/PopupMinionStats.h"

#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/ZUDataManager.h"
#include "shell/PanelParam.h"
#include "shell/main/ZUSpriteProvider.h"

void PopupMinionSpec::GoActive()
{
    // The frame is created on the first opening only; later ones reuse it, so portraits do not
    // pile up.
    if (!_isLoaded) {
        _frameMinion = FrameMinion::CreateIn(_imgItem.get());
        _isLoaded = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    const int32_t index = param ? param->GetParamIndex() : 0;
    MinionScreenKit::SetText(_tItemName, MinionScreenKit::Name(index));
    MinionScreenKit::SetText(_tItemDesc, MinionScreenKit::Description(index));
    if (FrameMinion* frame = _frameMinion.get())
        frame->Reset(index, 0, true);
    const SpecMinion spec = Formula::GetSpecOrigin(index, 0, 0);
    MinionScreenKit::SetText(_tAtk, spec.atkNum.GetStringNum());
    MinionScreenKit::SetText(_tHp, spec.hpNum.GetStringNum());
    MinionScreenKit::SetText(_tDefPhysic, spec.defPhysicNum.GetStringNum());
    MinionScreenKit::SetText(_tDefMagic, spec.defMagicNum.GetStringNum());
    const ZU_DB::MinionParam* row = MinionScreenKit::Param(index);
    // Sprite 1 marks a magic attack; sprite 0 serves physical attacks and an index with no row.
    if (const ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(_imgAtk.get(), icons->_iconSpec, row && row->IsMagicAtk() != 0 ? 1 : 0, "_iconSpec");
}
