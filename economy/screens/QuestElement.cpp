/*
 * Drives one quest row: switches between its open and closed look, refreshes prices, rewards and
 * time, and brings out the multi-level buttons after quick upgrades. Reset prepares a reused row
 * and goes through the same DisplayUpgrade and UpdateTime as later refreshes. DisplayUpgrade with
 * the effect feeds ClickUpgradeForSlide, while DoUpdate advances the time. Both use
 * _elapsForSlide, which measures the counting window before the slide is out and its display time
 * afterwards. Prices are compared with the user's gold, while the quest controller answers for the
 * buff and for affordable blocks of levels.
 */
#include "economy/screens/QuestElement.h"

#include <algorithm>
#include <cmath>

#include "data/ZUDataManager.h"
#include "data/ZUFormatter.h"
#include "economy/ZUQuestController.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "engine/ui/Color.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

const engine::Color kNameOpened{0.212f, 0.133f, 0.035f, 1.0f};
const engine::Color kNameClosed{0.631f, 0.5f, 0.34f, 1.0f};
const engine::Color kValueClosed{0.521f, 0.376f, 0.2f, 1.0f};
const engine::Color kBuffCaption{0.5f, 0.333f, 0.121f, 1.0f};
const engine::Color kBuffLocked{0.75f, 0.75f, 0.75f, 1.0f};
const engine::Color kBuffOn{0.5f, 0.7f, 0.09f, 1.0f};

// An empty Ref is skipped here and in the helpers below, so a row that lacks a widget is still
// filled as far as its fields go.
void Show(const engine::Ref<engine::Button>& button, bool show)
{
    if (engine::Button* b = button.get())
        b->game_object().set_active(show);
}

void Show(const engine::Ref<engine::Image>& image, bool show)
{
    if (engine::Image* i = image.get())
        i->game_object().set_active(show);
}

void Tint(const engine::Ref<engine::Text>& text, engine::Color color)
{
    if (engine::Text* t = text.get())
        t->set_color(color);
}

void SetText(const engine::Ref<engine::Text>& text, std::string value)
{
    if (engine::Text* t = text.get())
        t->set_text(std::move(value));
}

void Show(engine::GameObject* obj, bool show)
{
    if (obj)
        obj->set_active(show);
}

void ShowComponent(engine::Component* c, bool show)
{
    if (c)
        c->game_object().set_active(show);
}

void Enable(const engine::Ref<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.get())
        b->set_interactable(on);
}

bool Affordable(const ZUDouble& price) { return ZULocalUser::Instance().IsFullToken(TOKEN::GOLD, price); }

// The list is a pointer to member so that one helper serves both the normal and the disabled
// icons; without a provider or image nothing changes.
void Icon(const engine::Ref<engine::Image>& image, std::vector<std::string> ZUSpriteProvider::*list, int index,
          const char* name)
{
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find(); icons && image)
        ZUSpriteProvider::Apply(image.get(), icons->*list, index, name);
}

// Looked up on each call and not kept, so callers must test for null.
ZUQuestController* Quests() { return engine::find_first<ZUQuestController>(); }

// The slide's two steps when it does not aim at the buff: the largest
// block of levels the gold covers (100 levels whether covered or not).
struct SlideSteps {
    int add;
    int small;
};
constexpr SlideSteps kSlideSteps[] = {{10000, 100}, {1000, 50}};
constexpr SlideSteps kSlideFallback{100, 10};
// Below this many missing levels the buff slide has one button.
constexpr int kBuffSlideSplit = 10;

} // namespace

