// The PVP screens with the real PVP controller and cloud-function client on a
// scripted transport, in a headless scene without a battle controller: the
// league view, the match popup, the in-battle view, the curtain and the
// victory popup, driven the way the replies drive them.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "collection/screens/MinionScreens.h"
#include "collection/screens/RelicScreens.h"
#include "data/fixtures/ZUDBFixture.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/BtnPvp.h"
#include "modes/screens/PopupPvp.h"
#include "modes/screens/PvpPanelBuilder.h"
#include "modes/screens/PvpPopupBuilders.h"
#include "modes/screens/ZULoadingPVP.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "server/ZUReplyRegistry.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/RichText.h"
#include "shell/ShellResources.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/ZUSpriteProvider.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace {

using Json = engine::json::Json;

// One row per line, with category, key and text split by tabs. Some keys end in a colon that
// belongs to the key, as in "uiWeekLeagueClose:". The short texts reappear inside the expected
// strings: "W" and "L" give "5W 3L", and {0} takes the number, so 7200 seconds read "2 h left".
constexpr const char* kTexts = "//\tkey\ttext\n"
                               "pvp\tuiLeagueTitle\tPVP League\n"
                               "pvp\tuiWeekLeagueClose:\tWeek ends:\n"
                               "pvp\tuiLeagueClose:\tLeague ends:\n"
                               "pvp\tuiWeekLeagueCloseDesc\tWeek tallied\n"
                               "pvp\tuiLeagueCloseDesc\tLeague tallied\n"
                               "pvp\tuiAttack\tAttack\n"
                               "pvp\tuiDefense\tDefense\n"
                               "pvp\tuiWin\tW\n"
                               "pvp\tuiLose\tL\n"
                               "pvp\tuiEnemyPvpNotInclude\tOther league\n"
                               "pvp\tuiPvpCurrRating:\tRating:\n"
                               "time\tafterHour\t{0} h left\n"
                               "time\tafterDay\t{0} d left\n";

constexpr const char* kController = "ZUGameController/ZUPVPController";
constexpr const char* kMain = "IdleGameUI/MainScreen/Pvp/Main";
constexpr const char* kIngame = "IdleGameUI/MainScreen/BattleView/PvpIngame";
constexpr const char* kCurtain = "IdleGameUI/MainScreen/BattleView/PvpLoading";

// "[0:0,1:1,...]" with `count` entries of five kinds whose level is the position.
std::string Deck(int count)
{
    // Deck(7) ends in "0:5,1:6" and Deck(0) is "[]". Levels rise with the position, so the
    // strongest entry is last and deck order can be told apart from strongest-first order.
    std::string s = "[";
    for (int i = 0; i < count; ++i)
        s += (i ? "," : "") + std::to_string(i % 5) + ":" + std::to_string(i);
    return s + "]";
}

// Each test gets its own harness, scene and transport. A test drives the screens in two ways: by
// calling the controller's Response methods directly, which sends nothing, or by queuing a reply
// on the transport and stepping frames until the client has handled it. Count sees only what went
// through the transport.
class ZUPvpTest : public ::testing::Test {
protected:
    static constexpr int FPS = 20;

