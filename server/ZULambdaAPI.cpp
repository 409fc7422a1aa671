/*
 * Sends requests to the backend one counted request at a time and routes each reply to its
 * handler. SendCounted raises the busy flag and the loading count, and OnCountedComplete releases
 * them, reads the reply or reports the failure, and then starts the next queued request. Replies
 * pass from ResponsePayload, which decodes them, to ResponseDict, which sorts out maintenance,
 * bans, registered methods and errors. Transport and settings belong to the App, while the flag,
 * count, queue and notification lists belong to the component.
 */
#include "server/ZULambdaAPI.h"

#include <algorithm>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "server/ZUBackendConnection.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUReplyDecoder.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/main/IPvpLink.h"
#include "state/ZULocalUser.h"

engine::Ref<ZULambdaAPI> ZULambdaAPI::instance;

namespace {

// Per App, so a test's transport never outlives its App.
struct ZULambdaAppState {
    std::shared_ptr<platform::CloudTransport> transport;
    ZULambdaSettings settings;
};

ZULambdaAppState& AppState() { return engine::app().service<ZULambdaAppState>(); }

size_t At(ZU_REQUEST req) { return static_cast<size_t>(req); }

// Guards the index into _recieverReq: negative numbers and ZU_REQUEST::MAX itself are refused,
// since the array has exactly MAX entries.
bool ValidRequest(ZU_REQUEST req)
{
    const auto n = static_cast<int32_t>(req);
    return n >= 0 && n < ZULambdaAPI::NUM_REQUESTS;
}

} // namespace

// ---- Instance and configuration ---------------------------------------------

ZULambdaAPI* ZULambdaAPI::Instance()
{
    if (ZULambdaAPI* api = instance.get())
        return api;
    ZULambdaAPI* found = engine::find_first<ZULambdaAPI>();
    if (!found) {
        spdlog::error("ZULambdaAPI: the scene needs one active ZULambdaAPI component");
        return nullptr;
    }
    instance = found;
    engine::keep_across_loads(&found->game_object());
    return found;
}

void ZULambdaAPI::awake()
{
    // The duplicate returns before it is marked to survive scene loads, and instance stays with
    // the first one. If Instance() already found this same component, the test passes and the
    // lines below just set the same values again.
    if (ZULambdaAPI* other = instance.get(); other && other != this) {
        spdlog::error("ZULambdaAPI: one already exists; destroying the new one");
        engine::destroy(this);
        return;
    }
    instance = this;
    engine::keep_across_loads(&game_object());
}

void ZULambdaAPI::SetTransport(std::shared_ptr<platform::CloudTransport> transport)
{
    AppState().transport = std::move(transport);
}

std::shared_ptr<platform::CloudTransport> ZULambdaAPI::Transport()
{
    auto& state = AppState();
    // Setting a null transport therefore brings the default back at the next request.
    if (!state.transport)
        state.transport = ZUBackendConnection::MakeDefaultTransport();
    return state.transport;
}

void ZULambdaAPI::SetSettings(ZULambdaSettings settings) { AppState().settings = std::move(settings); }

// The reference points into the App's state, so a later SetSettings changes what it shows.
const ZULambdaSettings& ZULambdaAPI::Settings() { return AppState().settings; }

// ---- Sending ----------------------------------------------------------------------

bool ZULambdaAPI::CallLambda(const std::string& funcName, const std::string& jsonParam, bool isPing)
{
    // A ping is refused here too while a counted request is awaited, although it never sets the
    // flag itself.
    if (_isWaitingResponse)
        return false;
    SendCounted(funcName, jsonParam, isPing);
    return true;
}

bool ZULambdaAPI::QueueLambda(const std::string& funcName, const std::string& jsonParam)
{
    if (!_isWaitingResponse) {
        SendCounted(funcName, jsonParam, false);
        return true;
    }
    if (_queued.size() >= MAX_QUEUED) {
        spdlog::error("ZULambdaAPI: {} requests already wait; this one is refused", _queued.size());
        return false;
    }
    _queued.push_back({funcName, jsonParam});
    return true;
}

void ZULambdaAPI::SendCounted(const std::string& funcName, const std::string& jsonParam, bool isPing)
{
    if (!isPing) {
        // The flag and count are raised before Invoke, so that a completion arriving during the
        // call finds them set and releases them properly.
        _isWaitingResponse = true;
        // Only the step from 0 to 1 opens the overlay; ReleaseCounted closes it when the count is
        // back at 0.
        if (_countLoading == 0)
            if (PopupManager* pm = PopupManager::Instance())
                pm->ShowNetLoading();
        ++_countLoading;
    }
    // The component may be gone when the reply comes; the handle then gives null and the result is
    // dropped.
    engine::Ref<ZULambdaAPI> self = this;
    Transport()->Invoke(funcName, jsonParam, [self, isPing](const platform::InvokeResult& result) {
        if (ZULambdaAPI* api = self.get())
            api->OnCountedComplete(result, isPing);
    });
}

