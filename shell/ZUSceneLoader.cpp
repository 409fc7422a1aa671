/*
 * Drives the first scene from its opening to the main scene or to a notice that ends the attempt.
 * start either shows the intro or goes straight to WaitAndStart; both ways end in SendStart, which
 * sends the request once and arms a time-out. The reply comes back through NotifyReq, which
 * cancels the time-out and picks between loading the main scene, a gate and an error notice.
 * _startSent and _startTimedOut make sure that one request gets one outcome. The gates and error
 * notices are built on first need and kept in fields for the next showing.
 */
#include "shell/ZUSceneLoader.h"

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Input.h"
#include "engine/Objects.h"
#include "engine/Preferences.h"
#include "engine/ResourceRegistry.h"
#include "engine/SceneManager.h"
#include "engine/Text.h"
#include "engine/Time.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "shell/LocalUserLifeCycle.h"
#include "shell/intro/ZUIntroPage.h"
#include "shell/startup/LogPopupStartError.h"
#include "shell/startup/NotMatchDID.h"
#include "shell/startup/ZUStartupSettings.h"
#include "state/ZULocalUser.h"

namespace {

constexpr int32_t REQ_START_FIRST = static_cast<int32_t>(ZU_REQUEST::START_FIRST);
// The time-out's text: message 46, AWS_TIMEOUT.
constexpr const char* KEY_TIMEOUT_TEXT = "uiPopup46";

constexpr const char* NOT_MATCH_DESC =
    "해당 카카오톡 아이디는 이미 다른 디바이스[<color=#DDA65FFF>{0}</color>]에서 사용중입니다. 해당 디바이스에 "
    "<color=#9DC9F5FF>카톡로그아웃</color>을 하시고 새 디바이스에서 다시 <color=#9DC9F5FF>카톡로그인</color>하세요.";
constexpr const char* NOT_MATCH_DESC_ID =
    "카톡로그인한 기억이 없거나... 그냥 잘 모르시겠으면 [<color=#F7ABABFF>{0}</color>]를 기억하시고 카페에 문의해 주세요.";

// A field that was left unset is skipped, so a notice still appears without its text.
void SetText(const engine::Ref<engine::Text>& text, std::string value)
{
    if (engine::Text* t = text.get())
        t->set_text(std::move(value));
}

} // namespace

// ---- Creating screens ---------------------------------------------------------------

engine::GameObject* ZUSceneLoader::CreateScreen(const char* path, engine::GameObject* parent)
{
    engine::GameObject* obj = engine::app().resources().instantiate(path, parent);
    if (!obj)
        return nullptr; // the registry logged it
    obj->set_local_scale({1.0f, 1.0f, 1.0f});
    obj->rect().stretch();
    return obj;
}

engine::GameObject* ZUSceneLoader::GateParent() const
{
    if (engine::GameObject* ui = engine::find("IdleGameUI"))
        return ui;
    spdlog::error("ZUSceneLoader: the scene has no \"IdleGameUI\"; the notice goes under the UI root");
    return _uiGo.get();
}

// Null for a number outside 1..4 and also for a page that has not been built yet.
engine::GameObject* ZUSceneLoader::GetIntroPage(int page) const
{
    switch (page) {
    case 1: return _intro1GO.get();
    case 2: return _intro2GO.get();
    case 3: return _intro3GO.get();
    case 4: return _intro4GO.get();
    default: return nullptr;
    }
}

// ---- Scene start and the back key -------------------------------------------------------

void ZUSceneLoader::start()
{
    // Found first, so the analytics outlive this scene.
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->Init();
    if (engine::GameObject* loading = _resourceLoadingGO.get())
        loading->set_active(false);
    if (engine::Image* bg = _bg.get())
        bg->game_object().set_active(true);
    // A scene that sets its own exit overlay keeps it, in whatever state the scene gave it; only
    // the one made here is hidden first.
    if (!_exitGO) {
        _exitGO = CreateScreen(PATH_EXIT, _uiGo.get());
        if (engine::GameObject* exitGo = _exitGO.get())
            exitGo->set_active(false);
    }
    if (engine::GameObject* loading = _resourceLoadingGO.get())
        loading->set_active(true);
    if (engine::Image* box = _box.get())
        box->game_object().set_active(false);

    // An unset preference reads as 0, so a first run gets the intro; the start request then waits
    // for ShowLoadingAfterIntro.
    if (engine::app().prefs().get_int(PREF_SHOW_INTRO, 0) != 0)
        start_task(WaitAndStart(START_DELAY));
    else
        DoIntro1();
}

