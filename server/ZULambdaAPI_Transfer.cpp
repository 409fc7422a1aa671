// Save transfer and rebirth requests: "pre_save", "save", "load",
// "load_rebirth", "load_used" and "start_rebirth". The screens act on the
// notifications; overwriting the local save is the load popup's work.
//
// Codes and saves are bearer secrets: nothing here writes them to the log.
#include "server/ZULambdaAPI.h"

#include <optional>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Objects.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUReplyFields.h"
#include "shell/NamedCalls.h"
#include "shell/PopupManager.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace {

namespace js = engine::json;

constexpr int REBIRTH_DIA_COST = 500;

// A notification whose values are all texts, "req" first.
engine::Value TextNote(ZU_REQUEST req, engine::ValueMap extra = {})
{
    engine::ValueMap note{{"req", std::to_string(static_cast<int>(req))}};
    note.insert(note.end(), std::make_move_iterator(extra.begin()), std::make_move_iterator(extra.end()));
    return engine::Value(std::move(note));
}

// The transfer replies count any non-zero "result" as success.
bool TransferSucceeded(const engine::json::Json& dict) { return js::get_int(dict, "result") != 0; }

engine::ValueMap SaveFields(const engine::json::Json& dict)
{
    // The save and the code are texts; anything else reads as none.
    return {{"data", ZUReplyFields::Text(dict, "data").value_or("")},
            {"ver", js::get_text(dict, "ver")},
            {"code", ZUReplyFields::Text(dict, "code").value_or("")}};
}

} // namespace

bool ZULambdaAPI::CallPreSave()
{
    Json req = NewRequest("pre_save");
    PreProcessForDia(req, 0, 0);
    return CallLambda(AWS_FUNC_START, req.dump());
}

bool ZULambdaAPI::CallSave(const std::string& base64EncrypedData)
{
    Json req = NewRequest("save");
    req["data"] = base64EncrypedData;
    req["ver"] = SAVELOAD_100::VERSION_SAVEFILE;
    return CallLambda(AWS_FUNC_SAVELOAD, req.dump());
}

bool ZULambdaAPI::CallLoad(const std::string& code)
{
    // The code alone names the stored save: no "uid".
    Json req = Json::object();
    req["method"] = "load";
    req["code"] = code;
    req["did"] = GetDeviceId();
    req["pre_check"] = 1;
    req["dmodel"] = engine::app().application().model();
    return CallLambda(AWS_FUNC_SAVELOAD, req.dump());
}

bool ZULambdaAPI::CallLoadRebirth(const std::string& code)
{
    Json req = Json::object();
    req["method"] = "load_rebirth";
    req["code"] = code;
    return CallLambda(AWS_FUNC_SAVELOAD, req.dump());
}

bool ZULambdaAPI::CallLoadUsed(const std::string& code)
{
    Json req = Json::object();
    req["method"] = "load_used";
    req["code"] = code;
    return CallLambda(AWS_FUNC_SAVELOAD, req.dump());
}

void ZULambdaAPI::CallStartRebirth(int stage, int reward, bool isDouble, int levBuffMedal, int maxReinforce,
                                   int maxLev, const std::string& base64EncrypedData)
{
    Json req = NewRequest("start_rebirth");
    if (isDouble)
        PreProcessForDia(req, REBIRTH_DIA_COST, 0);
    req["stage"] = stage;
    req["reward"] = reward;
    req["isDouble"] = isDouble;
    req["levBuffMedal"] = levBuffMedal;
    req["maxReinforce"] = maxReinforce;
    req["maxLev"] = maxLev;
    req["data"] = base64EncrypedData;
    req["ver"] = SAVELOAD_100::VERSION_SAVEFILE;
    CallLambda(AWS_FUNC_START, req.dump());
}

void ZULambdaAPI::ResponsePreSave(const Json& dict)
{
    SynchDia(dict);
    if (js::has(dict, "pre_save"))
        NotifyRequest(ZU_REQUEST::PRE_SAVE, TextNote(ZU_REQUEST::PRE_SAVE));
}