void ZULambdaAPI::RequestLambaStart(const std::string& funcName, const std::string& jsonParam)
{
    _isWaitingResponse = true;
    ++_countLoading;
    engine::Ref<ZULambdaAPI> self = this;
    Transport()->Invoke(funcName, jsonParam, [self](const platform::InvokeResult& result) {
        if (ZULambdaAPI* api = self.get())
            api->OnStartFirstComplete(result);
    });
}

bool ZULambdaAPI::RequestLamba(const std::string& funcName, const std::string& reqJson, bool isPing, bool isWaitCall)
{
    if (!isWaitCall)
        return CallLambda(funcName, reqJson, isPing);
    // True on this path means only that the retry task was started, not that the request has been
    // sent.
    start_task(CallLambdaWait(funcName, reqJson, isPing));
    return true;
}

// The strings are taken by value because the coroutine outlives the call, and the caller's strings
// may be gone by a later try.
engine::Task ZULambdaAPI::CallLambdaWait(std::string funcName, std::string reqJson, bool isPing)
{
    // The first try comes before any wait; after refusals the waits are 2, 4, 8, 16 and then 30
    // seconds each (32 is cut to 30). There is no limit on the number of tries.
    double wait = 2.0;
    while (!CallLambda(funcName, reqJson, isPing)) {
        co_await engine::wait_seconds(wait);
        wait = std::min(wait * 2.0, MAX_WAIT_SECONDS);
    }
}

void ZULambdaAPI::ReleaseCounted(bool isPing)
{
    // A ping never took the flag or a count, so it gives none back.
    if (isPing)
        return;
    --_countLoading;
    // With two requests counted, the first completion leaves 1 and the overlay stays; the reset to
    // 0 keeps the count from going negative.
    if (_countLoading <= 0) {
        _countLoading = 0;
        if (PopupManager* pm = PopupManager::Instance())
            pm->CloseNetLoading();
    }
    _isWaitingResponse = false;
}

void ZULambdaAPI::OnCountedComplete(const platform::InvokeResult& result, bool isPing)
{
    // Released before the reply is read, so a handler may send at once.
    ReleaseCounted(isPing);
    if (!result.ok) {
        spdlog::warn("ZULambdaAPI: request failed: {}", result.error);
        NotifyRequest(ZU_REQUEST::ERROR, engine::Value(engine::ValueMap{{"req", int32_t{1}}}));
        ShowTransportFailure();
    } else {
        ResponsePayload(result.payload);
    }
    // Comes last so that a request sent by the reply's handler goes first; the flag is then set
    // again and the queue waits for that completion.
    SendNextQueued();
}

void ZULambdaAPI::SendNextQueued()
{
    if (_isWaitingResponse || _queued.empty())
        return;
    // Taken off the queue before sending: if the transport completes inside Invoke, this method
    // runs again and must not find the same request.
    QueuedRequest next = std::move(_queued.front());
    _queued.pop_front();
    SendCounted(next.funcName, next.jsonParam, false);
}

void ZULambdaAPI::ShowTransportFailure()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    if (ZULocalUser::Instance().GetTemporarilyPvpVictory()) {
        // Confirming reports the victory again against the last opponent.
        pm->Show(POPUP::COMMON_STRICT, static_cast<uint32_t>(PopupCommon::TYPE::YES_NO),
                 ZULambdaNotice::Message(PopupCommon::DESC::CONNECTLESS_NETWORK_BUT_PVP_VICTORY),
                 [this] {
                     if (const IPvpLink* pvp = IPvpLink::Find())
                         CallPvpEnd(true, pvp->GetLastEnemyUid(), pvp->GetLastEnemyName(), pvp->GetLastEnemyGround(),
                                    pvp->GetLastEnemyRating());
                     if (PopupManager* p = PopupManager::Instance())
                         p->CloseLastPopup();
                 });
        // Returns so that the plain network notice does not appear as well.
        return;
    }
    ZULambdaNotice::ShowStrict(PopupCommon::DESC::CONNECTLESS_NETWORK);
}

// ---- Request notifications ------------------------------------------------------------

void ZULambdaAPI::RegistNotifyRequest(ZU_REQUEST reqIndex, engine::GameObject* obj)
{
    if (!ValidRequest(reqIndex) || !obj) {
        spdlog::error("ZULambdaAPI::RegistNotifyRequest: invalid request {} or no object",
                      static_cast<int32_t>(reqIndex));
        return;
    }
    auto& list = _recieverReq[At(reqIndex)];
    const engine::Ref<engine::GameObject> ref = obj;
    if (std::find(list.begin(), list.end(), ref) == list.end())
        list.push_back(ref);
}

void ZULambdaAPI::NotifyRequest(ZU_REQUEST reqIndex, const engine::Value& dict)
{
    if (!ValidRequest(reqIndex))
        return;
    auto& list = _recieverReq[At(reqIndex)];
    std::erase_if(list, [](const engine::Ref<engine::GameObject>& r) { return !r.alive(); });
    // A receiver may register others or destroy objects while notified.
    const std::vector<engine::Ref<engine::GameObject>> snapshot = list;
    // Objects registered during this loop are not in the copy and hear only later notifications.
    for (const auto& ref : snapshot) {
        engine::GameObject* obj = ref.get();
        // Tested just before each send, because an earlier receiver may have destroyed or
        // deactivated this one.
        if (obj && obj->active_in_hierarchy())
            engine::send(obj, "NotifyReq", dict);
    }
}

