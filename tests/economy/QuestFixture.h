#pragma once
// A headless main scene for the quest tests: four quests of known numbers, the
// quest panel, the popup manager with the shell's and the quests' screens,
// the cloud-function client on a scripted transport, and the battle
// controller's object with a relic link whose quest effects a test sets and
// the quest controller below it (not initialised: a test first puts what the
// save held into the local user, then calls Init).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/fixtures/ZUDBFixture.h"
#include "economy/ZUQuestController.h"
#include "economy/screens/PanelQuest.h"
#include "economy/screens/QuestScreens.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "shell/GameControllers.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/LinkRecorderComponent.h"
#include "shell/main/RelicLinkRecorder.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace quest_test {

// Index, rps F/J, Time, Reward F/J, Open F/J, RewardLevup F/J, CostUpgrade
// F/J, AutoCost F/J, AutoCostDia, BuffLevActive, BuffOenCondition, BuffIndex,
// BuffValue.
inline zu_test::DataTables QuestTables()
{
    zu_test::DataTables d = zu_test::SmallTables();
    d.quests = {
        {0, 0, 0, 60, 100, 0, 50, 0, 10, 0, 20, 0, 500, 0, 50, 5, 30, 0, 5},
        {1, 0, 0, 3, 3, 1, 200, 0, 1, 1, 40, 0, 1000, 0, 75, 10, 50, 5, 6},
        {2, 0, 0, 600, 5, 1, 1000, 0, 2, 1, 80, 0, 2000, 0, 100, 15, 70, 7, 7},
        {3, 0, 0, 2000000, 7, 2, 5000, 0, 3, 2, 160, 0, 4000, 0, 125, 20, 90, 6, 8},
    };
    return d;
}

inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "quest\tq0\tPick Herbs\n"
    "quest\tq1\tChop Firewood\n"
    "quest\tuiQuestStart\tStart\n"
    "quest\tuiUpgrade\tUpgrade\n"
    "stage\tuiStage\t stages\n";

inline constexpr const char* kPanel = "IdleGameUI/Panels/Quest";
inline constexpr const char* kPopupLayer = "IdleGameUI/Popups";
inline constexpr const char* kQuestObject = "ZUGameController/ZUQuestController";

using RelicLinks = LinkRecorderComponent<RelicLinkRecorder>;

class QuestFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(QuestTables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        QuestScreens::Register(h->app().resources());
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        // Enough of everything unless a test says otherwise.
        user().AssignToken(TOKEN::GOLD, ZUDouble(1, 3), false);
        user().AssignToken(TOKEN::DIAMOND, ZUDouble(1000), false);
    }
    void TearDown() override
    {
        h.reset();
        ZULocalUser::SetDiffUTC(0);
    }

    static void BuildScene()
    {
        // Kept across scene loads, as in the game.
        SceneKit::EnsureLambdaApi();
        engine::GameObject& ui = SceneKit::UiRoot();
        auto& icons = engine::create_object("SpriteProvider", &ui).add_component<ZUSpriteProvider>();
        icons.FillPlaceholders(1, 1, 4);
        engine::GameObject& panels = engine::create_object("Panels", &ui);
        panels.rect().stretch();
        QuestScreens::BuildPanel("Quest", panels);
        PopupManager::Create(ui);
        engine::GameObject& game = engine::create_object("ZUGameController");
        game.add_component<RelicLinks>();
        SceneKit::AddController<ZUQuestController>(game, "ZUQuestController");
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    ZUQuestController& quests() { return *h->get<ZUQuestController>(kQuestObject); }
    ZUUpgradeController& timers() { return *h->get<ZUUpgradeController>(kQuestObject); }
    RelicLinks& relics() { return *engine::find_first<RelicLinks>(); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    double Now() { return Formula::GetUnixTimeStampUTC(); }
    double Gold() { return user().GetToken(TOKEN::GOLD).GetDouble(); }
    static const ZU_DB::QuestParam& Prm(int index) { return ZUDataManager::Instance().GetQuestInfo(index); }

    // What the save held: quest records, next automation index, save time.
    void Stored(std::vector<FB_ZU_SAVE::FBQuestInfo> records, int autoIndex, double lastTime)
    {
        user().ClearLoadedQuestInfo();
        for (const auto& r : records)
            user().AddLoadedQuestInfo(r);
        user().SetLoadedQuestNextAutoIndex(autoIndex);
        user().SetLoadedQuestLastTime(lastTime);
    }
    // A stored quest that is open at `lev`; `end` its timer's end (0: none).
    static FB_ZU_SAVE::FBQuestInfo Open(int lev, bool doing = false, double end = 0.0)
    {
        return FB_ZU_SAVE::FBQuestInfo(true, doing, lev, end);
    }
    static FB_ZU_SAVE::FBQuestInfo Closed() { return FB_ZU_SAVE::FBQuestInfo(false, false, 0, 0.0); }

    // A new player: nothing stored; then the controller's start.
    void InitNew()
    {
        Stored({}, 0, Now());
        quests().Init();
    }
    // Opens quests by playing (gold is plenty).
    void OpenQuests(std::initializer_list<int> indices)
    {
        for (int i : indices)
            quests().ClickOpenQuest(i);
    }

    // The item id and argument text of a shown popup; id -1 when not shown.
    std::pair<int64_t, std::string> Shown(POPUP popup)
    {
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        if (!obj || !obj->active_in_hierarchy())
            return {-1, {}};
        const PanelParam* param = obj->get<PanelParam>();
        const engine::Value& arg = param->GetParamObj();
        return {param->GetParam(),
                arg.kind() == engine::Value::Kind::Text ? arg.as_text() : std::to_string(arg.as_int64())};
    }

    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
};

} // namespace quest_test
