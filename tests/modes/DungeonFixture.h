#pragma once
// A headless main scene for the dungeon tests: the small data tables (every
// dungeon row pays 3a = 3000 of its material; boss 40 attacks with magic,
// the boss of dungeon 1 row 0 is minion 5, who does not), the dungeon tab's
// two views and a battle view filled by the dungeon screens, the popup
// manager with the shell's and the dungeons' popups, the cloud-function
// client on a scripted transport, and the battle controller's object with
// the dungeon controller below it, but no battle controller (the battle's
// side is the scenarios'). A test puts what the save held into the local
// user, then calls Init.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/fixtures/ZUDBFixture.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "modes/ZUDungeonController.h"
#include "modes/ZUDungeonReplies.h"
#include "modes/screens/DungeonScreens.h"
#include "modes/screens/MenuDungeon.h"
#include "modes/screens/SubMenuDungeon.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/NaviMianSub.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace dungeon_test {

inline zu_test::DataTables DungeonTables()
{
    zu_test::DataTables d = zu_test::SmallTables();
    // Minion 40 as MakeMinion builds it, with a magic attack.
    d.minions[40] = ZU_DB::MinionParam(40, 0, 0, 0, 250.0f, 5, 1, 0, 0, 1040, 140, 1, 0, 50, 60, 0, 1.0f, 0, 0, 0.0f, 0,
                                       0.0f, 0, 0, 0, 0.0f, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0);
    const ZU_DB::DungeonParam& r = d.dungeons[1][0];
    d.dungeons[1][0] = ZU_DB::DungeonParam(r.Reinforce(), r.RewardF(), r.RewardJ(), r.MapIndex(), 5, r.ElMinion0(),
                                           r.ElMinion1(), r.ElMinion2());
    return d;
}

inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "dungeon\tuiDifficulty0\tNormal\n"
    "dungeon\tuiDifficulty1\tHard\n"
    "dungeon\tuiDifficulty2\tVery Hard\n"
    "minion\tm40\tDragon\n"
    "minion\tm5\tGuard\n"
    "species\thuman\tHuman\n"
    "species\torc\tOrc\n"
    "species\tuiNone\tNone\n"
    "token\ttoken_12\tLight Stone\n";

inline constexpr const char* kController = "ZUGameController/ZUDungeonController";
inline constexpr const char* kPanel = "IdleGameUI/MainScreen/Panels/Dungeon";
inline constexpr const char* kMenu = "IdleGameUI/MainScreen/Panels/Dungeon/Main";
inline constexpr const char* kSub = "IdleGameUI/MainScreen/Panels/Dungeon/Sub";
inline constexpr const char* kBattleView = "IdleGameUI/MainScreen/BattleView";
inline constexpr const char* kIngame = "IdleGameUI/MainScreen/BattleView/DungeonIngame";
inline constexpr const char* kCurtain = "IdleGameUI/MainScreen/BattleView/DungeonLoading";

class DungeonFixture : public ::testing::Test {
protected:
    static constexpr int FPS = 20;

    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(DungeonTables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        DungeonScreens::Register(h->app().resources());
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        user().AssignToken(TOKEN::DIAMOND, ZUDouble(1000), false);
    }
    void TearDown() override
    {
        h.reset();
        ZULocalUser::SetDiffUTC(0);
    }

    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& game = engine::create_object("ZUGameController");
        SceneKit::AddController<ZUDungeonController>(game, "ZUDungeonController");

