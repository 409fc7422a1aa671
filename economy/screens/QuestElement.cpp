#include "economy/screens/QuestElement.h"

#include <algorithm>
#include <cmath>

#include "data/ZUFormatter.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "engine/ui/Color.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

namespace {

const engine::Color kNameOpened{0.212f, 0.133f, 0.035f, 1.0f};
const engine::Color kNameClosed{0.631f, 0.5f, 0.34f, 1.0f};
const engine::Color kValueClosed{0.521f, 0.376f, 0.2f, 1.0f};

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

bool Affordable(const ZUDouble& price) { return ZULocalUser::Instance().IsFullToken(TOKEN::GOLD, price); }

} // namespace

void QuestElement::Reset(const QuestData& qd, const ZUDouble& curOpen, const ZUDouble& curUpgradeCost,
                         const ZUDouble& curRewardPlus, const ZUDouble& curReward, bool isUpgrading, float per,
                         double remainTime)
{
    _questIndex = qd.index;
    Show(btnOpen, !qd.isOpened);
    Show(btnUpgrade, qd.isOpened);
    if (qd.isOpened) {
        DisButtonUpgrade(false);
        ShowStartButton(!isUpgrading);
        Show(imgNotOpen, false);
        Tint(textName, kNameOpened);
        Tint(textReward, engine::Color::white());
        Tint(textTime, engine::Color::white());
    } else {
        DisButtonOpen(false);
        Show(btnStart, false);
        Show(imgStart, true);
        Show(imgNotOpen, true);
        Tint(textName, kNameClosed);
        Tint(textReward, kValueClosed);
        Tint(textTime, kValueClosed);
        UpdateOpen(curOpen);
    }
    DisplayUpgrade(qd, curUpgradeCost, curRewardPlus, curReward);
    UpdateTime(per, remainTime);
}

void QuestElement::UpdateOpen(const ZUDouble& curOpenCost)
{
    DisButtonOpen(Affordable(curOpenCost));
    SetText(txtOpenCost, curOpenCost.GetStringNum());
}

void QuestElement::DisplayUpgrade(const QuestData& qd, const ZUDouble& curUpgradeCost, const ZUDouble& curRewardPlus,
                                  const ZUDouble& curReward)
{
    SetText(_txtLev, engine::text::format("Lv.{0}", qd.level + 1));
    UpdateUpgrade(curUpgradeCost);
    UpdateReward(curRewardPlus, curReward);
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
    const float share = std::isfinite(per) ? std::clamp(per, 0.0f, 1.0f) : 0.0f;
    if (engine::Slider* s = sliderTime.get())
        s->set_value_without_notify(share);
    if (engine::Image* fill = imgTimeFill.get())
        fill->game_object().rect().anchor_max.x = share;
    const double whole = std::isfinite(remainTime) ? std::clamp(remainTime, 0.0, 2.0e9) : 0.0;
    SetText(textTime, ZUFormatter::GetFormatedTimeHMS(static_cast<int32_t>(whole)));
}

void QuestElement::DisplayStart() { ShowStartButton(false); }

void QuestElement::DisplayOpen()
{
    Show(btnOpen, false);
    Show(btnUpgrade, true);
    DisButtonUpgrade(false);
    ShowStartButton(true);
    Show(imgNotOpen, false);
    Tint(textName, kNameOpened);
    Tint(textReward, engine::Color::white());
    Tint(textTime, engine::Color::white());
}

void QuestElement::DisplayCompleteQuest(double time)
{
    ShowStartButton(true);
    UpdateTime(0.0f, time);
}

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
