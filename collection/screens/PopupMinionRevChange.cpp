#include "collection/screens/PopupMinionRevChange.h"

#include "collection/ZUDeckController.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionRevCandidates.h"
#include "engine/Objects.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"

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
    for (size_t i = 0; i < _frameMinions.size(); ++i) {
        FrameMinion* frame = _frameMinions[i].get();
        if (!frame)
            continue;
        const ZUMinionData* md = i < ids.size() && deck ? deck->GetData(ids[i]) : nullptr;
        if (!md) {
            frame->Hide();
            continue;
        }
        const uint32_t id = ids[i];
        frame->Reset(a, md->_reinforce, true, [self, a, id] {
            if (ZUDeckController* d = engine::find_first<ZUDeckController>()) {
                d->ChangeRevMaterial(a, id);
                d->CalcRevMedals();
            }
            // Kept before the close: the popup may be reused by the action.
            PopupMinionRevChange* me = self.get();
            PopupAction done = me ? me->_action : PopupAction{};
            if (PopupManager* pm = PopupManager::Instance())
                pm->CloseLastPopup();
            if (done)
                done();
        });
    }
}
