/*
 * Plays the real game in a headless harness, one fixed frame after another, and reports progress
 * to a StageLog. StartUp must bring the game to the main scene before Run enters its loop. Each
 * frame is first watched for battle results and rebirths, then, at every think interval, the
 * tutorial is read and the greedy strategy rebirths or spends, and last the harness steps.
 * WatchBattle keeps the time of this life's latest new best stage, which RebirthWhenStuck uses to
 * judge whether the climb has stalled.
 */
#include "app/playtest/ScriptedPlayer.h"

#include <spdlog/spdlog.h>

#include "app/playtest/GreedySpender.h"
#include "battle/ZUBattleLog.h"
#include "battle/ZUFloorController.h"
#include "battle/ZUGameController.h"
#include "data/RebirthMedals.h"
#include "economy/tutorial/RebirthRequest.h"
#include "engine/Audio.h"
#include "engine/anim/AnimatorSystem.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/testing/TestHarness.h"
#include "game/GameScenes.h"
#include "game/GameStart.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/intro/ZUIntroPage.h"
#include "state/ZULocalUser.h"

namespace {

constexpr double DT = 1.0 / 60.0;
constexpr const char* TUTORIAL = "IdleGameUI/Tutorial";
constexpr const char* TUTORIAL_CONTINUE = "IdleGameUI/Tutorial/Novel/BtnContinue";
constexpr const char* TUTORIAL_CONFIRM = "IdleGameUI/Tutorial/Novel/BtnConfirm";
constexpr const char* STRICT_CONFIRM = "IdleGameUI/Popups/Common Strict/Panel/BtnConfirm";
constexpr const char* PURCHASE_BUY = "IdleGameUI/Popups/Item Purchase/Panel/BtnBuy";
// Long enough for the start-up's time-out to show its notice.
constexpr double MAX_START_SECONDS = 60.0;
// With a best stage of 80, a rebirth is considered from stage 70 up; at 69 the player is still too
// far behind.
constexpr int NEAR_BEST_STAGES = 10;

// Without an API instance the answer is false, so the greedy player holds back instead of acting
// with no backend.
bool BackendIdle()
{
    const ZULambdaAPI* api = ZULambdaAPI::Instance();
    return api && !api->IsWaitingResponse() && api->QueuedCount() == 0;
}

} // namespace

ScriptedPlayer::ScriptedPlayer(Options options) : _options(std::move(options)) {}

// Defined here because the header only forward-declares TestHarness, and the unique_ptr needs the
// complete type to delete it.
ScriptedPlayer::~ScriptedPlayer() = default;

bool ScriptedPlayer::StartUp(std::FILE* out)
{
    engine::AppConfig config;
    config.data_folder = _options.dataDir;
    _h = std::make_unique<engine::testing::TestHarness>(config, _options.contentDir);
    // Nothing listens to what was played; hours of it would only pile up.
    _h->app().audio().set_recording(false);
    _h->app().service<engine::AnimatorSystem>().set_recording(false);
    GameStartOptions start;
    start.fast = true;
    start.seed = _options.seed;
    GameStart::Start(_h->app(), start);
    // The limit counts simulated time, about 3600 steps, not time on the wall clock.
    for (double t = 0.0; t < MAX_START_SECONDS; t += DT) {
        if (_h->app().scenes().active_name() == GameScenes::MAIN_NAME && ZUGameController::IsInited())
            return true;
        // The intro pages, as a player taps through them.
        if (ZUIntroPage* page = engine::find_first<ZUIntroPage>())
            if (engine::Button* next = page->_btnNext.get())
                next->click();
        _h->step(DT);
    }
    std::fprintf(out, "the start-up did not reach %s\n", GameScenes::MAIN_NAME);
    return false;
}

bool ScriptedPlayer::Run(std::FILE* out)
{
    // The caller's log level is put back after the start-up, on success and on failure alike, and
    // again after the loop.
    const int logLevel = static_cast<int>(spdlog::get_level());
    spdlog::set_level(spdlog::level::err);
    const bool started = StartUp(out);
    spdlog::set_level(static_cast<spdlog::level::level_enum>(logLevel));
    if (!started)
        return false;
    spdlog::set_level(spdlog::level::err);
    GreedySpender spender;
    // Adding 0.5 rounds to the nearest frame, as the division may land just under a whole number:
    // 3600 s gives 216000 frames, and a think interval of 0.5 s gives 30.
    const long frames = static_cast<long>(_options.gameSeconds / DT + 0.5);
    const long thinkFrames = static_cast<long>(THINK_INTERVAL / DT + 0.5);
    // Taken as the baseline, so only rebirths made during this run are logged.
    _rebirthsSeen = ZULocalUser::Instance().GetArchievement_totalRebirth();
    for (long frame = 0; frame < frames; ++frame) {
        const double seconds = static_cast<double>(frame) * DT;
        WatchBattle(seconds, out);
        if (frame % thinkFrames == 0) {
            ReadTutorial();
            // Gold is not spent while the backend is busy or while a rebirth is on its way, which
            // RebirthWhenStuck reports as true.
            if (_options.strategy == Strategy::GREEDY && BackendIdle() && !RebirthWhenStuck(seconds))
                spender.Spend();
        }
        _h->step(DT);
    }
    spdlog::set_level(static_cast<spdlog::level::level_enum>(logLevel));
    PrintSummary(static_cast<double>(frames) * DT, out);
    return true;
}

