// Start-up and account requests: "start_first", "start", "change_name", and
// the server's device-mismatch answer.
#include "server/ZULambdaAPI.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "data/SystemLanguage.h"
#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/Text.h"
#include "battle/ZUGameController.h"
#include "server/KWAnalytics.h"
#include "server/ZUMailController.h"
#include "server/ZUReplyDecoder.h"
#include "server/ZUReplyFields.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/main/IPvpLink.h"
#include "state/ZULocalUser.h"

namespace {

namespace js = engine::json;

// What the network notice says when the start-up request got no answer.
constexpr const char* NET_FAILURE_TEXT = "uiPopup14";

// The n-th dot-separated part of the app's version as an integer, 0 when
// there is none ("1.4.7": part 1 is 4).
int VersionPart(size_t n)
{
    const std::string& version = engine::app().application().version();
    size_t begin = 0;
    for (size_t i = 0; i < n; ++i) {
        begin = version.find('.', begin);
        if (begin == std::string::npos)
            return 0;
        ++begin;
    }
    int value = 0;
    std::from_chars(version.data() + begin, version.data() + version.size(), value);
    return value;
}

int64_t UtcSeconds() { return static_cast<int64_t>(std::floor(Formula::GetUnixTimeStampUTC())); }

engine::Value TextNote(const engine::ValueMap& extra)
{
    engine::ValueMap note{{"req", std::string("2")}};
    note.insert(note.end(), extra.begin(), extra.end());
    return engine::Value(std::move(note));
}

// What the start-up reply may change, read and checked as a whole first.
struct StartFields {
    struct Shop {
        int32_t tShopM, rtimeShopM, tShopR, rtimeShopR;
    };
    bool regist = false;
    std::string uid, nickname;
    std::optional<int32_t> serverDia;
    std::optional<int32_t> diffUtc;
    std::optional<Shop> shop;
};

// Nothing when a field the reply carries (or needs) is unusable.
std::optional<StartFields> ReadStartFields(const engine::json::Json& dict)
{
    StartFields f;
    auto fail = [](const char* field) {
        spdlog::warn("ZULambdaAPI: start-up reply with an unusable \"{}\"; nothing changed", field);
        return std::nullopt;
    };
    if (js::has(dict, "server_dia")) {
        f.serverDia = ZUReplyFields::Int(dict, "server_dia");
        if (!f.serverDia)
            return fail("server_dia");
    }
    if (js::has(dict, "diff_utc")) {
        f.diffUtc = ZUReplyFields::Int(dict, "diff_utc", std::numeric_limits<int32_t>::min());
        if (!f.diffUtc)
            return fail("diff_utc");
    }
    if (js::has(dict, "synch")) {
        StartFields::Shop shop{};
        const std::pair<const char*, int32_t*> fields[] = {{"t_shop_m", &shop.tShopM},
                                                           {"rtime_shop_m", &shop.rtimeShopM},
                                                           {"t_shop_r", &shop.tShopR},
                                                           {"rtime_shop_r", &shop.rtimeShopR}};
        for (const auto& [key, out] : fields) {
            const std::optional<int32_t> v = ZUReplyFields::Int(dict, key);
            if (!v)
                return fail(key);
            *out = *v;
        }
        f.shop = shop;
    }
    if (js::has(dict, "regist")) {
        f.regist = true;
        const std::optional<std::string> uid = ZUReplyFields::Text(dict, "uid");
        if (!uid)
            return fail("uid");
        const std::optional<std::string> nickname = ZUReplyFields::Text(dict, "nickname");
        if (!nickname)
            return fail("nickname");
        // A registration sets the dia: the count must be there.
        if (!f.serverDia)
            return fail("server_dia");
        f.uid = *uid;
        f.nickname = *nickname;
    }
    return f;
}

} // namespace

std::string ZULambdaAPI::GetDeviceId() const { return engine::app().application().device_id(); }

void ZULambdaAPI::CallStartFirst()
{
    // A save whose texts cannot be sent is set aside like a damaged one (the
    // player is told in the main scene) and the start goes on with what took
    // its place: the previous save or a new player, whose texts can be sent.
    for (int attempt = 0; attempt < 3; ++attempt) {
        ZULocalUser& user = ZULocalUser::Instance();
        Json req = Json::object();
        req["method"] = "start_first";
        req["utc"] = UtcSeconds();
        req["uid"] = user.GetUserId();
        req["platform"] = "android";
        req["did"] = GetDeviceId();
        if (user.GetPlaformId().empty())
            req["platform_id"] = nullptr;
        else
            req["platform_id"] = user.GetPlaformId();
        req["major_ver"] = VersionPart(1);
        req["minor_ver"] = VersionPart(2);
        const SystemLanguage language = SystemLanguageFromName(engine::app().application().system_language());
        req["nation"] = std::string(ZUDataManager::Instance().GetNationCode(language));
        std::string text;
        try {
            text = req.dump();
        } catch (const nlohmann::json::exception& e) {
            spdlog::error("ZULambdaAPI: the start request cannot be made from the save: {}", e.what());
            user.SetAsideStoredSave("the start request cannot be made from it");
            continue;
        }
        RequestLambaStart(AWS_FUNC_START, text);
        return;
    }
    // Not reached with a sound new player; the loader's time-out tells the player.
    spdlog::error("ZULambdaAPI: no start request could be made");
}

