#include "collection/screens/PopupRelicRevMaterial.h"

#include "collection/screens/FrameRelic.h"
#include "data/ZUDataManager.h"
#include "shell/PanelParam.h"

void PopupRelicRevMaterial::GoActive()
{
    if (!_isLoaded) {
        _frameRevTarget = FrameRelic::CreateIn(_imgFrameRevTarget.get());
        _frameRev = FrameRelic::CreateIn(_imgFrameRev.get());
        for (size_t i = 0; i < _imgFrameMaterials.size(); ++i)
            _frameMaterials[i] = FrameRelic::CreateIn(_imgFrameMaterials[i].get());
        _isLoaded = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    RefreshMaterialRelics(param ? param->GetParamIndex() : 0);
}

void PopupRelicRevMaterial::RefreshMaterialRelics(int32_t index)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    const int32_t before = data.GetRevBeforeIndex(index);
    if (before == -1)
        return;
    RevScreens::DrawRecipe(_frameRevTarget.get(), _frameRev.get(), _frameMaterials, index, before,
                           data.GetRevolutionRelicInfo(before), POPUP::RELIC_SPEC);
}
