/*
 * Runs one step at a time on a single reused panel. Reset copies the step's pages from the
 * controller's table and binds the buttons; continue moves _textIndex and calls RefreshText, and
 * confirm goes through RefreshHowToUse to CloseTuto. _tutorialIndex and _tutoData keep their
 * values after closing, since the endings still read them, and the next Reset overwrites them.
 * _controller must be set before Reset, or no pages are found.
 */
#include "economy/tutorial/ZUTutorial.h"

#include <spdlog/spdlog.h>

#include "collection/ZUDeckController.h"
#include "economy/ZUQuestController.h"
#include "economy/tutorial/RebirthRequest.h"
#include "economy/tutorial/ZUInputName.h"
#include "economy/tutorial/ZUTutorialController.h"
#include "engine/App.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/Text.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

void ZUTutorial::Reset(TUTORIAL_INDEX tutorialIndex)
{
    const ZUTutorialController* controller = _controller.get();
    const ZUTutoData* data = controller ? controller->GetTutoData(tutorialIndex) : nullptr;
    // Checked before anything changes, so a request for a step without pages leaves the panel as
    // it was.
    if (!data || data->_texts.empty()) {
        spdlog::error("ZUTutorial: step {} has no pages", static_cast<int>(tutorialIndex));
        return;
    }
    game_object().set_active(true);
    if (auto* novel = _goNovel.get())
        novel->set_active(true);
    _tutorialIndex = tutorialIndex;
    _tutoData = *data;
    _textIndex = 0;
    if (auto* confirm = _btnConfirm.get()) {
        // The same buttons serve every step, so the previous handlers are removed first; a second
        // continue handler would turn two pages at one press.
        confirm->on_click.remove_all();
        confirm->on_click.add([this] { RefreshHowToUse(); }, engine::Ref<engine::Object>(this));
    }
    ShowHints();
    if (auto* next = _btnContinue.get()) {
        next->on_click.remove_all();
        next->on_click.add(
            [this] {
                ++_textIndex;
                RefreshText();
            },
            engine::Ref<engine::Object>(this));
    }
    RefreshText();
}

void ZUTutorial::ShowHints()
{
    using enum TUTORIAL_INDEX;
    ZUQuestController* quests = engine::find_first<ZUQuestController>();
    ZUDeckController* deck = engine::find_first<ZUDeckController>();
    switch (_tutorialIndex) {
    case FIRST_GAME_START:
        if (quests)
            quests->ActiveQuestArrowOpen_Conditionally();
        break;
    case FIRST_MINION:
        if (deck)
            deck->ActiveArrowUpgrade_Conditionally();
        break;
    case FIRST_PRESS_QUEST_OPEN:
        if (quests)
            quests->ActiveQuestArrowStart_Conditionally();
        break;
    case FIRST_PRESS_QUEST_START:
        // The arrow waits MINION_ARROW_DELAY, 5 seconds, in a task of the controller rather than
        // of this panel, which may be closed by then.
        if (auto* controller = _controller.get())
            controller->ShowMinionArrowLater(MINION_ARROW_DELAY);
        break;
    case FIRST_PRESS_MINION_UPGRADE:
        if (deck && !ZULocalUser::Instance().GetTutorialDone(FIRST_PRESS_MINION_DETAIL))
            deck->ActiveArrowDetail_Conditionally();
        break;
    default:
        break;
    }
}

void ZUTutorial::RefreshText()
{
    if (!_tutoData)
        return;
    const int pages = static_cast<int>(_tutoData->_texts.size());
    // Reset lets no empty step through, so pages is at least 1 and the clamp range is valid. Of 3
    // pages, indexes 0 and 1 show continue and index 2 shows confirm.
    _textIndex = std::clamp(_textIndex, 0, pages - 1);
    const bool more = _textIndex + 1 < pages;
    if (auto* next = _btnContinue.get())
        next->game_object().set_active(more);
    if (auto* confirm = _btnConfirm.get())
        confirm->game_object().set_active(!more);
    std::string text = ScreenParts::Localized(_tutoData->_texts[static_cast<size_t>(_textIndex)]);
    // This step's text alone takes values: the total of rebirths first, then the medals.
    if (_tutorialIndex == TUTORIAL_INDEX::REBIRTH) {
        const ZULocalUser& user = ZULocalUser::Instance();
        text = engine::text::format(text, user.GetArchievement_totalRebirth(), user.GetRebirthMedals_ForLogTemp());
    }
    if (auto* t = _tText.get())
        t->set_text(text);
}

void ZUTutorial::RefreshHowToUse()
{
    // For an input step the method goes on without closing: the step is not marked done and the
    // controller still counts it as showing.
    if (!_tutoData || _tutoData->_type != TUTORIAL_TYPE::INPUT_TEXT) {
        CloseTuto();
        return;
    }
    // No step of the table has this type.
    engine::GameObject* panel = engine::app().resources().instantiate(ZUInputName::RESOURCE, &game_object());
    ZUInputName* input = panel ? panel->get<ZUInputName>() : nullptr;
    if (!input) {
        spdlog::error("ZUTutorial: the resource \"{}\" has no name-input panel", ZUInputName::RESOURCE);
        return;
    }
    panel->rect().stretch();
    input->Init(this);
}

void ZUTutorial::CloseTuto()
{
    if (!_tutoData)
        return;
    if (auto* controller = _controller.get())
        controller->OnClosed();
    ZULocalUser& user = ZULocalUser::Instance();
    // Marked and saved before the ending runs, so an ending that fails or waits for the server
    // does not undo the mark.
    user.SetTutorialDone(_tutorialIndex, true);
    user.SaveMB();
    game_object().set_active(false);
    if (_tutorialIndex == TUTORIAL_INDEX::FIRST_STAGE50) {
        DoneGetIdName();
        return;
    }
    if (ZUTutoSteps::EndsWithDiaGift(_tutorialIndex, _tutoData->_type))
        ShowDiaGift();
}

void ZUTutorial::ShowDiaGift()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // Copied, because the popup may outlast the step on the panel: a later Reset changes
    // _tutorialIndex.
    const int step = static_cast<int>(_tutorialIndex);
    // The popup stays until the server's reply closes it; its confirm may be
    // pressed again, and the server grants each step's gift only once.
    pm->Show(POPUP::COMMON_STRICT, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
             engine::Value(static_cast<int32_t>(PopupCommon::DESC::REWARD_DIA_700)), [step] {
                 if (ZULambdaAPI* api = ZULambdaAPI::Instance())
                     api->CallAddTutorialDia(GIFT_DIA, step);
             });
}

void ZUTutorial::DoneGetIdName()
{
    // Comes before the request, because RebirthRequest::Send reads the deck's highest reinforce
    // and level and makes the save text.
    if (ZUDeckController* deck = engine::find_first<ZUDeckController>())
        deck->AddMagicMinion_5Rank_Forcely();
    // The controller first waits until no other request is open; without a controller the request
    // is tried at once.
    if (ZUTutorialController* controller = _controller.get())
        controller->SendFirstRebirth(FIRST_REBIRTH_MEDALS);
    else
        RebirthRequest::Send(FIRST_REBIRTH_MEDALS, false);
}
