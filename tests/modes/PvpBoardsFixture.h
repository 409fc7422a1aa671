/*
 * Runs the PVP panel for page tests without a real server. SetUp writes small data tables and
 * English texts, registers resources, puts a scripted transport under the cloud-function client
 * and loads a scene that BuildScene assembles in code. A test then queues replies on the
 * transport, switches pages through the toggles and calls Settle to let the reply come in. What
 * was sent is read back from the transport's request list, what is shown from the object tree, by
 * path or by table row. The accessors look their objects up on every call, so they work only
 * between a successful load and TearDown.
 */
#pragma once
// A headless scene for the PVP panel's pages: the PVP controller below the
// battle controller's object (no battle controller), the cloud-function
// client on a scripted transport, the popup manager with the shell's and the
// league popups, the icon holder, and the four pages built by
// PvpBoardScreens under "IdleGameUI/Pages" with four grouped toggles
// ("IdleGameUI/Toggles/T0".."T3").
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "tests/support/SceneKit.h"
#include "data/fixtures/ZUDBFixture.h"
#include "engine/Json.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "modes/ZUPVPController.h"
#include "modes/screens/PvpBoardScreens.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/RegisterServer.h"
#include "server/ZULambdaAPI.h"
#include "shell/GameRegistry.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace pvp_boards_test {

// Rows of key group, key and text split by tabs. The space that ends "Tier " is part of the text:
// the header is expected to read "Silver(Tier 1)". {0} is a slot for a number, so league index 2
// gives "League 3 results".
inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "pvp\tuiTier\tTier \n"
    "pvp\tuiAttack\tAttack\n"
    "pvp\tuiDefense\tDefense\n"
    "pvp\tuiAttackVictory\tAttack won\n"
    "pvp\tuiDefenseVictory\tDefense won\n"
    "pvp\tuiAttackLose\tAttack lost\n"
    "pvp\tuiDefenseLose\tDefense lost\n"
    "pvp\tuiLeagueResult\tLeague {0} results\n"
    "ground\tground0\tUnranked\n"
    "ground\tground4\tSilver\n"
    "ground\tground6\tSilver\n"
    "ground\tground18\tMaster\n"
    "time\tin1min\tjust now\n"
    "time\tinMin\t{0} min ago\n";

// These paths repeat the object names given in BuildScene and in the page builder; a renamed
// object has to be renamed here too.
inline constexpr const char* kController = "ZUGameController/ZUPVPController";
inline constexpr const char* kPages = "IdleGameUI/Pages";
inline constexpr const char* kRecordTable = "IdleGameUI/Pages/Record/TableView";
inline constexpr const char* kRankingTable = "IdleGameUI/Pages/MyRanking/TableView";
inline constexpr const char* kTop100Table = "IdleGameUI/Pages/Top100/TableView";
inline constexpr const char* kHeader = "IdleGameUI/Pages/MyRanking/TopMenuPvpRanking";
// SetUp makes this the local player's id, so a scripted row with this uid is the one expected to
// show its "Mine" mark.
inline constexpr const char* kMyUid = "me";

class PvpBoardsFixture : public ::testing::Test {
protected:
    using Json = engine::json::Json;
    static constexpr int FPS = 20;