    // The tables and texts are written before the harness exists, and builders, replies and
    // transport are registered before the scene loads. A failed ASSERT here makes gtest skip the
    // test body, so tests can rely on the loaded scene.
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        MinionScreens::Register(h->app().resources());
        RelicScreens::Register(h->app().resources());
        PvpPopupBuilders::Register(h->app().resources());
        ZULambdaAPI::RegisterReplies(ZUReplyRegistry::Current());
        // Shared with the client: the fixture keeps its pointer to queue replies and to read back
        // the requests.
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        pvp().Init();
        user().SetName("Ann");
        // AssignToken sets the amount and does not add to it, which is why later tests can go down
        // to 2 or 149 dia with the same call.
        user().AssignToken(TOKEN::DIAMOND, ZUDouble(500), false);
    }
    // The harness goes first, while the transport and the content folder still exist. The UTC
    // offset is static and would otherwise carry over into the next test.
    void TearDown() override
    {
        h.reset();
        ZULocalUser::SetDiffUTC(0);
    }
    // Static, so that the captureless lambda given to the scene list can call it. The object names
    // matter, since kController, kMain and the other paths are built from them.
    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& game = engine::create_object("ZUGameController");
        SceneKit::AddController<ZUPVPController>(game, "ZUPVPController");
        engine::GameObject& ui = SceneKit::UiRoot();
        engine::GameObject& screen = engine::create_object("MainScreen", &ui);
        screen.rect().stretch();
        engine::create_object("SpriteProvider", &screen).add_component<ZUSpriteProvider>().FillPlaceholders(41, 16, 4);
        // An otherwise empty parent: kIngame and kCurtain are looked up beneath it once the PVP
        // panel has been built.
        engine::create_object("BattleView", &screen).rect().stretch();
        PvpPanelBuilder::BuildPvpPanel(screen);
        PopupManager::Create(ui);
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    // These accessors dereference without a check, so they may be used only between the scene load
    // in SetUp and the reset in TearDown.
    ZUPVPController& pvp() { return *h->get<ZUPVPController>(kController); }
    ZULambdaAPI& api() { return *ZULambdaAPI::Instance(); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    void Run(double seconds) { h->advance(seconds, FPS); }
    // Counts over the whole test, answered or not, and is never reset. An unchanged count after a
    // second click therefore proves that nothing more was sent.
    size_t Count(const std::string& method)
    {
        size_t n = 0;
        for (const auto& r : transport->Requests())
            n += Json::parse(r.json).value("method", "") == method ? 1 : 0;
        return n;
    }
    static std::string Main(const std::string& rel) { return std::string(kMain) + "/" + rel; }
    static std::string Ingame(const std::string& rel) { return std::string(kIngame) + "/" + rel; }
    // The root's name comes from Popups::RootName, so the tests follow a renamed popup, but the
    // widgets must stay under its "Panel" child.
    static std::string Popup(POPUP popup, const std::string& rel)
    {
        return "IdleGameUI/Popups/" + std::string(Popups::RootName(popup)) + "/Panel/" + rel;
    }
    // Being known to the manager is not enough; the object must also be active along with all its
    // parents.
    bool Shows(POPUP popup)
    {
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy();
    }
    // All these notices share the one COMMON popup, so finding it open says little. Its parameter
    // object is compared with the message for the wanted DESC to tell one notice from another.
    bool ShowsMessage(PopupCommon::DESC desc)
    {
        engine::GameObject* obj = pm().FindShowedPopup(POPUP::COMMON);
        const PanelParam* param = obj && obj->active_in_hierarchy() ? obj->get<PanelParam>() : nullptr;
        return param && param->GetParamObj() == ZULambdaNotice::Message(desc);
    }
    // The PVP button's enter, answered by the server.
    void EnterByButton()
    {
        // The reply is queued before the request goes out, so it is there when the client asks.
        // Unlike Enter, this path runs through the JSON parsing and adds one "pvp_enter" to Count.
        transport->QueueReply(R"({"method":"pvp_enter","result":1,"ground":7,"rating":1234,"remainTime":0,"tickets":3,)"
                              R"("sec_close_league":7200,"lver":2,"week_remain_num":1,"league_num":1,"nation":"kr"})");
        pvp().RequestPVPEnter();
        h->step();
        h->step();
        // A request still awaited would cause the next call to be dropped, so the helper checks
        // this before a test goes on. A failed ASSERT here leaves only the helper, not the calling
        // test.
        ASSERT_FALSE(api().IsWaitingResponse());
        ASSERT_EQ(h->text(Main("Rating")), "1234");
    }
    // Delivers the values straight to the controller, without a request. Rating 1234, nation "kr",
    // 7200 seconds to the weekly close and league version 2 are fixed, and the expected texts
    // depend on them.
    void Enter(int tickets, int remainTime, int weeks, int leagueNum)
    {
        pvp().ResponsePVPEnter(7, 1234, "kr", tickets, remainTime, 7200, 2, weeks, leagueNum);
    }
    // The numbers 5, 3, 2, 1 are the player's attack and defense wins and losses, and 8, 4, 6, 2
    // are the opponent's. leagueVer defaults to the version 2 that Enter sets; another value hides
    // the opponent's results. The nation "zz" has no flag sprite.
    void Match(const std::string& name, int minions, int relics, const std::string& magics, int leagueVer = 2)
    {
        pvp().ResponsePVPMatch("uid-9", name, 4, 1180, 20, -15, Deck(minions), Deck(relics), magics, 7200, 1, 5, 3,
                               2, 1, 8, 4, 6, 2, leagueVer, "zz");
    }
    // Frames shown among "<stem>0".."<stem>n-1" under `parent`.
    int ShownFrames(const std::string& parent, const std::string& stem, int n)
    {
        // A slot counts only if its first child is active in the hierarchy. A missing slot, an
        // empty one or a hidden parent adds nothing, so 0 does not tell these cases apart.
        int shown = 0;
        for (int i = 0; i < n; ++i) {
            engine::GameObject* slot = h->find(parent + "/" + stem + std::to_string(i));
            if (slot && slot->child_count() > 0 && slot->child(0)->active_in_hierarchy())
                ++shown;
        }
        return shown;
    }

    // Declared first and so destroyed last, after the harness that was created on top of it.
    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
};

