// The mail requests: the mailbox fetch and the take.
#include "server/ZULambdaAPI.h"

#include <string>
#include <vector>

#include "server/ZUMailController.h"

namespace {
namespace js = engine::json;

// Fetches the mailbox and takes mails, then brings ZUMailController in line with the replies. A
// fetch reply replaces the held mail through FillMailbox, while a take reply passes the ids in
// "del_msgid_list", read by this helper, to CheckDelMail. Both handlers notify even without a
// controller, and set the loaded flag after that notification.
std::vector<std::string> TextList(const js::Json& dict, const char* key)
{
    std::vector<std::string> out;
    // An absent list is an empty one.
    const js::Json list = js::get_array(dict, key);
    for (const js::Json& item : list)
        if (item.is_string())
            out.push_back(item.get<std::string>());
    return out;
}
} // namespace

// The reply to "get_msg" is registered under another name, "start_get_msg".
bool ZULambdaAPI::CallStartGetMail() { return CallLambda(AWS_FUNC_START, NewRequest("get_msg").dump()); }

bool ZULambdaAPI::CallStartTakeMail(const std::vector<std::string>& msgids)
{
    std::string joined;
    for (size_t i = 0; i < msgids.size(); ++i) {
        // The comma goes before each id but the first: "a" and "b" give "a,b", and an empty list
        // gives "".
        if (i > 0)
            joined += ',';
        joined += msgids[i];
    }
    Json req = NewRequest("take_msg");
    req["msgids"] = joined;
    return CallLambda(AWS_FUNC_START, req.dump());
}

void ZULambdaAPI::FillMailbox(const Json& dict, bool textsMustBeTexts)
{
    ZUMailController* mail = ZUMailController::Find();
    if (!mail)
        return;
    // Clearing comes first, so a reply without "msgs" leaves an empty mailbox.
    mail->ClearMail();
    const Json msgs = js::get_array(dict, "msgs");
    // An item that FromReply cannot turn into a mail is skipped; the rest are still added.
    for (const Json& item : msgs)
        if (auto parsed = ZUMail::FromReply(item, textsMustBeTexts))
            mail->AddMail(std::move(*parsed));
}

void ZULambdaAPI::ResponseStartGetMail(const Json& dict)
{
    FillMailbox(dict, false);
    NotifyRequest(ZU_REQUEST::GET_MAIL, engine::Value(engine::ValueMap{{"req", int32_t{6}}}));
    if (ZUMailController* mail = ZUMailController::Find())
        mail->FlagLoadedMail();
}

void ZULambdaAPI::ResponseStartTakeMail(const Json& dict)
{
    ZUMailController* mail = ZUMailController::Find();
    if (mail)
        mail->CheckDelMail(TextList(dict, "del_msgid_list"));
    NotifyRequest(ZU_REQUEST::TAKE_MAIL, engine::Value(engine::ValueMap{{"req", int32_t{5}}}));
    if (mail)
        mail->FlagLoadedMail();
}
