#include "collection/screens/PopupRelicRev.h"

#include "collection/ZURelicController.h"
#include "collection/screens/FrameRelic.h"
#include "collection/screens/MinionScreenKit.h"
#include "collection/screens/RelicScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "data/ZUDataManager.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PanelParam.h"

void PopupRelicRev::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    _rIndex = param ? param->GetParamIndex() : 0;
    if (!_isLoaded) {
        _frameFrom = FrameRelic::CreateIn(_imgIconFrom.get());
        _frameTo = FrameRelic::CreateIn(_imgIconTo.get());
        if (engine::Button* b = _btnRevolution.get()) {
            b->on_click.remove_all();
            b->on_click.add([this] { ClickRevolution(); }, this);
        }
        _isLoaded = true;
    }
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionRelicInfo(_rIndex);
    const int32_t to = row ? row->RevIndex() : -1;
    MinionScreenKit::SetText(_tNameFrom, RelicTexts::Name(_rIndex));
    MinionScreenKit::SetText(_tNameTo, to >= 0 ? RelicTexts::Name(to) : std::string());
    if (FrameRelic* f = _frameFrom.get())
        f->Reset(_rIndex, 0, true);
    if (FrameRelic* f = _frameTo.get()) {
        if (to >= 0)
            f->Reset(to, 0, true);
        else
            f->Hide();
    }
    MinionScreenKit::SetText(_revCost, engine::text::format("{0}", RelicScreenKit::RevPrice(_rIndex)));
}

void PopupRelicRev::ClickRevolution()
{
    const ZURelicController* relics = RelicScreenKit::Relics();
    if (!relics || relics->IsFullInven()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT);
        return;
    }
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallRevRelic(RelicScreenKit::RevPrice(_rIndex), _rIndex);
}
