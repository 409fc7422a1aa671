/*
 * Lets one button buy several levels of a quest at once. Reset stores the quest, the number of
 * levels and the buff flag, and binds the click; DisplayReset adjusts the number when the quest's
 * level has changed. Both finish in Display, which writes the caption and the price and sets the
 * enabling. The click reads the stored fields when it is pressed, so it buys the number last
 * displayed.
 */
#include "economy/screens/QuestUpgradeButton.h"

#include "data/ZUDataManager.h"
#include "economy/ZUQuestController.h"
#include "engine/GameObject.h"
#include "engine/Objects.h"
#include "engine/Text.h"
#include "shell/screens/ScreenParts.h"
#include "state/ZULocalUser.h"

void QuestUpgradeButton::awake()
{
    if (!_btnUpgrade)
        _btnUpgrade = game_object().get<engine::Button>();
    if (!_disBtnUpgrade)
        _disBtnUpgrade = game_object().get<DisableButton>();
}

void QuestUpgradeButton::Reset(int indexQ, int curLev, int upgradeUnit, bool isBuffSlide)
{
    _indexQ = indexQ;
    _upgradeUnit = upgradeUnit;
    _isBuffSlide = isBuffSlide;
    // Looked up here as well, so Display can set the enabling even when Reset comes before awake.
    if (!_disBtnUpgrade)
        _disBtnUpgrade = game_object().get<DisableButton>();
    Display(curLev);
    if (engine::Button* b = _btnUpgrade.get()) {
        // Reset can run again on the same button; without clearing, one click would upgrade once
        // per earlier Reset.
        b->on_click.remove_all();
        b->on_click.add([self = engine::Ref<QuestUpgradeButton>(this)] {
            QuestUpgradeButton* button = self.get();
            ZUQuestController* quests = engine::find_first<ZUQuestController>();
            if (button && quests)
                quests->ClickUpgrade(button->_indexQ, button->_upgradeUnit);
        });
    }
}

void QuestUpgradeButton::DisplayReset(int curLev)
{
    // curLev is 0-based, hence the extra 1: with the buff at level 25 and curLev 9, 25 - 9 - 1 =
    // 15 levels are missing. Once the level is reached the result is 0 or less, and Display
    // disables the button.
    if (_isBuffSlide && _indexQ >= 0 && _indexQ < ZUDataManager::Instance().GetQuestsNum())
        _upgradeUnit = ZUDataManager::Instance().GetQuestInfo(_indexQ).BuffLevActive() - curLev - 1;
    Display(curLev);
}

void QuestUpgradeButton::Display(int curLev)
{
    const ZUQuestController* quests = engine::find_first<ZUQuestController>();
    if (!quests || _indexQ < 0 || _indexQ >= ZUDataManager::Instance().GetQuestsNum())
        return;
    const ZUDouble price =
        quests->GetCurrUpgradeCost(ZUDataManager::Instance().GetQuestInfo(_indexQ), curLev, _upgradeUnit);
    if (engine::Text* t = _tUpgradeUnit.get())
        t->set_text(engine::text::format("{0} +{1}", ScreenParts::Localized("uiUpgrade"), _upgradeUnit));
    if (engine::Text* t = _tCost.get())
        t->set_text(price.GetStringNum());
    if (DisableButton* d = _disBtnUpgrade.get())
        d->Interactable(_upgradeUnit > 0 && ZULocalUser::Instance().IsFullToken(TOKEN::GOLD, price));
}
