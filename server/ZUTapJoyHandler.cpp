/*
 * Carries an offer-wall balance over into diamonds through a chain of callbacks. start connects
 * them and asks for the balance; OnBalance answers with a spend, and OnSpent credits what the
 * service confirms. Showing the wall is a separate path: ShowOfferWallTapJoy requests content, the
 * success callback shows it, and its dismissal asks for the balance again. _isSpending is set in
 * OnBalance and cleared by either outcome of the spend.
 */
#include "server/ZUTapJoyHandler.h"

#include <limits>

#include <spdlog/spdlog.h>

#include "engine/Handle.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonWithString.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

void ZUTapJoyHandler::start()
{
    if (!_wall)
        _wall = std::make_shared<platform::OfferWall>(ZULambdaAPI::Transport(),
                                                      [] { return ZULocalUser::Instance().GetUserId(); });
    // Subscribed before GetBalance below, so that the answer finds its callback in place.
    Subscribe();
    if (offerwallPlacement.empty())
        offerwallPlacement = PLACEMENT;
    // The default id is nobody's account: the service has no balance for it
    // (the next dismissal asks again).
    if (ZULocalUser::Instance().GetUserId() != ZULocalUser::DEFAULT_USER_ID)
        _wall->GetBalance();
}

void ZUTapJoyHandler::on_destroy()
{
    // The wall is shared and may outlive this component, so its callbacks are taken away here.
    if (_wall)
        _wall->ClearEvents();
}

void ZUTapJoyHandler::Subscribe()
{
    // The callbacks that need the component hold a handle instead of this and look it up on each
    // call; once the component is gone they leave it alone.
    engine::Ref<ZUTapJoyHandler> self = this;
    platform::OfferWallEvents events;
    events.requestSucceeded = [self](const std::string& placement, bool hasContent) {
        ZUTapJoyHandler* h = self.get();
        if (!h)
            return;
        if (!hasContent) {
            spdlog::debug("offer wall: no content for {}", placement);
            return;
        }
        if (placement != PLACEMENT)
            return;
        if (PopupManager* pm = PopupManager::Instance())
            pm->ClosePopupIfAlive(POPUP::WAITING);
        h->_wall->ShowContent(placement);
    };
    events.requestFailed = [](const std::string& placement, const std::string& error) {
        spdlog::debug("offer wall: request for {} failed: {}", placement, error);
    };
    events.contentShown = [](const std::string& placement) {
        spdlog::debug("offer wall: {} shown", placement);
        // The wall of this build holds no offers of its own; without a word
        // the button would seem to do nothing.
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommonWithString::TYPE::ONLY_CONFIRM),
                     engine::Value(ScreenParts::Localized(EMPTY_WALL_KEY)));
    };
    events.contentDismissed = [self](const std::string&) {
        if (ZUTapJoyHandler* h = self.get())
            h->_wall->GetBalance();
    };
    events.balance = [self](const std::string&, int64_t balance) {
        if (ZUTapJoyHandler* h = self.get())
            h->OnBalance(balance);
    };
    events.balanceFailed = [](const std::string& error) { spdlog::debug("offer wall: balance failed: {}", error); };
    events.spent = [self](const std::string&, int64_t spent, int64_t) {
        if (ZUTapJoyHandler* h = self.get())
            h->OnSpent(spent);
    };
    events.spendFailed = [self](const std::string& error) {
        spdlog::debug("offer wall: spending failed: {}", error);
        // Without this a failed spend would leave OnBalance ignoring later balances.
        if (ZUTapJoyHandler* h = self.get())
            h->_isSpending = false;
    };
    _wall->SetEvents(std::move(events));
}

void ZUTapJoyHandler::ShowOfferWallTapJoy()
{
    if (offerwallPlacement.empty() || !_wall)
        return;
    // The popup goes up before the request, so an answer that comes during the call finds it to
    // close.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::WAITING, 0, engine::Value(int32_t{0}));
    _wall->RequestContent(offerwallPlacement);
}

void ZUTapJoyHandler::OnBalance(int64_t balance)
{
    if (balance <= 0 || _isSpending)
        return;
    // A balance above the int range is spent in part: of 3000000000, 2147483647 goes now and the
    // rest is left for a later balance answer.
    _spendBalanceForTapJoy = static_cast<int>(std::min<int64_t>(balance, std::numeric_limits<int>::max()));
    // Set before Spend, since an answer within the call clears it; set afterwards, it would stay
    // true with nothing pending.
    _isSpending = true;
    _wall->Spend(_spendBalanceForTapJoy);
}

void ZUTapJoyHandler::OnSpent(int64_t spent)
{
    _isSpending = false;
    if (spent <= 0 || spent > std::numeric_limits<int>::max())
        return;
    const int amount = static_cast<int>(spent);
    ZULocalUser& user = ZULocalUser::Instance();
    user.AddToken(TOKEN::DIAMOND, ZUDouble(amount));
    user.AddDumDia(amount, engine::text::format(":tj{0}", amount));
    user.SaveMB();
}