void ZULambdaAPI::OnStartFirstComplete(const platform::InvokeResult& result)
{
    --_countLoading;
    if (_countLoading < 0)
        _countLoading = 0;
    _isWaitingResponse = false;

    engine::ValueMap extra;
    if (!result.ok) {
        // No answer is a network problem, not an unknown one: the player gets
        // the network notice, the log the cause.
        spdlog::error("ZULambdaAPI: start-up request failed: {}", result.error);
        extra.push_back({"errorCode", std::string("1")});
        extra.push_back({"errorMsg", ZUDataManager::Instance().GetLocalizedString(NET_FAILURE_TEXT)});
    } else if (ZUReplyDecoder::Result decoded = ZUReplyDecoder::Decode(result.payload); !decoded.dict) {
        spdlog::error(" Exception: {} newRes :{}", decoded.error, js::redact_json(result.payload));
        extra.push_back({"errorCode", std::string("1")});
        extra.push_back({"errorMsg", decoded.error});
    } else if (const Json& dict = *decoded.dict; !js::has(dict, "result") || js::get_int(dict, "result") != 1) {
        extra.push_back({"errorCode", std::string("2")});
    } else if (const std::optional<StartFields> fields = ReadStartFields(dict); !fields) {
        // Checked before anything changes: a broken reply is a failed start.
        extra.push_back({"errorCode", std::string("2")});
    } else {
        ZULocalUser& user = ZULocalUser::Instance();
        if (fields->regist) {
            user.SetUserId(fields->uid);
            user.SetName(fields->nickname);
            user.SetIsSynchServer();
            user.SetDumDia(0);
            user.AssignToken(TOKEN::DIAMOND, ZUDouble(*fields->serverDia), false);
            user.SaveMB();
        }
        if (fields->diffUtc)
            ZULocalUser::SetDiffUTC(*fields->diffUtc);
        if (fields->shop) {
            const StartFields::Shop& shop = *fields->shop;
            user.SetShopInfos(shop.tShopM, shop.rtimeShopM, shop.tShopR, shop.rtimeShopR);
            user.SetIsSynchServer();
        }
        if (fields->serverDia) {
            if (js::has(dict, "reset_dum_dia"))
                user.SetDumDia(0);
            user.AssignToken(TOKEN::DIAMOND,
                             ZUDouble(ZUReplyFields::SaturatedSum(*fields->serverDia, user.GetDumDia())), false);
        }
        if (js::has(dict, "update_must") && js::get_bool(dict, "update_must"))
            extra.push_back({"update_must", std::string("1")});
        if (js::has(dict, "update_need") && js::get_bool(dict, "update_need"))
            extra.push_back({"update_need", std::string("1")});
    }
    NotifyRequest(ZU_REQUEST::START_FIRST, TextNote(extra));
    SendNextQueued();
}

bool ZULambdaAPI::CallStartStart()
{
    Json req = NewRequest("start");
    req["did"] = GetDeviceId();
    req["pre_check"] = 1;
    req["major_ver"] = VersionPart(1);
    req["minor_ver"] = VersionPart(2);
    req["platform"] = "android";
    return CallLambda(AWS_FUNC_START, req.dump());
}

bool ZULambdaAPI::CallStartChangeName(const std::string& nickname)
{
    Json req = NewRequest("change_name");
    req["nickname"] = nickname;
    return CallLambda(AWS_FUNC_START, req.dump());
}

void ZULambdaAPI::ResponseStartStart(const Json& dict)
{
    if (js::has(dict, "has_pvp_info") && js::get_bool(dict, "has_pvp_info")) {
        if (IPvpLink* pvp = IPvpLink::Find())
            pvp->ResponseBojoStart(js::get_int(dict, "ground"), js::get_int(dict, "rating"));
        if (!ZUGameController::IsNullInstance())
            ZUGameController::Instance()->ResetUserInfo();
    }
    FillMailbox(dict, true);
    if (ZUMailController* mail = ZUMailController::Find()) {
        mail->FlagLoadedMail();
        if (js::has(dict, "isRewardLeague") && js::get_bool(dict, "isRewardLeague"))
            mail->FlagNotifyNewMail();
    }
    ZULocalUser::Instance().SaveMB();
}

void ZULambdaAPI::ResponseChangeName(const Json& dict)
{
    int code = js::get_int(dict, "result");
    // A refused name leaves the current one: only an accepted name is stored,
    // and an acceptance without the name is a broken reply (code 0: the
    // screen's general error).
    if (code == 1) {
        if (const std::optional<std::string> nickname = ZUReplyFields::Text(dict, "nickname")) {
            ZULocalUser& user = ZULocalUser::Instance();
            user.SetName(*nickname);
            user.SaveMB();
            if (KWAnalytics* analytics = KWAnalytics::Instance())
                analytics->EventMakeNickName();
        } else {
            spdlog::warn("ZULambdaAPI: \"change_name\" accepted without a nickname; the name is kept");
            code = 0;
        }
    }
    NotifyRequest(ZU_REQUEST::CHANGE_NAME, engine::Value(engine::ValueMap{{"req", int32_t{3}}, {"code", code}}));
}

void ZULambdaAPI::ResponseNotMatchingDeviceId(const Json& dict)
{
    // The model is server text shown inside a label: no markup from it.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::NOT_MATCHING_DEVICE, 0, engine::Value(RichText::EscapeRichText(js::get_text(dict, "dmodel"))));
}