// The look is set first, then DisplayUpgrade and UpdateTime write the values, and last the
// listener, arrows and slide are put back, since the row may have shown another quest before.
void QuestElement::Reset(const QuestData& qd, const ZUDouble& curOpen, const ZUDouble& curUpgradeCost,
                         const ZUDouble& curRewardPlus, const ZUDouble& curReward, bool isUpgrading, float per,
                         double remainTime)
{
    _questIndex = qd.index;
    Show(btnOpen, !qd.isOpened);
    Show(btnUpgrade, qd.isOpened);
    Icon(imgStart, &ZUSpriteProvider::_iconQuests, qd.index, "_iconQuests");
    Icon(imgNotOpen, &ZUSpriteProvider::_iconQuestsDisable, qd.index, "_iconQuestsDisable");
    if (qd.isOpened) {
        // Only a starting value: DisplayUpgrade below reaches UpdateUpgrade, which switches the
        // button on again if the gold covers the price.
        DisButtonUpgrade(false);
        ShowStartButton(!isUpgrading);
        Show(imgNotOpen, false);
        Enable(btnInfo, true);
        Tint(textName, kNameOpened);
        Tint(textReward, engine::Color::white());
        Tint(textTime, engine::Color::white());
    } else {
        DisButtonOpen(false);
        Show(btnStart, false);
        Show(imgStart, true);
        Show(imgNotOpen, true);
        Enable(btnInfo, false);
        Tint(textName, kNameClosed);
        Tint(textReward, kValueClosed);
        Tint(textTime, kValueClosed);
        UpdateOpen(curOpen);
    }
    const ZUDataManager& data = ZUDataManager::Instance();
    // Tested before GetQuestInfo, so an index outside the quest table counts as having no buff and
    // is not looked up.
    const bool known = qd.index >= 0 && qd.index < data.GetQuestsNum();
    // Levels count from 0 and the threshold from 1: with BuffLevActive at 10, level 9, shown as
    // Lv.10, already has the buff.
    const bool buffLevel = known && qd.level + 1 >= data.GetQuestInfo(qd.index).BuffLevActive();
    // The final false keeps a mere refill from playing the effect or counting as an upgrade
    // towards the slide.
    DisplayUpgrade(qd, curUpgradeCost, curRewardPlus, curReward, buffLevel, false);
    UpdateTime(per, remainTime);

    if (engine::Button* info = btnInfo.get()) {
        // Without this, a reused row would open the details of each quest it had shown. The new
        // listener captures the index by value, so it does not read the row when clicked.
        info->on_click.remove_all();
        const int index = qd.index;
        info->on_click.add([index] {
            if (PopupManager* pm = PopupManager::Instance())
                pm->Show(POPUP::QUEST_DETAIL, 0, engine::Value(int32_t{index}));
        });
    }

    if (engine::Animator* fx = m_fxUpgrade.get())
        fx->game_object().set_active(false);
    UnactiveArrowOpen();
    UnactiveArrowStart();
    const ZULocalUser& user = ZULocalUser::Instance();
    if (qd.index == 0 && !qd.isOpened && user.GetTutorialDone(TUTORIAL_INDEX::FIRST_GAME_START)) {
        if (!user.GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_QUEST_OPEN))
            ActiveArrowOpen();
        else if (!user.GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_QUEST_START))
            ActiveArrowStart();
    }

    // A slide left out by the previous quest is withdrawn together with its count; otherwise
    // buttons and pending upgrades would pass to the new quest.
    ShowComponent(btnUpgrade1.get(), false);
    ShowComponent(btnUpgrade2.get(), false);
    ClearSlide();
    _isStatusSlide = false;
    _isStatusBuffSlide = false;
}

void QuestElement::UpdateOpen(const ZUDouble& curOpenCost)
{
    DisButtonOpen(Affordable(curOpenCost));
    SetText(txtOpenCost, curOpenCost.GetStringNum());
}

void QuestElement::DisplayUpgrade(const QuestData& qd, const ZUDouble& curUpgradeCost, const ZUDouble& curRewardPlus,
                                  const ZUDouble& curReward, bool isBuffOn, bool withUpgradeFx)
{
    _level = qd.level;
    SetText(_txtLev, engine::text::format("Lv.{0}", qd.level + 1));
    UpdateUpgrade(curUpgradeCost);
    UpdateReward(curRewardPlus, curReward);
    if (withUpgradeFx) {
        if (engine::Animator* fx = m_fxUpgrade.get()) {
            // The effect object rests inactive, switched off by Reset and on_enable, so it is
            // activated before the trigger is sent.
            fx->game_object().set_active(true);
            fx->set_trigger("upgrade");
        }
        // Counted before the test below: the third upgrade brings the slide out here, and the same
        // call then passes the new level to its buttons.
        ClickUpgradeForSlide();
        if (_isStatusSlide) {
            int cur = 0;
            int want = 0;
            const ZUQuestController* quests = Quests();
            // A slide aimed at the buff has reached its goal once the controller reports the buff
            // on, so it is taken back.
            if (_isStatusBuffSlide && quests && quests->GetCurrentIndexQuestBuffOn(_questIndex, cur, want)) {
                SlideOff();
                ClearSlide();
            }
            for (const auto& b : {btnUpgrade1, btnUpgrade2})
                if (QuestUpgradeButton* button = b.get())
                    button->DisplayReset(qd.level);
        }
    }
    ShowBuffLabel(isBuffOn);
}

