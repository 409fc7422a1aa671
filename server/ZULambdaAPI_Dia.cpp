// The dia machinery: the dia fields of every dia request, the adoption of the
// server's verdict, and the dia requests that belong to no screen.
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

#include "server/ZULambdaNotice.h"
#include "server/ZUReplyFields.h"
#include "shell/PopupManager.h"
#include "state/ZULocalUser.h"

namespace {
namespace js = engine::json;
constexpr int RESULT_OK = 1;
constexpr int RESULT_NOT_ENOUGH_DIA = 777;
} // namespace

void ZULambdaAPI::PreProcessForDia(Json& reqDict, int diaCost, int addDia) const
{
    const ZULocalUser& user = ZULocalUser::Instance();
    reqDict["did"] = GetDeviceId();
    reqDict["pre_check"] = 1;
    reqDict["use_dia"] = diaCost;
    reqDict["add_dia"] = addDia;
    reqDict["dia"] = user.GetToken(TOKEN::DIAMOND).GetInt1000ForSecure();
    reqDict["dum_dia"] = user.GetDumDia();
    reqDict["dia_trace"] = user.GetDiaTraceStr();
}

bool ZULambdaAPI::SynchDia(const Json& dict)
{
    ZULocalUser& user = ZULocalUser::Instance();
    const int result = js::get_int(dict, "result");
    // A count that is there but unusable (text, null, negative, too big) is
    // a broken reply: nothing of the balance changes.
    const bool hasDia = js::has(dict, "server_dia");
    const std::optional<int32_t> serverDia = ZUReplyFields::Int(dict, "server_dia");
    if (hasDia && !serverDia) {
        spdlog::warn("ZULambdaAPI: unusable \"server_dia\" in a dia reply; nothing changed");
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
        return false;
    }
    if (result == RESULT_OK) {
        if (serverDia) {
            user.AssignToken(TOKEN::DIAMOND, ZUDouble(*serverDia), true);
            user.ResetDumDia();
            // The reply names the device: debug level, redacted.
            spdlog::debug("dict {}", js::redact_json(dict.dump(-1, ' ', false, Json::error_handler_t::replace)));
        }
        return true;
    }
    if (result == RESULT_NOT_ENOUGH_DIA) {
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::NOT_ENOUGH_DIA);
        if (serverDia) {
            // The unconfirmed dia stay, to be sent again with the next request.
            user.AssignToken(TOKEN::DIAMOND, ZUDouble(ZUReplyFields::SaturatedSum(*serverDia, user.GetDumDia())), true);
            user.SaveMB();
        }
        return false;
    }
    ZULambdaNotice::ShowStrict(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
    return false;
}

void ZULambdaAPI::ChargedReplyWithoutKey(std::string_view method, std::string_view key)
{
    spdlog::error("ZULambdaAPI: \"{}\" charged without \"{}\"; nothing applied", method, key);
    ShowServerError();
}

bool ZULambdaAPI::CallAddDia(int addDia)
{
    Json req = NewRequest("add_dia");
    PreProcessForDia(req, 0, addDia);
    return QueueLambda(AWS_FUNC_START, req.dump());
}

bool ZULambdaAPI::CallAddTutorialDia(int addDia, int tutorialStep)
{
    Json req = NewRequest("add_dia");
    PreProcessForDia(req, 0, addDia);
    req["tuto"] = tutorialStep;
    return QueueLambda(AWS_FUNC_START, req.dump());
}

void ZULambdaAPI::ResponseAddDia(const Json& dict)
{
    // The grant itself arrives as "server_dia"; a refused one keeps its
    // error popup up.
    if (SynchDia(dict) && js::has(dict, "add_dia"))
        if (PopupManager* pm = PopupManager::Instance())
            pm->ClosePopupIfAlive(POPUP::COMMON_STRICT);
}