        engine::GameObject& ui = SceneKit::UiRoot();
        engine::GameObject& screen = engine::create_object("MainScreen", &ui);
        screen.rect().stretch();
        engine::create_object("SpriteProvider", &screen).add_component<ZUSpriteProvider>().FillPlaceholders(41, 16, 4);
        engine::GameObject& panels = engine::create_object("Panels", &screen);
        panels.rect().stretch();
        // The main screen's dungeon panel: two views with their placeholder titles.
        engine::GameObject& panel = engine::create_object("Dungeon", &panels);
        panel.rect().stretch();
        auto& navi = panel.add_component<NaviMianSub>();
        for (const char* name : {"Main", "Sub"}) {
            engine::GameObject& view = engine::create_object(name, &panel);
            view.rect().stretch();
            engine::create_object("Title", &view).add_component<engine::Text>().set_text("Dungeon list");
            (std::string(name) == "Main" ? navi._mainGo : navi._subGo) = &view;
        }
        engine::create_object("BattleView", &screen).rect().stretch();
        DungeonScreens::BuildInMainScreen(screen);
        PopupManager::Create(ui);
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    ZUDungeonController& dungeons() { return *h->get<ZUDungeonController>(kController); }
    ZUUpgradeController& timers() { return *h->get<ZUUpgradeController>(kController); }
    MenuDungeon& menu() { return *h->get<MenuDungeon>(kMenu); }
    SubMenuDungeon& sub() { return *h->get<SubMenuDungeon>(kSub); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    ZULambdaAPI& api() { return *ZULambdaAPI::Instance(); }
    double Now() { return Formula::GetUnixTimeStampUTC(); }
    int Tickets() { return user().GetToken(TOKEN::DUNGEON_TICKET).GetInt1000ForSecure(); }
    void Run(double seconds) { h->advance(seconds, FPS); }

    // What the save held: per dungeon (open until, difficulty, progress;
    // open until 0 = closed), the search cooldown's end, tickets and the
    // refill timer's end.
    struct Stored {
        double openUntil[5] = {0, 0, 0, 0, 0};
        int difficulty[5] = {0, 0, 0, 0, 0};
        int progress[5] = {0, 0, 0, 0, 0};
        double searchEnd = 0.0;
        int tickets = 1;
        double ticketEnd = 0.0;
    };
    void Load(const Stored& s)
    {
        user().ClearLoadedDungeonInfo();
        for (int n = 0; n < 5; ++n)
            user().AddLoadedDungeonInfo(
                ZUDungeonInfo(s.openUntil[n] != 0.0, s.openUntil[n], s.difficulty[n], s.progress[n]));
        user().SetLoadedSearchDugeonInfo(s.searchEnd);
        user().AssignToken(TOKEN::DUNGEON_TICKET, ZUDouble(s.tickets), false);
        user().SetLoadedTicketEndTime(TOKEN::DUNGEON_TICKET, s.ticketEnd == 0.0 ? Now() + 600.0 : s.ticketEnd);
    }
    void Start(const Stored& s)
    {
        Load(s);
        dungeons().Init();
    }
    // Dungeon 0 open for a day and the rest closed; `d` and `p` its frontier.
    Stored OpenZero(int d = 0, int p = 0)
    {
        Stored s;
        s.openUntil[0] = Now() + 86400.0;
        s.difficulty[0] = d;
        s.progress[0] = p;
        return s;
    }

    // Shown popup's id and argument; id -1 when not shown.
    std::pair<int64_t, int64_t> Shown(POPUP popup)
    {
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        if (!obj || !obj->active_in_hierarchy())
            return {-1, 0};
        const PanelParam* param = obj->get<PanelParam>();
        const engine::Value& arg = param->GetParamObj();
        return {param->GetParam(), arg.is_number() ? arg.as_int64() : -1};
    }
    std::string PopupPath(POPUP popup) { return "IdleGameUI/Popups/" + std::string(Popups::RootName(popup)); }
    engine::json::Json Request(size_t i) { return engine::json::Json::parse(transport->Requests().at(i).json); }
    void Reply(const std::string& json)
    {
        const auto dict = engine::json::Json::parse(json);
        const std::string method = dict["method"];
        if (method == "search_dungeon_dia")
            ZUDungeonReplies::ResponSearchDungeonDia(api(), dict);
        else
            ZUDungeonReplies::ResponFullDungeonTicket(api(), dict);
    }

    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
};

} // namespace dungeon_test
