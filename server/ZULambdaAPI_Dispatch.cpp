// The client's own entries of the reply table. Every other subsystem
// registers the replies it owns from its Register... function; a reply whose
// method nobody registered takes the dispatcher's "not in the table" path:
// ERROR notification and message 47.
#include "server/ZULambdaAPI.h"

namespace {

using Member = void (ZULambdaAPI::*)(const ZULambdaAPI::Json& dict);

ZUReplyRegistry::Handler Call(Member member)
{
    return [member](ZULambdaAPI& api, const ZULambdaAPI::Json& dict) { (api.*member)(dict); };
}

} // namespace

void ZULambdaAPI::RegisterReplies(ZUReplyRegistry& replies)
{
    // Start-up and account.
    replies.Add("not_matching_did", Call(&ZULambdaAPI::ResponseNotMatchingDeviceId));
    replies.Add("change_name", Call(&ZULambdaAPI::ResponseChangeName));
    replies.Add("startstart", Call(&ZULambdaAPI::ResponseStartStart));
    // Dia.
    replies.Add("add_dia", Call(&ZULambdaAPI::ResponseAddDia));
    // Magic.
    replies.Add("open_magic", Call(&ZULambdaAPI::ResponseOpenMagic));
    replies.Add("unlock_magic_slot", Call(&ZULambdaAPI::ResponseUnlockMagicSlot));
    replies.Add("release_magic_slot", Call(&ZULambdaAPI::ResponseReleaseMagicSlot));
    // Mail and coupons.
    replies.Add("start_get_msg", Call(&ZULambdaAPI::ResponseStartGetMail));
    replies.Add("start_take_msg", Call(&ZULambdaAPI::ResponseStartTakeMail));
    replies.Add("coupon_use", Call(&ZULambdaAPI::ResponseCouponUse));
    replies.Add("coupon_dia", Call(&ZULambdaAPI::ResponseCouponDia));
    // Save transfer and rebirth.
    replies.Add("pre_save", Call(&ZULambdaAPI::ResponsePreSave));
    replies.Add("save", Call(&ZULambdaAPI::ResponseSave));
    replies.Add("load", Call(&ZULambdaAPI::ResponseLoad));
    replies.Add("load_rebirth", Call(&ZULambdaAPI::ResponseLoadRebirth));
    replies.Add("load_used", Call(&ZULambdaAPI::ResponseLoadUsed));
    replies.Add("start_rebirth", Call(&ZULambdaAPI::ResponseStartRebirth));
    // PVP; two reply names differ from their requests'.
    replies.Add("pvp_enter", Call(&ZULambdaAPI::ResponsePvpEnter));
    replies.Add("pvp_match", Call(&ZULambdaAPI::ResponsePvpMatch));
    replies.Add("pvp_start", Call(&ZULambdaAPI::ResponsePvpStart));
    replies.Add("pvp_end", Call(&ZULambdaAPI::ResponsePvpEnd));
    replies.Add("pvp_get_result_list", Call(&ZULambdaAPI::ResponsePvpGetRecords));
    replies.Add("pvp_get_ranking_list", Call(&ZULambdaAPI::ResponsePvpGetRankings));
    replies.Add("get_top_100", Call(&ZULambdaAPI::ResponsePvpGetTop100));
    replies.Add("get_old_top_100", Call(&ZULambdaAPI::ResponsePvpGetOldTop100));
    replies.Add("make_full_ticket", Call(&ZULambdaAPI::ResponsePvpMakeFullTicket));
}