TEST_F(ZUPvpTest, TheLeagueViewWaitsForTheLeagueValuesThenShowsThem)
{
    // The request alone opens the view. With no reply queued the values stay unknown, which gives
    // the placeholders and the locked controls checked below.
    pvp().RequestPVPEnter();
    ASSERT_EQ(Count("pvp_enter"), 1u);
    h->step();
    ASSERT_TRUE(h->active(kMain));
    EXPECT_FALSE(h->active(kIngame));
    EXPECT_EQ(h->text(Main("Rating")), "...");
    EXPECT_EQ(h->text(Main("Tickets")), "(?/5)");
    EXPECT_EQ(h->text(Main("RemainTime")), "");
    for (const char* control : {"BtnMatch", "Toggles/Toggle1", "Toggles/Toggle2", "Toggles/Toggle3"})
        EXPECT_FALSE(h->interactable(Main(control))) << control;

    Enter(3, 900, 1, 0);
    EXPECT_TRUE(pvp().IsLoaded());
    EXPECT_EQ(h->text(Main("Rating")), "1234");
    EXPECT_EQ(h->text(Main("Tickets")), "(3/5)");
    // 900 seconds are 15 minutes and 0 seconds; the hour part is left out below one hour.
    EXPECT_EQ(h->text(Main("RemainTime")), "15:00");
    EXPECT_EQ(h->text(Main("Name")), "Ann");
    // The weekly close is 7200 seconds away, and 7200 / 3600 gives the "2 h left".
    EXPECT_EQ(h->text(Main("Title")),
              "<color=#ffffff>PVP League</color> <color=#FFE7BDFF>(Week ends:</color> 2 h left<color=#FFE7BDFF>)</color>");
    // One week more than the weekly close: 7200 s + 604800 s is 7 days.
    EXPECT_EQ(h->text(Main("MonthlyTime")), "<color=#FFE7BDFF>League ends: </color>7 d left<color=#FFE7BDFF></color>");
    for (const char* control : {"BtnMatch", "Toggles/Toggle1", "Toggles/Toggle2", "Toggles/Toggle3"})
        EXPECT_TRUE(h->interactable(Main(control))) << control;
    // League 0 has no earlier league to look back at.
    EXPECT_FALSE(h->interactable(Main("BtnOldTop100")));
    // Only the league number matters for the button: 2 in place of 0 unlocks it. The remaining
    // time of 0 plays no part in that.
    Enter(3, 0, 1, 2);
    EXPECT_TRUE(h->interactable(Main("BtnOldTop100")));
    ASSERT_TRUE(h->click(Main("BtnOldTop100")));
    EXPECT_TRUE(Shows(POPUP::OLD_LEAGUE_TOP100));
}

