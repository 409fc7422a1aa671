/*
 * Runs the panel shown during a dungeon battle. Reset looks up the stage's row and enemy list,
 * fills the boss card and the enemy slots, and hands the same enemy counts to the dungeon
 * controller, with which the count receivers are then used. The exit button goes through a yes/no
 * popup before the battle is lost.
 */
#include "modes/screens/ZUDungeonIngame.h"

#include <string>

#include "battle/ZUGameController.h"
#include "data/ZUDataManager.h"
#include "modes/ZUDungeonController.h"
#include "modes/screens/DungeonBossCard.h"
#include "shell/PopupManager.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/PopupCommon.h"

void ZUDungeonIngame::awake()
{
    if (engine::Button* exit = _btnExit.get()) {
        exit->on_click.remove_all();
        // The action holds a Ref and checks it at each click, so a click does nothing once the
        // panel is gone.
        exit->on_click.add([self = engine::Ref<ZUDungeonIngame>(this)] {
            if (ZUDungeonIngame* panel = self.get())
                panel->ClickExit();
        });
    }
}

void ZUDungeonIngame::on_enable()
{
    // The order matters: the panel moves to the end of its siblings first and the loading object
    // after it, so that the loading object is drawn over the panel when they share a parent.
    game_object().set_as_last_sibling();
    if (engine::GameObject* loading = _loadingDungeon.get())
        loading->set_as_last_sibling();
}

void ZUDungeonIngame::Show(bool isOn) { game_object().set_active(isOn); }

void ZUDungeonIngame::ClickExit()
{
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // Only the popup's confirm action ends the battle; without a popup manager the click does
    // nothing.
    pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::YES_NO),
             engine::Value(static_cast<int32_t>(PopupCommon::DESC::WILL_YOU_FINISH_DUNGION)), [] {
                 // The popup is closed first, whatever the battle's state. The battle is looked up
                 // again at this point because it can have ended while the question was open.
                 if (PopupManager* m = PopupManager::Instance())
                     m->CloseLastPopup();
                 // Only a battle still being fought can be given up.
                 if (ZUGameController* gc = ZUDungeonController::Battle();
                     gc && gc->IsFighting() && gc->GetTypeIngame() == ZUGameController::TYPE_INGAME::DUNGEON)
                     gc->Defeat_Battle();
             });
}

void ZUDungeonIngame::Reset(int num, int subNum, int difficulty)
{
    ZUDataManager& data = ZUDataManager::Instance();
    // Stages are numbered through all difficulties in one row: subNum 2 at difficulty 1 is index
    // MAX_SUB_DUNGEON + 2.
    const int stageIndex = subNum + Defs::MAX_SUB_DUNGEON * difficulty;
    const ZU_DB::DungeonParam* row = data.GetDungeonParam(num, stageIndex);
    // The field's boss is available only once the battle has been built. Before that the row
    // decides, and with neither the kind is 0.
    const ZUGameController* gc = ZUDungeonController::Battle();
    const ZUBaseActor* boss = gc ? gc->GetEnemyHero() : nullptr;
    // The boss on the field, else the one the row names.
    const int kind = boss ? boss->GetIndex() : row ? row->BossIndex() : 0;
    // The reinforcement comes from the row even when the boss is taken from the field.
    const int reinforce = row ? row->Reinforce() : 0;
    DungeonBossCard::Fill({_iconBoss.get(), _iconAtk.get(), _tReinforce.get(), _txtAtk.get(), _txtHp.get(),
                           _txtDefPhysic.get(), _txtDefMagic.get(), _txtBossDesc.get()},
                          kind, reinforce);
    if (engine::Text* name = _txtBoss.get())
        name->set_text(data.GetLocalizedString("m" + std::to_string(kind)));

    ZUDungeonController* dungeons = ZUDungeonController::Find();
    // Cleared before the loop sets the new counts; clearing afterwards would drop them.
    if (dungeons)
        dungeons->CleanEnemyDetector();
    const std::vector<StageMinion> enemies = data.GetDungeonEnemy(num, stageIndex);
    ZUSpriteProvider* icons = ZUSpriteProvider::Find();
    // Enemy kinds beyond the last slot are neither drawn nor given to the controller.
    for (size_t i = 0; i < static_cast<size_t>(NUM_SLOTS); ++i) {
        engine::Image* img = _imgDungeonMinions[i].get();
        engine::Text* count = _txtNumDungeonMinions[i].get();
        if (i < enemies.size()) {
            const StageMinion& e = enemies[i];
            if (img) {
                if (icons)
                    ZUSpriteProvider::Apply(img, icons->_iconMinions, e._mIndex, "_iconMinions");
                // White also undoes the transparency that an earlier stage with fewer kinds left
                // on this slot.
                img->set_color(engine::Color::white());
            }
            // The starting count is written directly, so the label is right before its receiver is
            // told of a change.
            if (count)
                count->set_text(std::to_string(e._mNum));
            if (dungeons)
                dungeons->SetEnemyNumber(e._mIndex, e._mNum);
            if (count)
                if (auto* receiver = count->game_object().get<DungeonEnemyNumReciever>())
                    receiver->Regist(e._mIndex);
        } else {
            // An unused slot stays active and is only made invisible: a transparent icon and an
            // empty count.
            if (img)
                img->set_color(engine::Color::clear());
            if (count)
                count->set_text("");
        }
    }
}