    // The order matters: data files are written before the harness starts, resources and transport
    // are in place before the scene loads, and Init comes after the load because the controller
    // doesn't exist earlier.
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        ShellResources::Register(h->app().resources());
        PvpBoardScreens::Register(h->app().resources());
        GameRegistry registry(h->app());
        RegisterServer(registry);
        transport = std::make_shared<platform::testing::ScriptedTransport>();
        ZULambdaAPI::SetTransport(transport);
        h->app().scenes().add(1, "UI10", [] { BuildScene(); });
        // A failed load ends SetUp here, and the test body is then not run, so nothing
        // dereferences a controller that was not built.
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
        pvp().Init();
        user().SetUserId(kMyUid);
    }
    // Ends the harness while the other members still live. Left to the destructor, the fixture's
    // reference to the transport, declared later, would be dropped first.
    void TearDown() override { h.reset(); }

    static void BuildScene()
    {
        SceneKit::EnsureLambdaApi();
        engine::GameObject& game = engine::create_object("ZUGameController");
        SceneKit::AddController<ZUPVPController>(game, "ZUPVPController");
        engine::GameObject& ui = SceneKit::UiRoot();
        engine::create_object("SpriteProvider", &ui).add_component<ZUSpriteProvider>().FillPlaceholders(41, 16, 4);
        engine::GameObject& toggleRow = engine::create_object("Toggles", &ui);
        auto& group = toggleRow.add_component<engine::ToggleGroup>();
        // The position in the array ties a toggle to its page: 0 league, 1 my ranking, 2 records,
        // 3 top 100.
        std::array<engine::Toggle*, 4> toggles{};
        for (size_t i = 0; i < toggles.size(); ++i) {
            toggles[i] = &engine::create_object("T" + std::to_string(i), &toggleRow).add_component<engine::Toggle>();
            toggles[i]->set_group(&group);
        }
        // The league toggle starts on without a callback, as the pages it would switch are built
        // only below.
        toggles[0]->set_without_notify(true);
        engine::GameObject& pages = engine::create_object("Pages", &ui);
        pages.rect().stretch();
        PvpBoardScreens::BuildPages(pages, toggles);
        PopupManager::Create(ui);
    }

    ZULocalUser& user() { return ZULocalUser::Instance(); }
    // The lookup result is dereferenced unchecked, so the scene must be loaded.
    ZUPVPController& pvp() { return *h->get<ZUPVPController>(kController); }
    ZULambdaAPI& api() { return *ZULambdaAPI::Instance(); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    engine::Toggle& Toggle(int i) { return *h->get<engine::Toggle>("IdleGameUI/Toggles/T" + std::to_string(i)); }
    // Turns toggle i on (the others of the group go off).
    void Select(int i) { Toggle(i).set_is_on(true); }
    // Which of the four pages are shown, as "LMRT" letters (league, my
    // ranking, records, top 100); "-" for a hidden one.
    std::string Pages()
    {
        std::string shown;
        // A page's letter is the first of its object name; with only Record active the result is
        // "--R-".
        for (const char* page : {"League", "MyRanking", "Record", "Top100"})
            shown += h->active_self(std::string(kPages) + "/" + page) ? page[0] : '-';
        return shown;
    }
    // Counts requests sent, not replies, and goes by the request's own method name: the records
    // are asked for as "get_result_list" although the scripted reply calls itself
    // "pvp_get_result_list".
    size_t Count(const std::string& method)
    {
        size_t n = 0;
        for (const auto& r : transport->Requests())
            n += Json::parse(r.json).value("method", "") == method ? 1 : 0;
        return n;
    }
    // A reply comes for the request now awaited.
    void Settle() { ASSERT_TRUE(h->run_until_idle()); }
    // Keeps the client busy: a request the script never answers.
    void Busy() { ASSERT_TRUE(api().CallPvpEnter("[]", "[]", "[]")); }
    // Hands an enter reply straight to the controller, with no request before it. Only the ground
    // varies; the rating is 1500, there are three tickets, and the last argument, league number 3,
    // is what gives the earlier-league popup its three rows.
    void Enter(int ground) { pvp().ResponsePVPEnter(ground, 1500, "KR", 3, 0, 3600, 2, 0, 3); }
    // A child of the cell of a shown row (cells share their names, so not by path).
    engine::GameObject* Child(const std::string& table, int row, const std::string& child)
    {
        // Without a cell for the row the child is null, which the helpers below turn into a
        // readable text or into false.
        engine::GameObject* cell = h->cell(table, row);
        return cell ? cell->find_child(child) : nullptr;
    }
    std::string CellText(const std::string& table, int row, const std::string& child)
    {
        engine::GameObject* obj = Child(table, row, child);
        const engine::Text* text = obj ? obj->get<engine::Text>() : nullptr;
        // A missing cell, child or Text component gives a text such as "(no Name in row 5)", so a
        // failed comparison tells what was absent.
        return text ? text->text() : "(no " + child + " in row " + std::to_string(row) + ")";
    }
    std::string CellSprite(const std::string& table, int row, const std::string& child)
    {
        engine::GameObject* obj = Child(table, row, child);
        const engine::Image* image = obj ? obj->get<engine::Image>() : nullptr;
        return image ? image->sprite() : "(no " + child + " in row " + std::to_string(row) + ")";
    }
    bool CellActive(const std::string& table, int row, const std::string& child)
    {
        engine::GameObject* obj = Child(table, row, child);
        // False stands for a missing child as well as for a hidden one.
        return obj && obj->active_in_hierarchy();
    }
    // A player's touch on the middle of a row's child.
    bool Tap(const std::string& table, int row, const std::string& child)
    {
        engine::GameObject* obj = Child(table, row, child);
        // The tap goes to a point on the screen, not to the object, so the row must be scrolled
        // into view first.
        return obj && h->tap(engine::RectLayout::screen_rect(*obj).centre());
    }
    static float Width() { return engine::RectLayout::screen_size().x; }

    // Declared before the harness and so destroyed after it, which keeps the data files in place
    // while the harness lives.
    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
    std::shared_ptr<platform::testing::ScriptedTransport> transport;
};

} // namespace pvp_boards_test