void ScriptedPlayer::ReadTutorial()
{
    // Notices close; a strict notice (a gift) and a purchase are confirmed.
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::COMMON);
    for (const char* button : {STRICT_CONFIRM, PURCHASE_BUY})
        if (_h->active(button))
            _h->click(button);
    if (!_h->active(TUTORIAL))
        return;
    // At most one tutorial button is clicked per call, and continue goes before confirm.
    if (_h->active(TUTORIAL_CONTINUE))
        _h->click(TUTORIAL_CONTINUE);
    else if (_h->active(TUTORIAL_CONFIRM))
        _h->click(TUTORIAL_CONFIRM);
}

void ScriptedPlayer::WatchBattle(double seconds, std::FILE* out)
{
    ZULocalUser& user = ZULocalUser::Instance();
    // This comes before the stage is read below, so _fightingStage still holds the stage the
    // player left by the rebirth.
    if (user.GetArchievement_totalRebirth() > _rebirthsSeen) {
        _rebirthsSeen = user.GetArchievement_totalRebirth();
        _log.Rebirth(_fightingStage, seconds, static_cast<int>(user.GetToken(TOKEN::MEDAL).GetDouble()), out);
        _rebirthSentAt = -1.0;
        _lifeBest = 0;
        _lifeProgress = seconds;
    }
    ZUGameController* gc = ZUGameController::IsInited() ? ZUGameController::Instance() : nullptr;
    if (!gc)
        return;
    const auto& records = gc->BattleLog().Records();
    const bool decided = !records.empty() && (records.back().kind == ZUBattleLog::Kind::VICTORY ||
                                              records.back().kind == ZUBattleLog::Kind::DEFEAT);
    if (!decided) {
        _resultSeen = false;
        // The stage is noted only while the fight is undecided, so the result is booked to the
        // stage fought and not to one the player has moved on to.
        _fightingStage = user.GetCurrentFloor();
        _log.Reached(_fightingStage, seconds, out);
        if (_fightingStage > _lifeBest) {
            _lifeBest = _fightingStage;
            _lifeProgress = seconds;
        }
        return;
    }
    // The deciding record stays last for many frames; the flag counts it once and is cleared when
    // the next fight is under way.
    if (_resultSeen)
        return;
    _resultSeen = true;
    _log.Result(_fightingStage, records.back().kind == ZUBattleLog::Kind::VICTORY, seconds, out);
}

bool ScriptedPlayer::RebirthWhenStuck(double seconds)
{
    ZULocalUser& user = ZULocalUser::Instance();
    const int stage = user.GetCurrentFloor();
    // The first rebirth is the stage-50 tutorial's; after it, a rebirth pays
    // once the player stops climbing.
    if (!user.GetTutorialDone(TUTORIAL_INDEX::FIRST_STAGE50) || stage < ZUFloorController::MIN_REBIRTH_STAGE)
        return false;
    // With the default of 300 s, a last new best at 1000 s allows a rebirth from 1300 s on.
    if (seconds - _lifeProgress < _options.rebirthWhenStuckSeconds)
        return false;
    // Only near its best: a player still climbing back (or falling from a
    // restart stage too high for it) gains nothing from starting over.
    if (stage + NEAR_BEST_STAGES < _log.Best())
        return false;
    // For 60 s after a request the answer stays true, which holds back both spending and a second
    // request; after that it may be sent again.
    if (_rebirthSentAt >= 0.0 && seconds - _rebirthSentAt < 60.0)
        return true;
    const RebirthMedals::Reward reward = RebirthMedals::For(stage, RebirthRequest::MedalBuffPurchases());
    if (reward.Total() <= 0)
        return false;
    if (RebirthRequest::Send(RebirthMedals::Asked(reward, false), false)) {
        _rebirthSentAt = seconds;
        return true;
    }
    return false;
}

// Best stage and rebirths come from this run's log, while the current stage and the purse come
// from the user's state.
void ScriptedPlayer::PrintSummary(double seconds, std::FILE* out) const
{
    const ZULocalUser& user = ZULocalUser::Instance();
    _log.PrintLosses(out);
    std::fprintf(out, "end %.1f s stage %d best stage %d gold %s medal %s dia %s rebirths %d\n", seconds,
                 user.GetCurrentFloor(), _log.Best(), user.GetToken(TOKEN::GOLD).GetStringNum().c_str(),
                 user.GetToken(TOKEN::MEDAL).GetStringNum().c_str(),
                 user.GetToken(TOKEN::DIAMOND).GetStringNum().c_str(), _log.Rebirths());
}
