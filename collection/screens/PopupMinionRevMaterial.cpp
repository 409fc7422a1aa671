#include "collection/screens/PopupMinionRevMaterial.h"

#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/ZUDataManager.h"
#include "shell/PanelParam.h"

namespace {

std::function<void()> OpenSpec(int32_t index)
{
    return [index] { MinionScreenKit::Show(POPUP::MINION_SPEC, 0, index); };
}

} // namespace

void PopupMinionRevMaterial::GoActive()
{
    if (!_isLoaded) {
        _frameRevTarget = FrameMinion::CreateIn(_imgFrameRevTarget.get());
        _frameRev = FrameMinion::CreateIn(_imgFrameRev.get());
        for (size_t i = 0; i < _imgFrameMaterials.size(); ++i)
            _frameMaterials[i] = FrameMinion::CreateIn(_imgFrameMaterials[i].get());
        _isLoaded = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    RefreshMaterialMinions(param ? param->GetParamIndex() : 0);
}

void PopupMinionRevMaterial::RefreshMaterialMinions(int32_t shopIndex)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const int32_t before = data.GetRevMinionBeforeIndex(shopIndex);
    if (before == -1)
        return;
    const ZU_DB::RevParam* row = data.GetRevolutionMinionInfo(before);
    if (!row) {
        for (const auto& frame : _frameMaterials)
            if (FrameMinion* f = frame.get())
                f->Hide();
        return;
    }
    const std::array<int32_t, MATERIALS> materials = {row->Material0(), row->Material1(), row->Material2(),
                                                      row->Material3(), row->Material4()};
    for (size_t i = 0; i < materials.size(); ++i) {
        FrameMinion* frame = _frameMaterials[i].get();
        if (!frame)
            continue;
        if (materials[i] == -1)
            frame->Hide();
        else
            frame->Reset(materials[i], 0, false, OpenSpec(materials[i]));
    }
    if (FrameMinion* f = _frameRevTarget.get())
        f->Reset(shopIndex, 0, true, OpenSpec(shopIndex));
    if (FrameMinion* f = _frameRev.get())
        f->Reset(before, 0, true, OpenSpec(before));
}
