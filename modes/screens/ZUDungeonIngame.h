#pragma once
// The dungeon battle panel over the battle view: the boss card, the enemy
// kinds still to come with their counts (six slots; unused ones invisible)
// and the exit button, which asks first and then loses the battle (no
// ticket is spent). Shown by the dungeon controller when the battle starts,
// filled once the battle controller has built the battle, hidden with the
// result.
#include <array>

#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "modes/screens/DungeonEnemyNumReciever.h"

class ZUDungeonIngame : public engine::Component {
public:
    static constexpr int NUM_SLOTS = Defs::MAX_NUM_DUNGEON_MINION_KIND;

    engine::Ref<engine::Button> _btnExit;
    engine::Ref<engine::Image> _iconBoss;
    engine::Ref<engine::Text> _txtBoss;
    engine::Ref<engine::Text> _tReinforce;
    engine::Ref<engine::Image> _iconAtk;
    engine::Ref<engine::Text> _txtAtk;
    engine::Ref<engine::Text> _txtHp;
    engine::Ref<engine::Text> _txtDefPhysic;
    engine::Ref<engine::Text> _txtDefMagic;
    engine::Ref<engine::Text> _txtBossDesc;
    // Kept in front of the panel.
    engine::Ref<engine::GameObject> _loadingDungeon;
    std::array<engine::Ref<engine::Image>, NUM_SLOTS> _imgDungeonMinions;
    std::array<engine::Ref<engine::Text>, NUM_SLOTS> _txtNumDungeonMinions;

    // Fills the panel from the built battle's boss and the stage's enemy list.
    void Reset(int num, int subNum, int difficulty);
    void Show(bool isOn);
    void ClickExit();

protected:
    void awake() override;
    void on_enable() override;
};