TEST_F(ZUPvpTest, AClosedLeagueKeepsTheMonthlyLineWhileWeeksRemain)
{
    pvp().RequestPVPEnter();
    Enter(3, 0, 1, 1);
    // Kept for comparison: with one week remaining, the weekly close must leave this line
    // untouched.
    const std::string monthly = h->text(Main("MonthlyTime"));
    api().ResponsePvpEnter(Json::parse(R"({"league_close":1})"));
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::CLOSE_LEAGUE));
    EXPECT_EQ(h->text(Main("Title")), "<color=#ffffff>Week ends:</color> <color=#FFE7BDFF>Week tallied</color>");
    EXPECT_EQ(h->text(Main("MonthlyTime")), monthly);
    // The closed league drops the loaded values, so the view is back to its waiting state with the
    // match button locked.
    EXPECT_EQ(h->text(Main("Rating")), "...");
    EXPECT_FALSE(h->interactable(Main("BtnMatch")));

    // The last week: the monthly league is being tallied too.
    Enter(3, 0, 0, 1);
    // With 0 weeks remaining the weekly and the monthly close coincide, so the monthly line
    // changes to its tallied text as well. This time the controller is told directly, not through
    // the client.
    pvp().ResponseLeagueClose();
    EXPECT_EQ(h->text(Main("MonthlyTime")), "<color=#ffffff>League ends:</color> <color=#FFE7BDFF>League tallied</color>");
}

TEST_F(ZUPvpTest, TheMatchButtonAsksForAnOpponentOnlyWhileNoneIsHeld)
{
    EnterByButton();
    // No reply is queued, so the request is only recorded; the Match call below plays the answer.
    ASSERT_TRUE(h->click(Main("BtnMatch")));
    EXPECT_EQ(Count("pvp_match"), 1u);
    Match("Bob", 3, 1, "[]");
    ASSERT_TRUE(Shows(POPUP::PVP_MATCH));
    // Closing the popup does not discard the opponent, which the next click relies on.
    pm().CloseLastPopup();
    // The held opponent is shown again, nothing is asked.
    ASSERT_TRUE(h->click(Main("BtnMatch")));
    EXPECT_EQ(Count("pvp_match"), 1u);
    EXPECT_TRUE(Shows(POPUP::PVP_MATCH));
}

TEST_F(ZUPvpTest, TheMatchPopupShowsBothSidesAndTheOpponentsStrongestFirst)
{
    Enter(3, 0, 1, 1);
    // League version 1 differs from the 2 given by Enter. 14 minions and 11 relics are more than
    // the 12 and 10 frames, so both limits are reached.
    Match("<b>Bob</b>", 14, 11, "[]", 1);
    ASSERT_TRUE(Shows(POPUP::PVP_MATCH));
    // A name is shown as it is written, never read as markup.
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/Name")), RichText::EscapeRichText("<b>Bob</b>"));
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "My/Name")), "Ann");
    // The player's side comes from the Enter values and the local user, the opponent's from the
    // Match values.
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "My/Rating")), "1234");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/Rating")), "1180");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/Uid")), "uid-9");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "My/AtkWinLose")), "Attack : 5W 3L");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "My/DefWinLose")), "Defense : 2W 1L");
    // The opponent played another league version.
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/AtkWinLose")), "Other league");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/DefWinLose")), "");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Tickets")), "(3/5)");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Dia")), "500");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "LeagueSec")), "<color=#FFE7BDFF>Week ends:</color> 2 h left");
    // Own flag from the pool, an unknown nation's falls back to "00".
    EXPECT_EQ(h->sprite(Popup(POPUP::PVP_MATCH, "My/Flag")), "flags/kr");
    EXPECT_EQ(h->sprite(Popup(POPUP::PVP_MATCH, "Enemy/Flag")), "flags/00");

    // The reader keeps 12 minions: 12 frames, the highest levels (11 down to 0) first.
    const std::string enemy = "IdleGameUI/Popups/" + std::string(Popups::RootName(POPUP::PVP_MATCH)) + "/Panel/Enemy";
    EXPECT_EQ(ShownFrames(enemy, "Minion", 12), 12);
    // The deck runs up to level 13, but the first 12 entries are kept before sorting, so the top
    // level is 11 and not 13. Slot n then shows 11 - n, which makes slot 10 "+1".
    EXPECT_EQ(h->text(enemy + "/Minion0/FrameMinion/Reinforce"), "+11");
    EXPECT_EQ(h->text(enemy + "/Minion10/FrameMinion/Reinforce"), "+1");
    // 11 relics were sent for 10 slots.
    EXPECT_EQ(ShownFrames(enemy, "Relic", 10), 10);
    const std::string mine = "IdleGameUI/Popups/" + std::string(Popups::RootName(POPUP::PVP_MATCH)) + "/Panel/My";
    EXPECT_EQ(ShownFrames(mine, "Minion", 12), 0) << "no deck in this scene";

    // Same league version: the opponent's own results.
    Match("Bob", 2, 0, "[]", 2);
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/AtkWinLose")), "Attack : 8W 4L");
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/DefWinLose")), "Defense : 6W 2L");
    // The popup is still open and is refilled in place, so the ten minion frames and all the relic
    // frames left from the first opponent must be hidden again.
    EXPECT_EQ(ShownFrames(enemy, "Minion", 12), 2);
    EXPECT_EQ(ShownFrames(enemy, "Relic", 10), 0);
}

