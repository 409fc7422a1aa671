// The player's magic in the whole game: the battle's button, tapped like a
// finger, casts the magic through the real spell, cools down on screen and
// announces the cast.
#include <gtest/gtest.h>

#include "battle/ZUGameController.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "tests/scenarios/StartupFixture.h"
#include "weapons/ZUMagicController.h"

namespace scenarios {
namespace {

constexpr const char* BUTTON = "IdleGameUI/MainScreen/BattleView/MagicButtons/BtnMagic0";

class MagicButtonScenario : public StartupFixture {
protected:
    void Play()
    {
        Launch();
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(H().run_until([] { return ZUGameController::Instance()->IsMagicCastAllowed(); }, 10 * 60));
        // The start request's wait overlay takes every touch until it is answered.
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        H().step();
    }
    ZUMagicController& Magic() { return *ZUMagicController::Find(); }
    int ShownFx()
    {
        engine::GameObject* fx = PopupManager::Instance()->FindShowedPopup(POPUP::FX_MAGIC);
        return fx && fx->active_in_hierarchy() ? fx->get<PanelParam>()->GetParamIndex() : -1;
    }
};

TEST_F(MagicButtonScenario, TappingTheBattlesButtonCastsTheMagicAndItCoolsDownOnScreen)
{
    Play();
    ASSERT_TRUE(H().active(BUTTON));
    ASSERT_TRUE(H().interactable(BUTTON));
    ASSERT_TRUE(H().tap(BUTTON)) << H().last_error();
    H().step();
    EXPECT_NE(Magic().GetSpell(0, false), nullptr) << "the spell was made and cast";
    EXPECT_TRUE(Magic().IsCoolingDown(0));
    EXPECT_FALSE(H().interactable(BUTTON));
    EXPECT_EQ(ShownFx(), 0);
    H().advance(2.0);
    EXPECT_EQ(ShownFx(), -1) << "the announcement closes by itself";
    EXPECT_EQ(H().text(std::string(BUTTON) + "/Time"), "01:27");
    // Another tap on the cooling button casts nothing.
    H().tap(BUTTON);
    H().step();
    EXPECT_EQ(ShownFx(), -1);
}

} // namespace
} // namespace scenarios
