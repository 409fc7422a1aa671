/*
 * Keeps the mailbox in a vector and reports its untaken count through the value change hub.
 * FlagLoadedMail belongs after the mails have been added, since it broadcasts the count as it
 * stands at that moment. Taken mails stay in the list with _isDeleted set, so counting and paying
 * both skip them.
 */
#include "server/ZUMailController.h"

#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/Time.h"
#include "server/ZULambdaAPI.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"

namespace {
void Broadcast(int value)
{
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Detect_Value_Int(ValueChangeKeys::MAIL_COUNT, value);
}
} // namespace

ZUMailController* ZUMailController::Find() { return engine::find_first<ZUMailController>(); }

void ZUMailController::Init() { _mails.clear(); }

void ZUMailController::start()
{
    // The component is passed beside the callback as its owner, because the lambda itself holds a
    // bare this.
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->RegistRefresher(VALUE_CHANGE_CATEGORY::MAIL, [this] { NotifyMailNum(); }, engine::Ref<engine::Object>(this));
}

void ZUMailController::ClearMail() { _mails.clear(); }

void ZUMailController::AddMail(ZUMail mail) { _mails.push_back(std::move(mail)); }

void ZUMailController::FlagLoadedMail()
{
    _isLoadedMail = true;
    _loadedAt = engine::app().time().unscaled_time();
    NotifyMailNum();
}

bool ZUMailController::IsStaleMail() const
{
    // The limit is exclusive: a list loaded at 100.0 is still fresh at 160.0 and stale just after.
    return !_isLoadedMail || engine::app().time().unscaled_time() - _loadedAt > MAIL_STALE_SECONDS;
}

void ZUMailController::FlagNotifyNewMail()
{
    // Clearing the flag makes IsStaleMail true at once, whatever _loadedAt holds.
    _isLoadedMail = false;
    Broadcast(1);
}

int ZUMailController::CountUntaken() const
{
    int count = 0;
    for (const ZUMail& mail : _mails)
        if (!mail._isDeleted)
            ++count;
    return count;
}

void ZUMailController::NotifyMailNum() { Broadcast(CountUntaken()); }

void ZUMailController::CheckDelMail(const std::vector<std::string>& msgsList)
{
    ZULocalUser& user = ZULocalUser::Instance();
    int64_t dia = 0;
    // A reward of no currency, or of nothing or less, gives nothing: the
    // server's values are not trusted to take currency away.
    auto pay = [&](TOKEN token, int value) {
        if (token == TOKEN::NONE || value <= 0)
            return;
        if (token == TOKEN::DIAMOND)
            dia += value;
        else if (static_cast<int>(token) >= 0 && token < TOKEN::MAX)
            user.AddToken(token, ZUDouble(value));
    };
    for (const std::string& id : msgsList) {
        for (ZUMail& mail : _mails) {
            if (mail._isDeleted || mail._mailId != id)
                continue;
            // Marked before paying, so an id listed twice finds the mail already taken and pays
            // once.
            mail._isDeleted = true;
            pay(mail._tokenReward0, mail._valReward0);
            pay(mail._tokenReward1, mail._valReward1);
        }
    }
    // Diamonds are summed in 64 bits over the whole reply: rewards of 100 and 50 become a single
    // call with 150.
    if (dia > 0)
        if (ZULambdaAPI* api = ZULambdaAPI::Instance())
            api->CallAddDia(static_cast<int>(std::min<int64_t>(dia, INT32_MAX)));
}