TEST_F(ZUPvpTest, ChangingTheOpponentCostsThreeDiaAndHoldsStartUntilTheNextOne)
{
    Enter(3, 0, 1, 1);
    Match("Bob", 2, 0, "[]");
    const std::string start = Popup(POPUP::PVP_MATCH, "BtnStart");
    EXPECT_TRUE(h->interactable(start));

    // One dia short of the price of three: the press must end in the notice, with no request sent.
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(2), false);
    ASSERT_TRUE(h->click(Popup(POPUP::PVP_MATCH, "BtnChange")));
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::NOT_ENOUGH_DIA));
    EXPECT_EQ(Count("pvp_match"), 0u);
    pm().CloseLastPopup();

    user().AssignToken(TOKEN::DIAMOND, ZUDouble(3), false);
    ASSERT_TRUE(h->click(Popup(POPUP::PVP_MATCH, "BtnChange")));
    ASSERT_EQ(Count("pvp_match"), 1u);
    // A missing flag reads as false, so this also proves that the field was sent.
    EXPECT_TRUE(Json::parse(transport->Requests().back().json).value("is_force_change", false));
    // Start is locked while the change is under way, so a battle cannot begin against the opponent
    // being replaced.
    EXPECT_FALSE(h->interactable(start));
    // No opponent found: the old one stays and Start waits.
    api().ResponsePvpMatch(Json::parse(R"({"result":203})"));
    EXPECT_TRUE(Shows(POPUP::PVP_MATCH));
    EXPECT_FALSE(h->interactable(start));
    pm().ClosePopupIfAlive(POPUP::COMMON);
    // The next opponent refreshes the open popup.
    Match("Cid", 2, 0, "[]");
    // Only the arrival of a new opponent unlocks Start; the failed search above did not.
    EXPECT_TRUE(h->interactable(start));
    EXPECT_EQ(h->text(Popup(POPUP::PVP_MATCH, "Enemy/Name")), "Cid");
}

TEST_F(ZUPvpTest, StartWithoutATicketOffersTheFullSetForItsPrice)
{
    // No tickets, and the next one 1800 seconds away: the state in which Start has to offer a
    // purchase instead of a battle.
    Enter(0, 1800, 1, 1);
    Match("Bob", 2, 0, "[]");
    ASSERT_TRUE(h->click(Popup(POPUP::PVP_MATCH, "BtnStart")));
    EXPECT_EQ(Count("pvp_start"), 0u);
    engine::GameObject* offer = pm().FindShowedPopup(POPUP::COMMON_DIAMOND);
    ASSERT_NE(offer, nullptr);
    // The popup carries two parameters: the price as the plain number, and the kind of purchase as
    // the object, which decides what confirming does.
    EXPECT_EQ(offer->get<PanelParam>()->GetParam(), 150);
    EXPECT_EQ(offer->get<PanelParam>()->GetParamObj().as_int(),
              static_cast<int32_t>(PopupCommonDia::DESC::MAKE_PVP_TICKET_FULL));

    user().AssignToken(TOKEN::DIAMOND, ZUDouble(149), false);
    // One dia below the price. The refusal must leave the offer open, because the same object is
    // confirmed again further down.
    ASSERT_TRUE(offer->get<PopupCommonDia>()->_btnConfirm->click());
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::NOT_ENOUGH_DIA));
    EXPECT_EQ(Count("make_full_ticket"), 0u);
    pm().ClosePopupIfAlive(POPUP::COMMON);
    user().AssignToken(TOKEN::DIAMOND, ZUDouble(150), false);
    // Exactly the price is enough.
    ASSERT_TRUE(offer->get<PopupCommonDia>()->_btnConfirm->click());
    EXPECT_EQ(Count("make_full_ticket"), 1u);
}

