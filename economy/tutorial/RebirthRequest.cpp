/*
 * Gathers the rebirth's numbers and the save text and hands them to the server API in one call;
 * the result says only whether that call was made, not what the server answered.
 */
#include "economy/tutorial/RebirthRequest.h"

#include <string>

#include "collection/ZUDeckController.h"
#include "engine/Objects.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace RebirthRequest {

namespace {
constexpr int SHOP_COUNTER_MEDAL_BUFF = 6;
} // namespace

int MedalBuffPurchases() { return ZULocalUser::Instance().GetNumBuyShopItem(SHOP_COUNTER_MEDAL_BUFF); }

bool Send(int reward, bool isDouble)
{
    ZULocalUser& user = ZULocalUser::Instance();
    const int stage = user.GetCurrentFloor();
    // Must come before SaveUserData, so that the save text is made with this stage already stored.
    user.SetLastMaxStage(stage);
    const ZUDeckController* deck = engine::find_first<ZUDeckController>();
    // Without a deck controller both maxima go out as 0.
    const int maxReinforce = deck ? deck->GetMinionMaxReinforce() : 0;
    const int maxLev = deck ? deck->GetMinionMaxLev() : 0;
    bool ok = false;
    const std::string data = SAVELOAD_100::SaveUserData(ok, true);
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // A missing API ends with the same message as a failed save.
    if (!ok || !api) {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::FAIL_SAVE)));
        return false;
    }
    api->CallStartRebirth(stage, reward, isDouble, MedalBuffPurchases(), maxReinforce, maxLev, data);
    return true;
}

} // namespace RebirthRequest