// The label depends on where the quest lies relative to h, the user's quest-buff level. With h =
// 2, quests 0 to 2 show on or off, quest 3 shows the lock word, and quests from 4 on show nothing.
void QuestElement::ShowBuffLabel(bool isBuffOn)
{
    const int h = ZULocalUser::Instance().GetLevel_QuestBuff();
    Tint(_tuiBuff, kBuffCaption);
    if (_questIndex == h + 1) {
        SetText(_tBuffOnOff, ScreenParts::Localized("uiLock"));
        Tint(_tBuffOnOff, kBuffLocked);
    } else if (_questIndex > h + 1) {
        // Clear colours hide the texts while their objects stay active. The other branches
        // therefore set a visible colour each time, and the caption is tinted before the branches.
        Tint(_tuiBuff, engine::Color::clear());
        Tint(_tBuffOnOff, engine::Color::clear());
    } else if (isBuffOn) {
        SetText(_tBuffOnOff, ScreenParts::Localized("uiON"));
        Tint(_tBuffOnOff, kBuffOn);
    } else {
        SetText(_tBuffOnOff, ScreenParts::Localized("uiOFF"));
        Tint(_tBuffOnOff, engine::Color::white());
    }
}

void QuestElement::UpdateUpgrade(const ZUDouble& curUpgradeCost)
{
    DisButtonUpgrade(Affordable(curUpgradeCost));
    SetText(textUpgradeCost, curUpgradeCost.GetStringNum());
}

void QuestElement::UpdateReward(const ZUDouble& curRewardPlus, const ZUDouble& curReward)
{
    SetText(textUpgradeReward, engine::text::format("{0}<color=#ffd618>(+{1})</color>",
                                                    ScreenParts::Localized("uiUpgrade"), curRewardPlus.GetStringNum()));
    SetText(textReward, curReward.GetStringNum());
}

void QuestElement::UpdateTime(float per, double remainTime)
{
    // std::clamp lets NaN through, because comparisons with NaN are false, so non-finite shares
    // are replaced first. An infinite share thus becomes 0, not 1.
    const float share = std::isfinite(per) ? std::clamp(per, 0.0f, 1.0f) : 0.0f;
    if (engine::Slider* s = sliderTime.get())
        s->set_value_without_notify(share);
    // The drawn bar follows its right anchor: a share of 0.25 puts it at a quarter of the parent's
    // width.
    if (engine::Image* fill = imgTimeFill.get())
        fill->game_object().rect().anchor_max.x = share;
    // The ceiling of 2.0e9 lies below the int32_t maximum of 2,147,483,647, so the cast cannot
    // overflow. It drops the fraction: 59.9 s counts as 59.
    const double whole = std::isfinite(remainTime) ? std::clamp(remainTime, 0.0, 2.0e9) : 0.0;
    SetText(textTime, ZUFormatter::GetFormatedTimeHMS(static_cast<int32_t>(whole)));
}

void QuestElement::DisplayStart() { ShowStartButton(false); }

void QuestElement::DisplayOpen()
{
    Show(btnOpen, false);
    Show(btnUpgrade, true);
    // Off until UpdateUpgrade or DisplayUpgrade next compares the price with the gold.
    DisButtonUpgrade(false);
    ShowStartButton(true);
    Show(imgNotOpen, false);
    Enable(btnInfo, true);
    Tint(textName, kNameOpened);
    Tint(textReward, engine::Color::white());
    Tint(textTime, engine::Color::white());
}

void QuestElement::DisplayCompleteQuest(double time)
{
    ShowStartButton(true);
    UpdateTime(0.0f, time);
}

// True switches the button on, despite the name, so callers can pass the result of Affordable
// directly. DisButtonOpen works the same way.
void QuestElement::DisButtonUpgrade(bool isOn)
{
    if (DisableButton* d = _disBtnUpgrade.get())
        d->Interactable(isOn);
}

void QuestElement::DisButtonOpen(bool isOn)
{
    if (DisableButton* d = _disBtnOpen.get())
        d->Interactable(isOn);
}

void QuestElement::ShowStartButton(bool show)
{
    Show(btnStart, show);
    Show(imgStart, !show);
    if (show)
        SetText(txtStart, ScreenParts::Localized("uiQuestStart"));
}

void QuestElement::on_enable()
{
    if (engine::Animator* fx = m_fxUpgrade.get())
        fx->game_object().set_active(false);
}

// ---- The slide ----------------------------------------------------------------------