size_t ZULambdaAPI::CountNotifyReceivers(ZU_REQUEST reqIndex) const
{
    if (!ValidRequest(reqIndex))
        return 0;
    // Dead handles stay in the list until the next NotifyRequest, so the list's size alone could
    // be too high.
    const auto& list = _recieverReq[At(reqIndex)];
    return static_cast<size_t>(
        std::count_if(list.begin(), list.end(), [](const engine::Ref<engine::GameObject>& r) { return r.alive(); }));
}

// ---- Replies ----------------------------------------------------------------------------

void ZULambdaAPI::ResponsePayload(const std::string& payload)
{
    ZUReplyDecoder::Result decoded = ZUReplyDecoder::Decode(payload);
    if (!decoded.dict) {
        // The text may carry codes or saves: only its redacted form is logged.
        spdlog::error(" Exception: {} newRes :{}", decoded.error, engine::json::redact_json(payload));
        ShowServerError();
        return;
    }
    ResponseDict(*decoded.dict);
}

void ZULambdaAPI::ShowServerError()
{
    ZULambdaNotice::Show(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
    NotifyRequest(ZU_REQUEST::ERROR, engine::Value(engine::ValueMap{{"req", int32_t{1}}}));
}

std::string ZULambdaAPI::BanMessage() const
{
    return std::string("어뷰징 행위가 자동 검출되어 블럭처리 되었습니다.  문의사항이 있으시면 <OstrinForKakao> "
                       "네이버 카페에서 문의해 주시거나 Tolvane로 <") +
           Settings().supportPhoneNumber + "> 전화주세요.";
}

// The order of the tests decides: maintenance first, then a ban, then the method's handler, then
// the general errors. A reply with "result" 777 and a registered method passes the first two and
// reaches its handler, which has to judge the result itself.
void ZULambdaAPI::ResponseDict(const Json& dict)
{
    namespace js = engine::json;
    if (js::has(dict, "result")) {
        if (js::has(dict, "server_repair") && js::get_bool(dict, "server_repair")) {
            ZULambdaNotice::ServerRepair();
            return;
        }
        const int result = js::get_int(dict, "result");
        // Both conditions are needed: a reply with "result" 1 is not treated as a ban, whatever
        // its error code.
        if (result != 1 && js::get_text(dict, "error_code") == "block") {
            // Shown as plain text: the brackets of the message are not markup.
            if (PopupManager* pm = PopupManager::Instance())
                pm->Show(POPUP::COMMON_WITH_STRING, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                         engine::Value(RichText::EscapeRichText(BanMessage())));
            return;
        }
        if (js::has(dict, "method")) {
            if (const ZUReplyRegistry::Handler* handler = ZUReplyRegistry::Current().Find(js::get_text(dict, "method"))) {
                (*handler)(*this, dict);
                return;
            }
        }
        // Reached when the reply names no method or one without a handler, even if "result" is 1.
        NotifyRequest(ZU_REQUEST::ERROR, engine::Value(engine::ValueMap{{"req", int32_t{1}}}));
        // The search is case-sensitive and matches anywhere in the text, so "Task timed out after
        // 3.00 seconds" selects the timeout notice.
        const bool timedOut = js::get_text(dict, "errorMessage").find("timed out") != std::string::npos;
        ZULambdaNotice::Show(timedOut ? PopupCommon::DESC::AWS_TIMEOUT : PopupCommon::DESC::AWS_UNKNOWN_ERROR);
        return;
    }

    // A reply without "result" but with an error type describes a failure of the function itself;
    // its trace goes to the log and the player sees only the general notice.
    if (js::has(dict, "errorType")) {
        std::string stack;
        const Json trace = js::get_array(dict, "stackTrace");
        for (const Json& entry : trace) {
            // Gives empty text for an entry that is not an array or is too short: with two
            // elements, part(2) and part(3) are empty instead of reading past the end.
            auto part = [&entry](size_t i) {
                return entry.is_array() && i < entry.size() ? js::to_text(entry[i]) : std::string();
            };
            stack += engine::text::format("stack filename:{0}, line:{1}, funcName:{2}, str:{3}", part(0), part(1),
                                          part(2), part(3));
        }
        spdlog::warn("{}", engine::text::format("Error API type: {0} msg : {1}, stackTrace : {2}",
                                                js::get_text(dict, "errorType"), js::get_text(dict, "errorMessage"),
                                                stack));
        ShowServerError();
        return;
    }
    // The reply has neither "result" nor "errorType", so there is nothing to dispatch or log.
    ZULambdaNotice::Show(PopupCommon::DESC::UNKNOWN_SERVER_ERROR);
}

ZULambdaAPI::Json ZULambdaAPI::NewRequest(std::string_view method)
{
    Json req = Json::object();
    req["method"] = std::string(method);
    // The user id is read when the request is built, so a request text already waiting in the
    // queue keeps the id it was made with.
    req["uid"] = ZULocalUser::Instance().GetUserId();
    return req;
}
