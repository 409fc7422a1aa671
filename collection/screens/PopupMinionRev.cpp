#include "collection/screens/PopupMinionRev.h"

#include <algorithm>

#include "collection/ZUDeckController.h"
#include "collection/screens/FrameMinion.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PanelParam.h"

namespace {

int32_t Price(int32_t index)
{
    const int32_t rank = std::clamp(MinionScreenKit::Rank(index), 0, Defs::MAX_RANK_MINION - 1);
    return Defs::COST_REVOLUTION[static_cast<size_t>(rank)];
}

} // namespace

void PopupMinionRev::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    _minionIndex = param ? param->GetParamIndex() : 0;
    if (!_isLoaded) {
        _frameFrom = FrameMinion::CreateIn(_imgIconFrom.get());
        _frameTo = FrameMinion::CreateIn(_imgIconTo.get());
        if (engine::Button* b = _btnRevolution.get()) {
            b->on_click.remove_all();
            b->on_click.add([this] { ClickRevolution(); }, this);
        }
        _isLoaded = true;
    }
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(_minionIndex);
    const int32_t result = row ? row->RevIndex() : -1;
    MinionScreenKit::SetText(_tNameFrom, MinionScreenKit::Name(_minionIndex));
    MinionScreenKit::SetText(_tNameTo, result >= 0 ? MinionScreenKit::Name(result) : std::string());
    if (FrameMinion* f = _frameFrom.get())
        f->Reset(_minionIndex, 0, true);
    if (FrameMinion* f = _frameTo.get()) {
        if (result >= 0)
            f->Reset(result, 0, true);
        else
            f->Hide();
    }
    MinionScreenKit::SetText(_revCost, engine::text::format("{0}", Price(_minionIndex)));
}

void PopupMinionRev::ClickRevolution()
{
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    if (!deck || !deck->HasFreePlace()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_MINION_SLOT);
        return;
    }
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallRevMinion(Price(_minionIndex), _minionIndex);
}