TEST_F(ZUPvpTest, TheCurtainLiftsWhenTheStartFails)
{
    Enter(3, 0, 1, 1);
    Match("Bob", 2, 0, "[]");
    struct Case {
        const char* what;
        std::function<void()> fail;
    };
    const Case cases[] = {
        {"no ticket on the server", [&] { h->step(); }},
        {"transport failure", [&] { h->step(); }},
    };
    // The pass must leave things as it found them: it ends with no message open and the match
    // popup shown again for the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outcome has to be queued before the click, because the click already sends the
        // start.
        if (std::string(c.what) == "transport failure")
            transport->QueueFailure();
        else
            transport->QueueReply(R"({"method":"pvp_start","result":201})");
        ASSERT_TRUE(h->click(Popup(POPUP::PVP_MATCH, "BtnStart")));
        EXPECT_TRUE(h->active(kCurtain));
        // The match popup closes at the press, before the server has answered.
        EXPECT_FALSE(Shows(POPUP::PVP_MATCH));
        c.fail();
        // The curtain does not vanish with the failure: it is still up after 0.3 seconds and gone
        // by 0.7.
        Run(0.3);
        EXPECT_TRUE(h->active(kCurtain)) << "the ending plays first";
        Run(0.4);
        EXPECT_FALSE(h->active(kCurtain));
        EXPECT_FALSE(h->active(kIngame));
        EXPECT_FALSE(pvp().IsStarting());
        // Clears the error message, however many popups it took, so that the match popup opens on
        // an empty stack.
        while (pm().IsPopup())
            pm().CloseLastPopup();
        pm().Show(POPUP::PVP_MATCH, 0, engine::Value(int32_t{0}));
    }

    // A start dropped because another request is awaited lifts it too.
    ASSERT_TRUE(api().CallPvpGetRanking());
    // The ranking request above gets no reply and keeps the client waiting. The start is therefore
    // refused at once, and the curtain has to lift without any server answer.
    ASSERT_TRUE(h->click(Popup(POPUP::PVP_MATCH, "BtnStart")));
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::AWS_UNKNOWN_ERROR));
    Run(0.6);
    EXPECT_FALSE(h->active(kCurtain));
}