void QuestElement::ClickUpgradeForSlide()
{
    // While the slide is out, a further upgrade only restarts its time and is not counted.
    if (_isStatusSlide) {
        _elapsForSlide = 0.0f;
        return;
    }
    // Upgrades at 0, 0.8 and 1.6 s bring out the slide with the third. If the third comes at 2.5
    // s, DoUpdate has already cleared the count, and it opens a new window as the first.
    ++_countForSlide;
    if (_isCountingForSlide) {
        // The elapsed time goes on from the first of the upgrades.
        if (_countForSlide >= UPGRADES_FOR_SLIDE) {
            SlideOn();
            _isStatusSlide = true;
        }
    } else {
        _isCountingForSlide = true;
        _elapsForSlide = 0.0f;
    }
}

void QuestElement::DoUpdate(float dt)
{
    if (_isStatusSlide) {
        _elapsForSlide += dt;
        if (_elapsForSlide > DURATION_FOR_POINT) {
            SlideOff();
            _isStatusSlide = false;
            // Drops the count as well, so a full set of new upgrades is needed before the slide
            // returns.
            ClearSlide();
        }
    } else if (_isCountingForSlide) {
        _elapsForSlide += dt;
        if (_elapsForSlide > DURATION_FOR_SPREAD)
            ClearSlide();
    }
}

void QuestElement::ClearSlide()
{
    _isCountingForSlide = false;
    _elapsForSlide = 0.0f;
    _countForSlide = 0;
}

void QuestElement::SlideOn()
{
    const ZUQuestController* quests = Quests();
    if (!quests)
        return;
    const int h = ZULocalUser::Instance().GetLevel_QuestBuff();
    int cur = 0;
    int want = 0;
    // Called before the branch because it also fills cur, which both kinds of slide pass to their
    // buttons.
    const bool on = quests->GetCurrentIndexQuestBuffOn(_questIndex, cur, want);
    if (_questIndex > h || on) {
        SlideSteps steps = kSlideFallback;
        // The table runs from large to small and the first affordable block wins, so its order
        // matters. Gold for 1000 but not 10000 levels gives buttons of 50 and 1000; if neither is
        // covered, they are 10 and 100.
        for (const SlideSteps& s : kSlideSteps)
            if (quests->IsPossibleUpgrade(_questIndex, s.add)) {
                steps = s;
                break;
            }
        _up1Unit = steps.small;
        _up2Unit = steps.add;
        _isStatusBuffSlide = false;
        ShowSlideButton(btnUpgrade1, m_fxBtnUpgrade1, cur, _up1Unit, false);
        ShowSlideButton(btnUpgrade2, m_fxBtnUpgrade2, cur, _up2Unit, false);
        return;
    }
    _isStatusBuffSlide = true;
    // Matches the level + 1 comparison in Reset: cur 20 and want 25 give 4, hence one button,
    // while cur 4 gives 20, hence buttons of 10 and 20. The minimum of 1 prevents an offer of zero
    // or negative levels.
    const int missing = std::max(1, want - cur - 1);
    if (missing < kBuffSlideSplit) {
        _up1Unit = missing;
        ShowSlideButton(btnUpgrade1, m_fxBtnUpgrade1, cur, _up1Unit, true);
        ShowComponent(btnUpgrade2.get(), false);
    } else {
        _up1Unit = kBuffSlideSplit;
        _up2Unit = missing;
        ShowSlideButton(btnUpgrade1, m_fxBtnUpgrade1, cur, _up1Unit, false);
        // This button covers all the missing levels, so it is the one marked as aiming at the
        // buff.
        ShowSlideButton(btnUpgrade2, m_fxBtnUpgrade2, cur, _up2Unit, true);
    }
}

void QuestElement::ShowSlideButton(const engine::Ref<QuestUpgradeButton>& button,
                                   const engine::Ref<engine::Animator>& fx, int level, int unit, bool aimsAtBuff)
{
    QuestUpgradeButton* b = button.get();
    if (!b)
        return;
    b->game_object().set_active(true);
    b->Reset(_questIndex, level, unit, aimsAtBuff);
    if (engine::Animator* a = fx.get())
        a->set_trigger("slide");
}

// Leaves _isStatusSlide alone; DoUpdate clears it itself after this call.
void QuestElement::SlideOff()
{
    _isStatusBuffSlide = false;
    ShowComponent(btnUpgrade1.get(), false);
    ShowComponent(btnUpgrade2.get(), false);
}

// ---- Tutorial arrows ----------------------------------------------------------------

void QuestElement::ActiveArrowOpen() { Show(_fxOpenArrow.get(), true); }
void QuestElement::UnactiveArrowOpen() { Show(_fxOpenArrow.get(), false); }
void QuestElement::ActiveArrowStart() { Show(_fxStartArrow.get(), true); }
void QuestElement::UnactiveArrowStart() { Show(_fxStartArrow.get(), false); }
