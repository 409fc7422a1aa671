/*
 * Times the tutorial: a request starts a task that waits and then calls Reset on the one panel, so
 * a later step replaces whatever is shown. _isShow goes up at the request and down when the panel
 * reports a close or Init runs again. Tasks also carry the rebirth effect, the minion arrow and
 * the first rebirth request, and they look up their targets after a wait, since these may be gone
 * by then. Init must run first, as it makes the panel and the table.
 */
#include "economy/tutorial/ZUTutorialController.h"

#include <spdlog/spdlog.h>

#include "economy/tutorial/RebirthRequest.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/App.h"
#include "engine/anim/Animator.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/main/TabStart.h"
#include "state/ZULocalUser.h"

void ZUTutorialController::Init()
{
    ActivateFx(false);
    // The panel and the table are made once; a repeated Init only hides the effect and clears
    // _isShow.
    if (!_isLoadedTutorial) {
        engine::GameObject* root = engine::find(UI_ROOT);
        if (!root)
            spdlog::warn("ZUTutorialController: no \"{}\"; the panel goes under the controller", UI_ROOT);
        engine::GameObject* panel =
            engine::app().resources().instantiate(PANEL_RESOURCE, root ? root : &game_object());
        ZUTutorial* tutorial = panel ? panel->get<ZUTutorial>() : nullptr;
        if (!tutorial) {
            spdlog::error("ZUTutorialController: the resource \"{}\" has no tutorial panel", PANEL_RESOURCE);
        } else {
            panel->rect().stretch();
            // Reset gets its pages through this link, so it is set before any step can be shown.
            tutorial->_controller = this;
            panel->set_active(false);
            _tutorial = tutorial;
        }
        _tutoDatas = ZUTutoSteps::Build();
        _isLoadedTutorial = true;
    }
    _isShow = false;
}

// The pointer stays good because the table is filled just once, in Init.
const ZUTutoData* ZUTutorialController::GetTutoData(TUTORIAL_INDEX index) const
{
    const auto it = _tutoDatas.find(index);
    return it == _tutoDatas.end() ? nullptr : &it->second;
}

void ZUTutorialController::ShowTutorial(TUTORIAL_INDEX tutorialIndex, float delay)
{
    // Refused before _isShow is set: a step without pages could not be confirmed, and the flag
    // would stay up.
    if (!GetTutoData(tutorialIndex)) {
        spdlog::error("ZUTutorialController: step {} has no pages", static_cast<int>(tutorialIndex));
        return;
    }
    _isShow = true;
    start_task(ShowAfter(tutorialIndex, delay));
}

engine::Task ZUTutorialController::ShowAfter(TUTORIAL_INDEX index, float delay)
{
    co_await engine::wait_seconds(delay);
    if (ZUTutorial* tutorial = _tutorial.get())
        tutorial->Reset(index);
}

void ZUTutorialController::ShowRebirth(bool isLevupStage50)
{
    _isShow = true;
    start_task(RebirthEffect(isLevupStage50));
}

engine::Task ZUTutorialController::RebirthEffect(bool isLevupStage50)
{
    ActivateFx(true);
    if (auto* fx = _fxRebirth.get())
        if (auto* animator = fx->get<engine::Animator>())
            animator->set_trigger("rebirth");
    // Until the first-rebirth step is marked done, it is shown in place of the summary.
    const TUTORIAL_INDEX step = ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::REBIRTH_FIRST)
                                    ? TUTORIAL_INDEX::REBIRTH
                                    : TUTORIAL_INDEX::REBIRTH_FIRST;
    // Effect off at 3 s; the buff popup at 3 s when the level rose; the step
    // at 2 s, or 5 s after the buff popup.
    co_await engine::wait_seconds(isLevupStage50 ? REBIRTH_BUFF_POPUP_DELAY : REBIRTH_DELAY);
    if (!isLevupStage50) {
        if (ZUTutorial* tutorial = _tutorial.get())
            tutorial->Reset(step);
        // 3 - 2 = 1 second more, so the effect lasts 3 seconds in all and overlaps the step's
        // first second.
        co_await engine::wait_seconds(REBIRTH_FX_TIME - REBIRTH_DELAY);
        ActivateFx(false);
        co_return;
    }
    ActivateFx(false);
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::FX_REBIRTH_BUFF, 0, engine::Value(int32_t{0}));
    // 5 - 3 = 2 seconds after the popup, which is 5 seconds from the start of the effect.
    co_await engine::wait_seconds(REBIRTH_DELAY_LEVUP - REBIRTH_BUFF_POPUP_DELAY);
    if (ZUTutorial* tutorial = _tutorial.get())
        tutorial->Reset(step);
}

void ZUTutorialController::ShowMinionArrowLater(float delay) { start_task(MinionArrowAfter(delay)); }

engine::Task ZUTutorialController::MinionArrowAfter(float delay)
{
    co_await engine::wait_seconds(delay);
    if (TabStart* tabs = engine::find_first<TabStart>())
        tabs->ShowMinionArrow_Conditionally();
}

void ZUTutorialController::SendFirstRebirth(int reward) { start_task(FirstRebirthWhenFree(reward)); }

engine::Task ZUTutorialController::FirstRebirthWhenFree(int reward)
{
    // The client gives up on a reply after its time-out, so this ends.
    while (const ZULambdaAPI* api = ZULambdaAPI::Instance()) {
        if (!api->IsWaitingResponse())
            break;
        co_await engine::next_frame();
    }
    // Also reached when the API is gone; Send then shows its save message and returns false.
    RebirthRequest::Send(reward, false);
}

void ZUTutorialController::ActivateFx(bool on)
{
    if (auto* fx = _fxRebirth.get())
        fx->set_active(on);
}
