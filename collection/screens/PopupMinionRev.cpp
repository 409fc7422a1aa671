/*
 * Supplies the minion side of the revolution confirmation: result, name, price and the request
 * itself. ClickRevolution tests for a free place before it sends anything.
 */
#include "collection/screens/PopupMinionRev.h"

#include <algorithm>

#include "collection/ZUDeckController.h"
#include "collection/screens/MinionScreenKit.h"
#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"

// -1 when the minion has no revolution row.
int32_t PopupMinionRev::ResultOf(int32_t index) const
{
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionMinionInfo(index);
    return row ? row->RevIndex() : -1;
}

std::string PopupMinionRev::NameOf(int32_t index) const { return MinionScreenKit::Name(index); }

int32_t PopupMinionRev::PriceOf(int32_t index) const
{
    // The clamp keeps the lookup inside the cost table: a negative rank reads the first entry, one
    // at or above MAX_RANK_MINION the last.
    const int32_t rank = std::clamp(MinionScreenKit::Rank(index), 0, Defs::MAX_RANK_MINION - 1);
    return Defs::COST_REVOLUTION[static_cast<size_t>(rank)];
}

void PopupMinionRev::ClickRevolution()
{
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    // A missing deck controller is treated like a full one: the notice appears and no request goes
    // out.
    if (!deck || !deck->HasFreePlace()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_MINION_SLOT);
        return;
    }
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallRevMinion(PriceOf(Index()), Index());
}
