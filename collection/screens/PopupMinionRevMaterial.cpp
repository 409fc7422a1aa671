#include "collection/screens/PopupMinionRevMaterial.h"

#include "collection/screens/FrameMinion.h"
#include "collection/screens/RevScreens.h"
#include "data/ZUDataManager.h"
#include "shell/PanelParam.h"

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
    RevScreens::DrawRecipe(_frameRevTarget.get(), _frameRev.get(), _frameMaterials, shopIndex, before,
                           data.GetRevolutionMinionInfo(before), POPUP::MINION_SPEC);
}
