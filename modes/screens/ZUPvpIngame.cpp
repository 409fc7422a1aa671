/*
 * Shows the enemy's side of a PVP battle: minion frames with health bars, relics, and an exit that
 * asks first. The first Show builds the frames and receivers once; each later Show with true fills
 * them from the PVP controller and registers the receivers in use. ClearIngmaeReceiver unregisters
 * them again. The slot index j ties image, frame, bar and receiver together.
 */
#include "modes/screens/ZUPvpIngame.h"

#include "battle/ZUGameController.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpFrames.h"
#include "shell/PopupManager.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/screens/PopupCommon.h"
#include "server/ZULambdaNotice.h"

namespace {

// Enemy slot j listens on sub key 100 + j, so the third bar uses 102.
constexpr int HP_SUB_KEY = 100;

} // namespace

void ZUPvpIngame::on_enable()
{
    // The panel goes last first and the loading object after it, which keeps the loading object in
    // front among shared siblings.
    game_object().set_as_last_sibling();
    if (engine::GameObject* loading = _loadingPvp.get())
        loading->set_as_last_sibling();
}

void ZUPvpIngame::LoadOnce()
{
    // Set so that this runs once: a second run would add another receiver to each bar and append
    // to the lists again.
    _isLoaded = true;
    for (size_t j = 0; j < _imgEnemyMinions.size(); ++j) {
        // There may be fewer bars than minion images; a slot without a bar gets no receiver.
        engine::Slider* bar = j < _hpBarEnemy.size() ? _hpBarEnemy[j].get() : nullptr;
        HpReciever* receiver = nullptr;
        if (bar) {
            bar->set_value(1.0f);
            receiver = &bar->game_object().add_component<HpReciever>();
            // Category, sub key and slider are set here, before Show registers the receiver.
            receiver->_category = VALUE_CHANGE_CATEGORY::PVP_INGAME;
            receiver->_subKey = HP_SUB_KEY + static_cast<int32_t>(j);
            receiver->_sliderHp = bar;
        }
        // A null entry is added as well, so that the lists keep the same index for the same slot.
        _hpRecievers.emplace_back(receiver);
        _frameEnemyMinions.emplace_back(FrameMinion::CreateIn(_imgEnemyMinions[j].get()));
    }
    _frameEnemyRelics = PvpFrames::Make<FrameRelic>(_imgEnemyRelics);
    if (engine::Button* exit = _btnExit.get()) {
        exit->on_click.remove_all();
        exit->on_click.add([self = engine::Ref<ZUPvpIngame>(this)] {
            if (ZUPvpIngame* view = self.get())
                view->ClickExit();
        });
    }
}

void ZUPvpIngame::ClickExit()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::YES_NO),
             ZULambdaNotice::Message(PopupCommon::DESC::WILL_YOU_FINISH_PVP), [] {
                 if (PopupManager* m = PopupManager::Instance())
                     m->CloseLastPopup();
                 // Only a PVP battle still being fought can be given up.
                 if (ZUGameController::IsNullInstance())
                     return;
                 // Looked up when the player confirms, since the battle can have ended while the
                 // popup was open.
                 ZUGameController* gc = ZUGameController::Instance();
                 if (gc->IsFighting() && gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::PVP)
                     gc->Defeat_Battle();
             });
}

void ZUPvpIngame::Show(bool isShow)
{
    // Loading comes before anything else because the loop below walks the lists it fills, even
    // when the first call only hides the view.
    if (!_isLoaded)
        LoadOnce();
    game_object().set_active(isShow);
    if (engine::GameObject* magics = _panelMagics.get())
        magics->set_active(isShow);
    // Hiding leaves the receivers registered; they are released through ClearIngmaeReceiver or by
    // a later Show that finds their slot unused.
    if (!isShow)
        return;
    ZUPVPController* pvp = ZUPVPController::Find();
    if (!pvp)
        return;
    pvp->PrepareEnemyMagicBtns();
    const std::vector<PvpEnemyData>& minions = pvp->GetPvpMinions();
    for (size_t j = 0; j < _hpRecievers.size(); ++j) {
        // With three minions, slots 0 to 2 are used and the rest are hidden. NUM_MINIONS caps the
        // count even if the controller holds more.
        const bool isUsed = j < static_cast<size_t>(NUM_MINIONS) && j < minions.size();
        FrameMinion* frame = _frameEnemyMinions[j].get();
        HpReciever* receiver = _hpRecievers[j].get();
        engine::Slider* bar = j < _hpBarEnemy.size() ? _hpBarEnemy[j].get() : nullptr;
        if (isUsed) {
            if (frame)
                frame->Reset(minions[j]._index, minions[j]._level, true);
            if (receiver)
                receiver->Regist();
        } else {
            if (frame)
                frame->Hide();
            // A slot used in the last battle may still be registered, so it is released when this
            // enemy has fewer minions.
            if (receiver)
                receiver->Unregist();
        }
        if (bar)
            bar->game_object().set_active(isUsed);
    }
    PvpFrames::Fill(_frameEnemyRelics, pvp->GetPvpRelics(), PvpFrames::EnemyFields);
}

void ZUPvpIngame::ClearIngmaeReceiver()
{
    const ZUPVPController* pvp = ZUPVPController::Find();
    // The count comes from the controller's current list, so this must be called while that list
    // still belongs to the battle being left. With no controller nothing is unregistered.
    const size_t count = pvp ? pvp->GetPvpMinions().size() : 0;
    for (size_t j = 0; j < count && j < _hpRecievers.size(); ++j)
        if (HpReciever* receiver = _hpRecievers[j].get())
            receiver->Unregist();
}