void ZULambdaAPI::ResponseSave(const Json& dict)
{
    // A success without a code is no success: there is nothing to show.
    std::optional<std::string> code = ZUReplyFields::Text(dict, "code");
    if (TransferSucceeded(dict) && code) {
        ZULocalUser::Instance().SetTmpCode(*code);
        NotifyRequest(ZU_REQUEST::SAVE, TextNote(ZU_REQUEST::SAVE, {{"code", std::move(*code)}}));
        return;
    }
    const std::string error =
        !TransferSucceeded(dict) && js::get_text(dict, "errorCode") == "wrong_data" ? "1" : "-1";
    NotifyRequest(ZU_REQUEST::SAVE, TextNote(ZU_REQUEST::SAVE, {{"errorCode", error}}));
}

void ZULambdaAPI::ResponseLoad(const Json& dict)
{
    if (!TransferSucceeded(dict)) {
        const std::string reason = js::get_text(dict, "errorCode");
        const std::string error = reason == "not_exist_code" ? "1" : reason == "code_used" ? "2" : "-1";
        NotifyRequest(ZU_REQUEST::LOAD, TextNote(ZU_REQUEST::LOAD, {{"errorCode", error}}));
        return;
    }
    // A rebirth code: the popup switches to "load_rebirth"; any save in the
    // reply is not passed on.
    if (js::has(dict, "bfbca695")) {
        NotifyRequest(ZU_REQUEST::LOAD, TextNote(ZU_REQUEST::LOAD, {{"bfbca695", std::string("1")}}));
        return;
    }
    // The code is spent with "load_used" after the save is taken: without
    // it the save must not be taken either.
    if (!ZUReplyFields::Text(dict, "code")) {
        NotifyRequest(ZU_REQUEST::LOAD, TextNote(ZU_REQUEST::LOAD, {{"errorCode", std::string("-1")}}));
        return;
    }
    NotifyRequest(ZU_REQUEST::LOAD, TextNote(ZU_REQUEST::LOAD, SaveFields(dict)));
}

void ZULambdaAPI::ResponseLoadRebirth(const Json& dict)
{
    if (!TransferSucceeded(dict)) {
        const std::string error = js::get_text(dict, "errorCode") == "not_exist_code" ? "1" : "-1";
        NotifyRequest(ZU_REQUEST::LOAD, TextNote(ZU_REQUEST::LOAD, {{"errorCode", error}}));
        return;
    }
    engine::ValueMap fields = SaveFields(dict);
    fields.push_back({"is_rebirth_code", std::string("1")});
    NotifyRequest(ZU_REQUEST::LOAD, TextNote(ZU_REQUEST::LOAD, std::move(fields)));
}

void ZULambdaAPI::ResponseLoadUsed(const Json& dict)
{
    (void)dict;
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::LOAD_COMPLETE, 0, engine::Value(int32_t{0}));
}

void ZULambdaAPI::ResponseStartRebirth(const Json& dict)
{
    // The reward is checked before the dia are taken over: a broken reply
    // changes nothing and the rebirth does not run.
    const std::optional<int32_t> reward = ZUReplyFields::Int(dict, "reward");
    if (js::has(dict, "reward") && !reward) {
        spdlog::warn("ZULambdaAPI: unusable \"reward\" in the rebirth reply; nothing changed");
        ZULambdaNotice::ShowStrict(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
        return;
    }
    if (!SynchDia(dict))
        return;
    if (reward) {
        ZULocalUser& user = ZULocalUser::Instance();
        user.AddToken(TOKEN::MEDAL, ZUDouble(*reward));
        user.SetArchievement_totalMedal(ZUReplyFields::SaturatedSum(user.GetArchievement_totalMedal(), *reward));
        user.SetRebirthMedals_ForLogTemp(*reward);
    }
    // The battle controller runs the rebirth; one that nobody answers is
    // recorded as a missed send.
    NamedCalls::Send(NamedCalls::REBIRTH);
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::REBIRTH);
}
