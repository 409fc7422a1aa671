#include "collection/screens/PopupMinionRevChange.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionRevCandidates.h"
#include "collection/screens/RevScreens.h"
#include "engine/Objects.h"
#include "shell/PanelParam.h"

void PopupMinionRevChange::GoActive(PopupAction action)
{
    _action = std::move(action);
    if (!_isLoaded) {
        for (size_t i = 0; i < _imgs.size(); ++i)
            _frameMinions[i] = FrameMinion::CreateIn(_imgs[i].get());
        _isLoaded = true;
    }
    const PanelParam* param = game_object().get<PanelParam>();
    const int32_t a = param ? param->GetParamIndex() : 0;
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    const std::vector<uint32_t> ids = deck ? MinionRevCandidates::Of(*deck, a) : std::vector<uint32_t>{};
    engine::Ref<PopupMinionRevChange> self = this;
    RevScreens::DrawChoices<ZUDeckController>(_frameMinions, a, ids, [self] {
        const PopupMinionRevChange* me = self.get();
        return me ? me->_action : PopupAction{};
    });
}
