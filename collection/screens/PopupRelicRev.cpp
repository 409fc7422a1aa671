/*
 * Supplies the relic side of the shared revolution confirmation: the result, the name, the price
 * and the press that sends the request. Nothing is changed locally here; the press only checks for
 * room and calls the server.
 */
#include "collection/screens/PopupRelicRev.h"

#include "collection/ZURelicController.h"
#include "collection/screens/RelicScreenKit.h"
#include "collection/screens/RelicTexts.h"
#include "data/ZUDataManager.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"

int32_t PopupRelicRev::ResultOf(int32_t index) const
{
    const ZU_DB::RevParam* row = ZUDataManager::Instance().GetRevolutionRelicInfo(index);
    // -1 stands for a relic that evolves into nothing.
    return row ? row->RevIndex() : -1;
}

std::string PopupRelicRev::NameOf(int32_t index) const { return RelicTexts::Name(index); }

int32_t PopupRelicRev::PriceOf(int32_t index) const { return RelicScreenKit::RevPrice(index); }

void PopupRelicRev::ClickRevolution()
{
    const ZURelicController* relics = RelicScreenKit::Relics();
    // A missing controller is treated like a full inventory, so no request leaves without a room
    // check.
    if (!relics || relics->IsFullInven()) {
        ZULambdaNotice::Show(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT);
        return;
    }
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallRevRelic(PriceOf(Index()), Index());
}
