#pragma once
// A headless main scene for the daily quest tests: the small data tables
// (minions 0..39, rank (i / 4) % 8), the value-change hub, the popup manager
// with the shell's and the daily quests' screens, the cloud-function client
// on a scripted transport, and the battle controller's object with a quest
// link of known gold per second and the daily quest controller below it (not
// initialised: a test first puts what the save held into the local user and
// sets the clock, then calls Init).
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/Formula.h"
#include "data/fixtures/ZUDBFixture.h"
#include "economy/ZUDailyQuestController.h"
#include "economy/screens/DailyQuestScreens.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/LinkRecorderComponent.h"
#include "shell/main/QuestLinkRecorder.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace daily_test {

inline constexpr const char* kDailyObject = "ZUGameController/ZUDailyQuestController";
inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "daily\tuiGetNewDailyQuests\tNew quests!\n"
    "time\tuiRemainTime\tTime left\n";

using QuestLinks = LinkRecorderComponent<QuestLinkRecorder>;

class DailyQuestFixture : public ::testing::Test {
protected:
    virtual zu_test::DataTables Tables() { return zu_test::SmallTables(); }

    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(Tables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        DailyQuestScreens::Register(h->app().resources());
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        user().SetLevel_RebirthStage50(0);
        user().ClearLoadedDailyQuestInfo();
        user().SetLoadedDailyQuestTime(0.0);
        engine::rng().Seed(7);
        clockNow = Formula::GetUnixTimeStampUTC();
        timers().SetClock([this] { return clockNow; });
    }
    void TearDown() override
    {
        h.reset();
        ZULocalUser::SetDiffUTC(0);
    }

    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& ui = SceneKit::UiRoot();
        auto& icons = engine::create_object("SpriteProvider", &ui).add_component<ZUSpriteProvider>();
        icons.FillPlaceholders(41, 1, 1);
        PopupManager::Create(ui);
        engine::GameObject& game = engine::create_object("ZUGameController");
        game.add_component<QuestLinks>();
        SceneKit::AddController<ZUDailyQuestController>(game, "ZUDailyQuestController");
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    ZUDailyQuestController& daily() { return *h->get<ZUDailyQuestController>(kDailyObject); }
    ZUUpgradeController& timers() { return *h->get<ZUUpgradeController>(kDailyObject); }
    QuestLinks& quests() { return *engine::find_first<QuestLinks>(); }
    PopupManager& pm() { return *PopupManager::Instance(); }

    // Moves the refill timer's clock on and lets it poll.
    void Advance(double seconds)
    {
        clockNow += seconds;
        h->step(ZUDailyQuestController::POLL_INTERVAL + 0.01f);
    }

    // What the save held: quests and the end of the refill period.
    void Stored(const std::vector<DailyQuest>& held, double endTime)
    {
        user().ClearLoadedDailyQuestInfo();
        for (const DailyQuest& d : held)
            user().AddLoadedDailyQuestInfo(FB_ZU_SAVE::FBDailyQuestInfo(
                d.mindex0, d.mindex1, d.mindex2, d.mindex3, d.num0, d.num1, d.num2, d.num3, d.rewardDia,
                d.rewardGold, d.rewardHonor, d.progress0, d.progress1, d.progress2, d.progress3, d.isDone ? 1 : 0));
        user().SetLoadedDailyQuestTime(endTime);
    }
    // A quest on the given kinds (-1 unused), `num` kills each.
    static DailyQuest Quest(std::array<int, 4> kinds, int num, int dia = 10, int gold = 20, int honor = 0)
    {
        DailyQuest d;
        d.mindex0 = kinds[0], d.mindex1 = kinds[1], d.mindex2 = kinds[2], d.mindex3 = kinds[3];
        d.num0 = kinds[0] >= 0 ? num : 0, d.num1 = kinds[1] >= 0 ? num : 0;
        d.num2 = kinds[2] >= 0 ? num : 0, d.num3 = kinds[3] >= 0 ? num : 0;
        d.rewardDia = dia, d.rewardGold = gold, d.rewardHonor = honor;
        return d;
    }
    // Every used target kind of the held quests, in order.
    std::vector<int> HeldKinds()
    {
        std::vector<int> kinds;
        for (int i = 0; i < daily().GetNumDailyQuest(); ++i)
            for (int k = 0; k < 4; ++k)
                if (ZUDailyQuestController::Target(*daily().GetDailyQuest(i), k).num > 0)
                    kinds.push_back(ZUDailyQuestController::Target(*daily().GetDailyQuest(i), k).kind);
        return kinds;
    }

    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
    double clockNow = 0.0;
};

} // namespace daily_test
