/*
 * Handles the two ways to automate the next quest from the top bar. start binds both buttons: the
 * gold one passes the press straight to the quest controller, while the dia one first opens a
 * confirm popup and acts in its callback. The remaining methods are called from outside to set the
 * enabling and the icon. The quest controller is looked up at each use, so no reference to it is
 * kept.
 */
#include "economy/screens/TopMenuQuest.h"

#include "engine/Objects.h"
#include "economy/ZUQuestController.h"
#include "data/ZUDataManager.h"
#include "shell/PopupManager.h"
#include "shell/main/ITutorialLink.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"

namespace {
ZUQuestController* Quests() { return engine::find_first<ZUQuestController>(); }
} // namespace

void TopMenuQuest::start()
{
    // Clears whatever text the layout came with, so no made-up price is visible before a real one
    // is written.
    if (engine::Text* t = m_TCostAuto.get())
        t->set_text({});
    if (engine::Text* t = m_TCostAutoDia.get())
        t->set_text({});
    if (engine::Button* b = m_BtnCostAuto.get()) {
        b->on_click.remove_all();
        b->on_click.add([self = engine::Ref<TopMenuQuest>(this)] {
            if (TopMenuQuest* t = self.get())
                t->PressCostAuto();
        });
    }
    if (engine::Button* b = m_BtnAutoDia.get()) {
        b->on_click.remove_all();
        b->on_click.add([self = engine::Ref<TopMenuQuest>(this)] {
            if (TopMenuQuest* t = self.get())
                t->PressCostAutoDia();
        });
    }
}

void TopMenuQuest::PressCostAuto()
{
    // The explanation does not replace the press: the automation below is requested in the same
    // call, whether or not the tutorial appears.
    if (!ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_AUTO_QUEST_DESC))
        if (ITutorialLink* tutorial = ITutorialLink::Find())
            tutorial->ShowTutorial(TUTORIAL_INDEX::FIRST_AUTO_QUEST_DESC, TUTORIAL_DELAY);
    if (ZUQuestController* q = Quests())
        q->ClickAutoStartQuest();
}

void TopMenuQuest::PressCostAutoDia()
{
    ZUQuestController* q = Quests();
    PopupManager* pm = PopupManager::Instance();
    // When every quest is automated the next index equals the quest count, and GetQuestInfo would
    // be asked for a quest that does not exist.
    if (!q || !pm || q->GetAutoQuestNextIndex() >= q->GetQuestNum())
        return;
    const int price = ZUDataManager::Instance().GetQuestInfo(q->GetAutoQuestNextIndex()).AutoCostDia();
    // The price travels as an unsigned number, so a negative one is raised to 0; a plain cast
    // would turn -1 into 4294967295.
    pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(price < 0 ? 0 : price),
             static_cast<int32_t>(PopupCommonDia::DESC::DO_AUTO_QUEST_DIA), [price] {
                 PopupManager* popups = PopupManager::Instance();
                 if (!popups)
                     return;
                 // Runs on confirmation, possibly much later, so the balance is read again and
                 // compared with the price captured when the popup opened. If it falls short, a
                 // notice is shown and this callback does not close the confirm popup.
                 if (ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, price)) {
                     if (ZUQuestController* quests = Quests())
                         quests->ClickAutoDiaStartQuest();
                     popups->CloseLastPopup();
                 } else {
                     popups->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                                  static_cast<int32_t>(PopupCommon::DESC::NOT_ENOUGH_DIA));
                 }
             });
}

void TopMenuQuest::DisButton(bool isOn)
{
    if (DisableButton* d = _disBtn.get())
        d->Interactable(isOn);
}

void TopMenuQuest::DisDiaButton(bool isOn)
{
    if (DisableButton* d = _disDiaBtn.get())
        d->Interactable(isOn);
}

void TopMenuQuest::ChangeAutoIndex(int index)
{
    engine::Image* img = m_imgCurrAutoIndex.get();
    if (!img)
        return;
    const bool any = index >= 0 && index < ZUDataManager::Instance().GetQuestsNum();
    img->game_object().set_active(any);
    if (any)
        if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
            ZUSpriteProvider::Apply(img, icons->_iconQuests, index, "_iconQuests");
}
