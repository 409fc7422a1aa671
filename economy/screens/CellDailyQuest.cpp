/*
 * Draws one daily quest in a reusable table row and passes its two button taps to the quest
 * controller. Reset copies the quest and draws everything once; UpdateCell then fetches the
 * controller's current copy by row and redraws just the parts that can change. Both taps act on
 * the stored row, not on the copied quest, and then reload the list, so the row must match the
 * quest's place in the controller.
 */
#include "economy/screens/CellDailyQuest.h"

#include <algorithm>

#include "economy/ZUDailyQuestController.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "shell/main/IQuestLink.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/PopupCommon.h"

namespace {

ZUDailyQuestController* DailyQuests() { return engine::find_first<ZUDailyQuestController>(); }

void Show(engine::Component* c, bool show)
{
    if (c)
        c->game_object().set_active(show);
}

void SetText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->set_text(value);
}

// Shows `image` with its amount when the reward is at least 1.
void ShowReward(const engine::Ref<engine::Image>& image, const engine::Ref<engine::Text>& text, int amount,
                const std::string& shown)
{
    Show(image.get(), amount >= 1);
    if (amount >= 1)
        SetText(text, shown);
}

} // namespace

// Called again for each quest the cell is reused for, so everything the former quest left must be
// overwritten or hidden.
void CellDailyQuest::Reset(const DailyQuest& dq, int row, engine::TableView* list)
{
    _dq = dq;
    _row = row;
    _tableDailyQuest = list;
    ResetDisplay();
    const engine::Ref<CellDailyQuest> self(this);
    if (engine::Button* b = _btnPass.get()) {
        // Without this a reused cell would run the click once for every Reset it has had.
        b->on_click.remove_all();
        b->on_click.add([self] {
            if (CellDailyQuest* c = self.get())
                c->ClickPass();
        });
    }
    if (engine::Button* b = _btnGetReward.get()) {
        b->on_click.remove_all();
        b->on_click.add([self] {
            if (CellDailyQuest* c = self.get())
                c->ClickGetReward();
        });
    }
}

void CellDailyQuest::ResetDisplay()
{
    ZUSpriteProvider* icons = ZUSpriteProvider::Find();
    for (int k = 0; k < NUM_TARGETS; ++k) {
        const DailyQuestTarget t = ZUDailyQuestController::Target(_dq, k);
        // A required number of 0 or less marks an unused place, and its picture, bar and text are
        // hidden.
        const bool used = t.num > 0;
        Show(_frameMinion[k].get(), used);
        Show(_sliderMinion[k].get(), used);
        Show(_tMinion[k].get(), used);
        if (used && icons && t.kind >= 0)
            ZUSpriteProvider::Apply(_frameMinion[k].get(), icons->_iconMinions, t.kind, "_iconMinions");
        // A target no kind could be drawn for shows an empty well, never
        // the picture a reused row held.
        else if (engine::Image* frame = _frameMinion[k].get(); used && frame)
            frame->set_sprite({});
    }
    ShowCounts();
    ShowReward(_rewardDia, _tRewardDia, _dq.rewardDia, std::to_string(_dq.rewardDia));
    ShowGold();
    ShowReward(_rewardHonor, _tRewardHonor, _dq.rewardHonor, std::to_string(_dq.rewardHonor));
    ShowButtons();
}

// Leaves out the pictures and the diamond and honor rewards, which keep what Reset drew. When the
// controller or the quest is not found, the last copy is drawn again.
void CellDailyQuest::UpdateCell()
{
    // The controller's copy holds the kills counted since the reset.
    if (ZUDailyQuestController* daily = DailyQuests())
        if (const DailyQuest* now = daily->GetDailyQuest(_row))
            _dq = *now;
    ShowCounts();
    // The gold text depends on the current income, so it is worked out anew even when no count has
    // moved.
    if (_dq.rewardGold > 0)
        ShowGold();
    ShowButtons();
}

void CellDailyQuest::ShowCounts()
{
    for (int k = 0; k < NUM_TARGETS; ++k) {
        const DailyQuestTarget t = ZUDailyQuestController::Target(_dq, k);
        // Also keeps the division below from a zero divisor.
        if (t.num <= 0)
            continue;
        // The shown count stops at the required number.
        const int shown = std::clamp(t.progress, 0, t.num);
        SetText(_tMinion[k], engine::text::format("{0}/{1}", shown, t.num));
        // 7 of 10 gives 0.7; a progress of 15 of 10 was clamped to 10, so the text reads 10/10 and
        // the bar stops at 1.
        const float share = static_cast<float>(shown) / static_cast<float>(t.num);
        if (engine::Slider* s = _sliderMinion[k].get())
            s->set_value_without_notify(share);
        // The fill is stretched by its right anchor as well, so its width follows the same share
        // as the slider's value.
        if (engine::Image* fill = _sliderFill[k].get())
            fill->game_object().rect().anchor_max.x = share;
    }
}

// The reward is stored as a multiplier: at 200 gold per second a rewardGold of 30 shows 6000, in
// the number format of ZUDouble. Without a quest link the icon still shows, with an empty text.
void CellDailyQuest::ShowGold()
{
    std::string shown;
    if (_dq.rewardGold >= 1)
        if (IQuestLink* quests = engine::find_first<IQuestLink>()) {
            ZUDouble gold = quests->GetLastRewardsPer1Sec();
            gold.Multiple(_dq.rewardGold);
            shown = gold.GetStringNum();
        }
    ShowReward(_rewardGold, _tRewardGold, _dq.rewardGold, shown);
}

// The two buttons exclude each other: an unfinished quest can be passed, a finished one can only
// be collected.
void CellDailyQuest::ShowButtons()
{
    if (DisableButton* d = _disBtnPass.get())
        d->Interactable(!_dq.isDone);
    if (DisableButton* d = _disBtnGetReward.get())
        d->Interactable(_dq.isDone);
}

void CellDailyQuest::ClickPass()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // The row is copied because the answer comes later, when this cell may be gone or hold another
    // quest. The cancel then still goes to the row that was tapped.
    const int row = _row;
    const engine::Ref<CellDailyQuest> self(this);
    pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::YES_NO),
             static_cast<int32_t>(PopupCommon::DESC::ARE_YOU_SURE), [row, self] {
                 if (ZUDailyQuestController* daily = DailyQuests())
                     daily->CancelDailyQuest(row);
                 if (CellDailyQuest* c = self.get())
                     c->Reload();
                 if (PopupManager* popups = PopupManager::Instance())
                     popups->CloseLastPopup();
             });
}

void CellDailyQuest::ClickGetReward()
{
    if (ZUDailyQuestController* daily = DailyQuests())
        daily->GetRewardDailyQuest(_row);
    // Runs after the controller call so the list is drawn from the quests as they stand
    // afterwards.
    Reload();
}

void CellDailyQuest::Reload()
{
    if (engine::TableView* list = _tableDailyQuest.get())
        list->reload();
}