TEST_F(ZUPvpTest, TheInBattleViewShowsTheOpponentsMinionsRelicsAndSpells)
{
    Enter(3, 0, 1, 1);
    Match("Bob", 14, 2, "[1:0,2:0]");
    // The request puts the controller into its starting state; the direct response then stands for
    // the server's approval and begins the battle.
    pvp().RequestPVPStart();
    pvp().ResponsePVPStart(2, 1800, 7000, 1, 1);
    h->step();
    ASSERT_TRUE(h->active(kIngame));
    EXPECT_FALSE(h->active(kMain));
    // At most 12 bars; their frames show the opponent's minions in deck order.
    for (int j = 0; j < 12; ++j)
        EXPECT_TRUE(h->active(Ingame("EnemyBar/Hp" + std::to_string(j)))) << j;
    // 14 minions were sent, so the limit of 12 shows here too. Relic slots beyond the opponent's
    // two stay empty.
    EXPECT_EQ(ShownFrames(Ingame("EnemyBar"), "Minion", 12), 12);
    EXPECT_EQ(ShownFrames(Ingame("EnemyBar"), "Relic", 10), 2);
    // The bar of position 3 follows key 4103.
    ZUValueChangeDetector::Instance()->Detect_Value_Int(ValueChangeKeys::PvpEnemyHp(3), 400);
    // The value is in thousandths: 400 gives a slider at 0.4.
    EXPECT_FLOAT_EQ(h->slider_value(Ingame("EnemyBar/Hp3")), 0.4f);
    // Two spells: two ready buttons, the third hidden.
    const std::string buttons = Ingame("EnemyMagics/MagicButtons/BtnMagic");
    EXPECT_TRUE(h->active(buttons + "0"));
    EXPECT_TRUE(h->active(buttons + "1"));
    EXPECT_FALSE(h->active(buttons + "2"));
    // No gray cover means the spell is ready. The button still cannot be pressed, since the spells
    // belong to the opponent.
    EXPECT_FALSE(h->active(buttons + "0/Gray"));
    EXPECT_FALSE(h->interactable(buttons + "0"));

    // Leaving only asks first; the battle goes on until the end is requested below.
    ASSERT_TRUE(h->click(Ingame("EnemyBar/BtnExit")));
    EXPECT_TRUE(ShowsMessage(PopupCommon::DESC::WILL_YOU_FINISH_PVP));
    pm().CloseLastPopup();

    // The battle's end brings the league view back.
    pvp().RequestPVPEnd(false);
    // The view changes back on the request itself, with no reply delivered in between.
    h->step();
    EXPECT_TRUE(h->active(kMain));
    EXPECT_FALSE(h->active(kIngame));

    // An opponent without spells: no spell button at all.
    Match("Cid", 1, 0, "[]");
    // A second battle in the same scene, with one minion and no spells, shows that bars and
    // buttons from the first are hidden and not carried over.
    pvp().ResponsePVPStart(2, 0, 7000, 1, 1);
    h->step();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(h->active(buttons + std::to_string(i))) << i;
    EXPECT_TRUE(h->active(Ingame("EnemyBar/Hp0")));
    EXPECT_FALSE(h->active(Ingame("EnemyBar/Hp1")));
}

TEST_F(ZUPvpTest, TheVictoryReplyShowsTheGainAndTheRewards)
{
    // The last number is the rating gained and the one before it the new rating. No enter or match
    // is needed for the popup to show.
    pvp().ResponsePVPEnd(true, 9, 1300, 24);
    ASSERT_TRUE(Shows(POPUP::WIN_PVP));
    EXPECT_EQ(h->text(Popup(POPUP::WIN_PVP, "Reward")), "+24");
    EXPECT_EQ(h->text(Popup(POPUP::WIN_PVP, "Rating")), "Rating: 1300");
    // The dia and honor amounts are not part of the call; the popup side supplies them.
    EXPECT_EQ(h->text(Popup(POPUP::WIN_PVP, "Dia")), "10");
    EXPECT_EQ(h->text(Popup(POPUP::WIN_PVP, "Honor")), "15");
    // Closed so that the check for WIN_PVP after the defeat cannot be met by this popup.
    pm().CloseLastPopup();
    pvp().ResponsePVPEnd(false, 9, 1280, 0);
    EXPECT_TRUE(Shows(POPUP::DEFEATED_PVP));
    EXPECT_FALSE(Shows(POPUP::WIN_PVP));
}

TEST_F(ZUPvpTest, ThePanelAlwaysOpensOnTheLeaguePage)
{
    EnterByButton();
    // The toggles act as one group: switching one on switches the others off, and the page
    // follows.
    EXPECT_TRUE(h->is_on(Main("Toggles/Toggle0")));
    EXPECT_TRUE(h->active(Main("Pages/League")));
    // The records page, with the server's (empty) records.
    transport->QueueReply(R"({"method":"pvp_get_result_list","result":1,"records":[]})");
    ASSERT_TRUE(h->click(Main("Toggles/Toggle2")));
    // As in EnterByButton, two frames are given for the queued reply to be handled.
    h->step();
    h->step();
    EXPECT_TRUE(h->is_on(Main("Toggles/Toggle2")));
    EXPECT_FALSE(h->is_on(Main("Toggles/Toggle0")));
    EXPECT_TRUE(h->active(Main("Pages/Record")));
    EXPECT_FALSE(h->active(Main("Pages/League")));
    // Closed while the records page is selected, so the next entry has a page to reset.
    ASSERT_TRUE(h->click(Main("BtnClose")));
    EXPECT_FALSE(h->active(kMain));
    EnterByButton();
    EXPECT_TRUE(h->is_on(Main("Toggles/Toggle0")));
    for (int n = 1; n < 4; ++n)
        EXPECT_FALSE(h->is_on(Main("Toggles/Toggle" + std::to_string(n)))) << n;
    EXPECT_TRUE(h->active(Main("Pages/League")));
    EXPECT_FALSE(h->active(Main("Pages/Record")));
}

