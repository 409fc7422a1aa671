#include "collection/screens/PopupRelicRevChange.h"

#include "collection/ZURelicController.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/RelicScreenKit.h"
#include "shell/PanelParam.h"

void PopupRelicRevChange::GoActive(PopupAction action)
{
    _action = std::move(action);
    if (!_isLoaded) {
        for (size_t i = 0; i < _imgs.size(); ++i)
            _frameRelics[i] = FrameRelic::CreateIn(_imgs[i].get());
        _isLoaded = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    const int32_t m = param ? param->GetParamIndex() : 0;
    ZURelicController* relics = RelicScreenKit::Relics();
    const std::vector<uint32_t> ids = relics ? relics->GetIdsFromIndex(m) : std::vector<uint32_t>{};
    engine::Ref<PopupRelicRevChange> self = this;
    RevScreens::DrawChoices<ZURelicController>(_frameRelics, m, ids, [self] {
        const PopupRelicRevChange* me = self.get();
        return me ? me->_action : PopupAction{};
    });
}