void ZUSceneLoader::update()
{
    // Time since the last accepted back key. A held key therefore toggles the overlay about every
    // 0.3 s rather than on each frame, and a press in the first 0.3 s does nothing.
    elapsedTimeKey += engine::delta_time();
    if (!engine::app().input().back_held() || elapsedTimeKey < DELAY_KEY_PRESS)
        return;
    elapsedTimeKey = 0.0f;
    engine::GameObject* exitGo = _exitGO.get();
    if (!exitGo)
        return;
    if (exitGo->active_self()) {
        exitGo->set_active(false);
    } else {
        exitGo->set_active(true);
        exitGo->set_as_last_sibling();
    }
}

// ---- Intro ----------------------------------------------------------------------------------

void ZUSceneLoader::DoIntro(int page)
{
    // page must be 1..4, the range that DoIntro1 to DoIntro4 pass; page 3 uses index 2.
    engine::Ref<engine::GameObject>* pages[4] = {&_intro1GO, &_intro2GO, &_intro3GO, &_intro4GO};
    engine::Ref<engine::GameObject>& field = *pages[page - 1];
    if (!field) {
        engine::GameObject* panel = _panelIntro ? &_panelIntro->game_object() : nullptr;
        field = CreateScreen(PATH_INTRO[page - 1], panel);
        if (engine::GameObject* obj = field.get()) {
            if (ZUIntroPage* intro = obj->get<ZUIntroPage>())
                intro->Init(this);
            else
                spdlog::error("ZUSceneLoader: intro page {} has no page component", page);
        }
    }
    // At most one page is left active: for page 2, pages 1, 3 and 4 are hidden if they exist.
    for (int n = 1; n <= 4; ++n)
        if (engine::GameObject* obj = pages[n - 1]->get())
            obj->set_active(n == page);
}

void ZUSceneLoader::ShowLoadingAfterIntro()
{
    if (engine::GameObject* loading = _resourceLoadingGO2.get())
        loading->set_active(true);
    // Same path as a start without the intro; a second call starts another wait, but SendStart
    // lets only the first through.
    start_task(WaitAndStart(START_DELAY));
}

// ---- The start request -------------------------------------------------------------------

engine::Task ZUSceneLoader::WaitAndStart(double waitTime)
{
    co_await engine::wait_seconds(waitTime);
    SendStart();
}

void ZUSceneLoader::SendStart()
{
    // One start per run, however the intro was left.
    if (_startSent)
        return;
    // Set before the client is looked up, so a missing client also uses up the one attempt.
    _startSent = true;
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    if (!api) {
        // Instance() logged it; without a client the start cannot happen.
        HandleStartNetUnknownError();
        return;
    }
    api->CallStartFirst();
    // The local user exists now; its back key, pause save and save notices
    // follow it through the run.
    LocalUserLifeCycle::Attach();
    api->RegistNotifyRequest(ZU_REQUEST::START_FIRST, &game_object());
    _startTimeout = call_after(ZUStartupSettings::Get().startTimeoutSeconds, [this] { OnStartTimeout(); }, false);
}

void ZUSceneLoader::OnStartTimeout()
{
    // Set first: from here on NotifyReq drops a reply, so the scene cannot change under the
    // notice.
    _startTimedOut = true;
    spdlog::error("NotifyReq ZU_REQUEST.START_FIRST : no reply within {} s", ZUStartupSettings::Get().startTimeoutSeconds);
    HandleStartNetError(ZUDataManager::Instance().GetLocalizedString(KEY_TIMEOUT_TEXT));
}

void ZUSceneLoader::NotifyReq(const engine::Value& dict)
{
    // "req" comes as text here; a number or anything unreadable is handled
    // the same way (not 2: not ours).
    if (dict["req"].as_int(0) != REQ_START_FIRST)
        return;
    if (_startTimedOut) {
        spdlog::warn("ZUSceneLoader: start reply after the time-out ignored");
        return;
    }
    // Without this the timer would still fire and cover a gate or notice with the time-out text.
    stop_task(_startTimeout);
    _startTimeout = {};

    // An error code outranks "update_must": a reply with both is handled as an error. The value of
    // "update_must" is not read, its presence is enough.
    if (!dict.has("errorCode")) {
        if (dict.has("update_must"))
            ShowUpdateGate();
        else
            start_task(WaitAndLoadScene(LOAD_DELAY));
        return;
    }
    const std::string code = dict["errorCode"].as_text();
    spdlog::error("NotifyReq ZU_REQUEST.START_FIRST : ---------------------------- code:{}", code);
    // Code "1" shows the reply's own message; "not_matching_did" halts the game; whatever else
    // arrives gets the fixed unknown-error notice.
    if (code == "1")
        HandleStartNetError(dict["errorMsg"].as_text());
    else if (code == "not_matching_did")
        ShowNotMatchingDevice(dict);
    else
        HandleStartNetUnknownError();
}

