// The game's own scene registration puts the real screens in place of the
// placeholders for every popup that has been built.
#include "StartupFixture.h"

#include "shell/PopupManager.h"
#include "shell/PopupPlaceholder.h"

namespace scenarios {
namespace {

using GameScreens = StartupFixture;

TEST_F(GameScreens, BuiltPopupsAreRealScreensInTheMainScene)
{
    Launch();
    WalkThroughIntro();
    ASSERT_TRUE(RunUntilMainScene()) << Scene();
    PopupManager* pm = PopupManager::Instance();
    ASSERT_NE(pm, nullptr);
    for (POPUP popup : {POPUP::OPTION, POPUP::OPTION_INFO, POPUP::OPTION_LANGUAGE, POPUP::SAVE, POPUP::LOAD, POPUP::COMMON, POPUP::EXIT}) {
        pm->Show(popup, 0, engine::Value(int32_t{0}));
        H().step();
        engine::GameObject* shown = pm->FindShowedPopup(popup);
        ASSERT_NE(shown, nullptr) << static_cast<int>(popup);
        EXPECT_EQ(shown->get<PopupPlaceholder>(), nullptr) << "placeholder for " << static_cast<int>(popup);
        pm->CloseLastPopup();
        H().step();
    }
}

} // namespace
} // namespace scenarios