TEST_F(ZUPvpTest, TheStandAloneButtonEntersAndTheSmallPanelShowsTheLeagueValues)
{
    // The scene builder makes neither of these two, so both are put together by hand under the
    // same screen.
    engine::GameObject& screen = *h->find("IdleGameUI/MainScreen");
    engine::GameObject& button = engine::create_object("BtnPvpAlone", &screen);
    button.add_component<engine::Button>();
    button.add_component<BtnPvp>();
    engine::GameObject& panel = engine::create_object("PopupPvp", &screen);
    PopupPvp& small = panel.add_component<PopupPvp>();
    // Creates a named child with a text and returns a pointer to it. The child belongs to the
    // panel; the popup only refers to it.
    const auto label = [&](const char* name) { return &engine::create_object(name, &panel).add_component<engine::Text>(); };
    small._tRating = label("Rating");
    small._tTickets = label("Tickets");
    small._tRemainTime = label("RemainTime");
    engine::GameObject& match = engine::create_object("BtnMatch", &panel);
    small._btnMatch = &match.add_component<engine::Button>();
    // The fields are wired up before this first frame runs with the new components.
    h->step();

    // No stage or tutorial test: a press enters.
    ASSERT_TRUE(h->click("IdleGameUI/MainScreen/BtnPvpAlone"));
    EXPECT_EQ(Count("pvp_enter"), 1u);
    Enter(2, 3725, 1, 1);
    // The values are shown when the panel is activated, hence the call after each change. 3725
    // seconds are 1 hour, 2 minutes and 5 seconds. Unlike the league view, the tickets have no
    // brackets here.
    small.GoActive();
    EXPECT_EQ(h->text("IdleGameUI/MainScreen/PopupPvp/Rating"), "1234");
    EXPECT_EQ(h->text("IdleGameUI/MainScreen/PopupPvp/Tickets"), "2/5");
    EXPECT_EQ(h->text("IdleGameUI/MainScreen/PopupPvp/RemainTime"), "1:02:05");
    ASSERT_TRUE(h->click("IdleGameUI/MainScreen/PopupPvp/BtnMatch"));
    // No opponent has been delivered in this test; the press opens the popup all the same.
    EXPECT_TRUE(Shows(POPUP::PVP_MATCH));
    // A full set stops the refill: no time shown.
    pvp().ResponsePvpMakeFullTicket(5);
    small.GoActive();
    EXPECT_EQ(h->text("IdleGameUI/MainScreen/PopupPvp/RemainTime"), "");
}

TEST_F(ZUPvpTest, FlagsArePooledOnlyForCodesWithASprite)
{
    // The fallback flag is in the pool from the start, while a nation's flag has to be pushed
    // first.
    EXPECT_EQ(pvp().GetFlagSprite("00"), "flags/00");
    EXPECT_EQ(pvp().GetFlagSprite("kr"), "");
    pvp().PushFlagIntoPool("kr");
    pvp().PushFlagIntoPool("zz");
    EXPECT_EQ(pvp().GetFlagSprite("kr"), "flags/kr");
    // Pushing a code without a sprite leaves no entry, so the plain lookup stays empty and only
    // the OrDefault one falls back.
    EXPECT_EQ(pvp().GetFlagSprite("zz"), "");
    EXPECT_EQ(pvp().GetFlagSpriteOrDefault("zz"), "flags/00");
}

} // namespace