engine::Task ZUSceneLoader::WaitAndLoadScene(double waitTime)
{
    co_await engine::wait_seconds(waitTime);
    engine::app().scenes().load(MAIN_SCENE);
}

// ---- Notices ---------------------------------------------------------------------------------

void ZUSceneLoader::ShowUpdateGate()
{
    // Time and saving stop before the notice is built, so the halt holds even when the resource
    // yields nothing.
    engine::set_time_scale(0.0f);
    ZULocalUser::Instance().DisableSaveData();
    if (!_uiUpdateMustGO)
        _uiUpdateMustGO = CreateScreen(PATH_UPDATE_MUST, GateParent());
    if (engine::GameObject* gate = _uiUpdateMustGO.get()) {
        gate->set_active(true);
        gate->set_as_last_sibling();
    }
}

void ZUSceneLoader::ShowNotMatchingDevice(const engine::Value& dict)
{
    engine::set_time_scale(0.0f);
    ZULocalUser::Instance().DisableSaveData();
    if (!_uiNotMatchDidGO)
        _uiNotMatchDidGO = CreateScreen(PATH_NOT_MATCH_DID, GateParent());
    engine::GameObject* notice = _uiNotMatchDidGO.get();
    if (!notice)
        return;
    // Server texts go into rich text: escaped so they cannot form tags.
    if (NotMatchDID* c = notice->get<NotMatchDID>()) {
        // Written on each showing, so a notice built earlier takes the values of the latest reply.
        SetText(c->_desc, engine::text::format(NOT_MATCH_DESC, engine::text::escape_rich_text(dict["dmodel"].as_text())));
        SetText(c->_descID, engine::text::format(NOT_MATCH_DESC_ID, engine::text::escape_rich_text(dict["uid"].as_text())));
    }
    notice->set_active(true);
    notice->set_as_last_sibling();
}

// Serves both the time-out and error code "1". Time scale and saving are left alone, unlike at the
// two gates; a kept notice just gets the new text.
void ZUSceneLoader::HandleStartNetError(const std::string& ss)
{
    if (!_uiNetStartGO)
        _uiNetStartGO = CreateScreen(PATH_NET_ERROR, _uiGo.get());
    engine::GameObject* notice = _uiNetStartGO.get();
    if (!notice)
        return;
    if (LogPopupStartError* c = notice->get<LogPopupStartError>())
        SetText(c->_desc, ss);
    notice->set_active(true);
    notice->set_as_last_sibling();
}

void ZUSceneLoader::HandleStartNetUnknownError()
{
    if (!_uiNetUnknownErrorStartGO)
        _uiNetUnknownErrorStartGO = CreateScreen(PATH_UNKNOWN_ERROR, _uiGo.get());
    if (engine::GameObject* notice = _uiNetUnknownErrorStartGO.get()) {
        notice->set_active(true);
        notice->set_as_last_sibling();
    }
}

void ZUSceneLoader::ShowPrivacy()
{
    const engine::Preferences& prefs = engine::app().prefs();
    // Both preferences must be non-zero to skip the panel; an unset one reads as 0, so a new
    // player sees it.
    if (prefs.get_int("zu_IsPrivacy", 0) != 0 && prefs.get_int("zu_IsTermOn", 0) != 0)
        return;
    if (engine::GameObject* panel = CreateScreen(PATH_PRIVACY, _uiGo.get()))
        panel->set_active(true);
}

const engine::MethodTable* ZUSceneLoader::method_table() const
{
    // Built once and shared by all loaders, on top of the base class's table. Callers reach these
    // methods by the quoted names, so a renamed string breaks the link without a compile error.
    static const engine::MethodTable table(Component::method_table(),
                                           {{"NotifyReq", &ZUSceneLoader::NotifyReq},
                                            {"DoIntro1", &ZUSceneLoader::DoIntro1},
                                            {"DoIntro2", &ZUSceneLoader::DoIntro2},
                                            {"DoIntro3", &ZUSceneLoader::DoIntro3},
                                            {"DoIntro4", &ZUSceneLoader::DoIntro4},
                                            {"ShowLoadingAfterIntro", &ZUSceneLoader::ShowLoadingAfterIntro},
                                            {"ShowPrivacy", &ZUSceneLoader::ShowPrivacy}});
    return &table;
}
