/*
 * Chooses how a shop redraw is paid for and who carries it out. A ticket is used directly;
 * otherwise a confirmation popup takes over and its callback finishes the work. In both cases the
 * server path only sends a request, while the local path redraws and spends here.
 */
#include "collection/ShopRefreshFlow.h"

#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"

void ShopRefreshFlow::Click(TOKEN ticketToken, int32_t diaPrice, const Hooks& hooks)
{
    ZULocalUser& user = ZULocalUser::Instance();
    if (user.IsFullToken(ticketToken, 1)) {
        if (user.GetIsSynchServer()) {
            hooks.request(0);
        } else {
            user.SpendToken(ticketToken, ZUDouble(1));
            hooks.refresh();
        }
        hooks.record(true);
        return;
    }
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // The callback runs after Click may have returned, so it copies the hooks and the price,
    // fetches the user again and checks the diamonds at that moment.
    pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(diaPrice),
             engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::DO_REFRESH_SHOP)), [hooks, diaPrice] {
                 ZULocalUser& u = ZULocalUser::Instance();
                 if (!u.IsFullToken(TOKEN::DIAMOND, diaPrice)) {
                     ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
                     return;
                 }
                 if (u.GetIsSynchServer()) {
                     // The diamond popup stays until the reply closes it.
                     hooks.request(diaPrice);
                 } else {
                     hooks.refresh();
                     u.SpendToken(TOKEN::DIAMOND, ZUDouble(diaPrice));
                     if (PopupManager* m = PopupManager::Instance())
                         m->CloseLastPopup();
                 }
                 hooks.record(false);
             });
}
