/*
 * Lists and takes the caller's mails, and routes "add_dia" to its handler. TakeMsg splits the
 * joined ids, takes each mail through MailStore, adds up the dia and grants the sum through
 * PrepaidDia::Grant; a later "add_dia" goes to PrepaidDia::Confirm, which looks for the credit
 * that grant left. Listing and taking need only ACCOUNT access, while "add_dia" needs
 * ACCOUNT_ON_DEVICE.
 */
#include "backend/methods/MailMethods.h"

#include "backend/DiaCredits.h"
#include "backend/JsonFields.h"
#include "backend/MailStore.h"
#include "backend/MethodRegistry.h"
#include "backend/Replies.h"
#include "backend/methods/PrepaidDia.h"
#include "backend/methods/TutorialGifts.h"

#include <string>
#include <string_view>
#include <vector>

namespace backend {

namespace {
constexpr const char* REPLY_GET = "start_get_msg";
constexpr const char* REPLY_TAKE = "start_take_msg";

// The comma-joined ids, each piece kept as a value of its own (never SQL).
std::vector<std::string> SplitIds(std::string_view joined)
{
    std::vector<std::string> ids;
    size_t begin = 0;
    // The loop ends because begin moves past the last comma or the end. For "a,,b" it starts
    // pieces at 0, 2 and 3, keeps "a" and "b", then stops at 5, beyond the size of 4.
    while (begin <= joined.size() && ids.size() < MailMethods::MAX_TAKE_IDS) {
        size_t end = joined.find(',', begin);
        if (end == std::string_view::npos)
            end = joined.size();
        const std::string_view id = joined.substr(begin, end - begin);
        // Empty and overlong pieces are dropped silently and do not count toward MAX_TAKE_IDS.
        if (!id.empty() && id.size() <= MailStore::MAX_MSGID_BYTES)
            ids.emplace_back(id);
        begin = end + 1;
    }
    return ids;
}
} // namespace

void MailMethods::Register(MethodRegistry& registry)
{
    const std::string fn = MethodRegistry::START_NEW;
    registry.Add(fn, "get_msg", {REPLY_GET, MethodAccess::ACCOUNT, GetMsg});
    registry.Add(fn, "take_msg", {REPLY_TAKE, MethodAccess::ACCOUNT, TakeMsg});
    registry.Add(fn, "add_dia", {"add_dia", MethodAccess::ACCOUNT_ON_DEVICE, [](RequestContext& ctx) {
                                     // The mere presence of "tuto" picks the tutorial path,
                                     // whatever its value.
                                     if (JsonFields::Has(ctx.request, "tuto"))
                                         return TutorialGifts::Handle(ctx);
                                     // The order matters: Confirm uses the first source that holds
                                     // a credit of the claimed amount, so mail comes before the
                                     // others.
                                     return PrepaidDia::Confirm(ctx, "add_dia",
                                                                std::vector<std::string>{DiaCredits::SOURCE_MAIL,
                                                                                         DiaCredits::SOURCE_PVP_WIN,
                                                                                         DiaCredits::SOURCE_SHOP});
                                 }});
}

nlohmann::json MailMethods::GetMsg(RequestContext& ctx)
{
    const auto mails = MailStore(ctx.db, ctx.now).Untaken(ctx.account->uid);
    return {{"method", REPLY_GET}, {"result", 1}, {"msgs", MailStore::ListJson(mails)}};
}

nlohmann::json MailMethods::TakeMsg(RequestContext& ctx)
{
    const auto joined = JsonFields::Text(ctx.request, "msgids", MAX_MSGIDS_BYTES);
    if (!joined)
        return Replies::Refused(REPLY_TAKE, "bad_request");
    MailStore store(ctx.db, ctx.now);
    nlohmann::json taken = nlohmann::json::array();
    int64_t dia = 0;
    for (const auto& id : SplitIds(*joined)) {
        // An id that yields no mail is skipped, not treated as an error, so the reply lists just
        // the mails taken by this request.
        if (const auto mail = store.Take(ctx.account->uid, id)) {
            taken.push_back(mail->msgid);
            dia += mail->Dia();
        }
    }
    // One grant covers the whole batch: mails of 30 and 20 dia leave a single credit of 50. A sum
    // of 0 grants nothing, though the mails stay taken.
    PrepaidDia::Grant(ctx, DiaCredits::SOURCE_MAIL, dia);
    return {{"method", REPLY_TAKE}, {"result", 1}, {"del_msgid_list", taken}};
}

} // namespace backend
