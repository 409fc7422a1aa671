/*
 * Builds a fresh scene for each test and gives tests short ways to reach its objects. SetUp
 * registers resources and reply handlers, loads the scene, then installs the scripted transport
 * and empties the user's loaded lists. A test adds minions with Own(), calls Start() so the deck
 * takes them over, opens the tab and reads rows or popups. The accessors look objects up on each
 * call and dereference the result, so they work only while the harness and its scene exist.
 */
#pragma once
// The main scene with the real minion roster and the minion tab built into
// the real main screen, the popups with their real screens, the built
// content (texts in English), a scripted backend and a recording tutorial.
// Minions are given through the local user's loaded list before Start(),
// as the save reader gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "DeckFixture.h"
#include "ScreenQueries.h"
#include "collection/ZUCollectionReplies.h"
#include "collection/ZUDeckController.h"
#include "collection/ZUDeckReplies.h"
#include "collection/screens/CollectionScreens.h"
#include "collection/screens/MinionScreens.h"
#include "data/ZUDataManager.h"
#include "engine/Objects.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "platform/testing/ScriptedTransport.h"
#include "server/RegisterServer.h"
#include "server/ZULambdaAPI.h"
#include "server/ZUReplyRegistry.h"
#include "shell/GameControllers.h"
#include "shell/GameRegistry.h"
#include "shell/PopupManager.h"
#include "shell/PopupPlaceholder.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/LinkRecorderComponent.h"
#include "shell/main/MainScreenBuilder.h"
#include "shell/main/TabStart.h"
#include "shell/main/TutorialLinkRecorder.h"
#include "state/ZULocalUser.h"
#include "state/ZUTimerController.h"

namespace minion_tab_test {

using namespace screen_queries;

using TutorialSpy = LinkRecorderComponent<TutorialLinkRecorder>;

class MinionTabFixture : public ::testing::Test {
protected:
    // These paths must match the object names used by the screen builders. Under the minion panel,
    // Main holds the deck, Sub the shop and Inven the inventory.
    static constexpr const char* SCREEN = "IdleGameUI/MainScreen";
    static constexpr const char* PANEL = "IdleGameUI/MainScreen/Panels/Minion";
    static constexpr const char* DECK_TABLE = "IdleGameUI/MainScreen/Panels/Minion/Main/TableView";
    static constexpr const char* SHOP_TABLE = "IdleGameUI/MainScreen/Panels/Minion/Sub/TableView";
    static constexpr const char* INVEN_TABLE = "IdleGameUI/MainScreen/Panels/Minion/Inven/TableView";
    static constexpr const char* MAIN_BAR = "IdleGameUI/MainScreen/Panels/Minion/Main/TopMenu";
    static constexpr const char* SHOP_BAR = "IdleGameUI/MainScreen/Panels/Minion/Sub/TopMenu";
    static constexpr const char* INVEN_BAR = "IdleGameUI/MainScreen/Panels/Minion/Inven/TopMenu";

    std::unique_ptr<engine::testing::TestHarness> harness;
    // Shared with the API layer, so a test can queue replies on the same object that serves the
    // requests.
    std::shared_ptr<platform::testing::ScriptedTransport> transport =
        std::make_shared<platform::testing::ScriptedTransport>();
    // Counts up with each Own() call, so ids never repeat within a test. Each test gets a new
    // fixture object and starts at 1000 again.
    uint32_t nextId = 1000;

    void SetUp() override
    {
        harness = std::make_unique<engine::testing::TestHarness>(engine::AppConfig{},
                                                                 std::filesystem::path(ZU_TEST_CONTENT_DIR));
        engine::testing::TestHarness& h = *harness;
        ShellResources::Register(h.app().resources());
        GameRegistry registry(h.app());
        RegisterServer(registry);
        CollectionScreens::Register(h.app().resources());
        MinionScreens::Register(h.app().resources());
        // Keep this after the other resource registrations, since it fills in only what they have
        // left out.
        PopupPlaceholder::RegisterMissing(h.app().resources());
        ZUDeckReplies::Register(ZUReplyRegistry::Current());
        ZUCollectionReplies::Register(ZUReplyRegistry::Current());
        // Only stored here; the function runs during load_scene() below. Order matters inside it:
        // BuildMainScreen() has to create MainScreen before the minion tab is built into it,
        // because the result of find_child() is dereferenced unchecked.
        h.app().scenes().add(1, "UI10", [] {
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            ui.add_component<engine::Canvas>();
            engine::GameObject& gc = engine::create_object("ZUGameController");
            gc.add_component<collection_testing::FakeDeckBattle>();
            gc.add_component<ZUTimerController>();
            engine::create_object("DeckController", &gc).add_component<ZUDeckController>();
            engine::create_object("Tutorial", &gc).add_component<TutorialSpy>();
            engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
            BuildMainScreen(ui);
            MinionScreens::BuildInMainScreen(*ui.find_child("MainScreen"));
            PopupManager::Create(ui);
            engine::create_object("LambdaAPI").add_component<ZULambdaAPI>();
        });
        // A fatal failure here ends SetUp, and the test body is then skipped while TearDown still
        // runs.
        ASSERT_TRUE(h.load_scene("UI10"));
        ZULambdaAPI::SetTransport(transport);
        // The local user is a singleton, so minions and shop entries from an earlier test in the
        // same process could otherwise show up here.
        User().ClearLoadedMinionData();
        User().ClearLoadedShopMinionData();
        // MAX is the end marker, not a step. With every step done, tests of the tab start from a
        // finished tutorial.
        for (int step = 0; step < static_cast<int>(TUTORIAL_INDEX::MAX); ++step)
            User().SetTutorialDone(static_cast<TUTORIAL_INDEX>(step), true);
    }
    void TearDown() override { harness.reset(); }

    // The roster's set-up, as the battle controller runs it.
    void Start()
    {
        Deck().Init();
        H().step();
    }

    engine::testing::TestHarness& H() { return *harness; }
    ZUDeckController& Deck() { return *engine::find_first<ZUDeckController>(); }
    TutorialSpy& Tutorial() { return *engine::find_first<TutorialSpy>(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    PopupManager& Popups() { return *PopupManager::Instance(); }
    const ZUDataManager& Data() { return ZUDataManager::Instance(); }
    static std::string Text(const std::string& key) { return ZUDataManager::Instance().GetLocalizedString(key); }
    static std::string Name(int minion) { return Text("m" + std::to_string(minion)); }

    // Call before Start(). The rank comes from the data table, so index must be a valid minion.
    // Note the order: reinforce comes before level here, but after it in the ZUMinionData
    // constructor. The returned id identifies this one minion even when several share an index.
    uint32_t Own(int32_t index, bool onDeck, int32_t reinforce = 0, int32_t level = 0)
    {
        const uint32_t id = nextId++;
        User().AddLoadedMinionData(ZUMinionData(id, index, Data().GetMinionInfo(index).Rank(), level, reinforce, onDeck));
        return id;
    }
    // Gives the lowest matching index, or -1 if none matches. Check for -1 before passing the
    // result to Own(), which looks the index up without a test.
    template <class Pred>
    int32_t FindMinion(Pred pred)
    {
        for (int32_t i = 0; i < Data().GetTotalMinionCount(); ++i)
            if (pred(Data().GetMinionInfo(i)))
                return i;
        return -1;
    }
    void SetToken(TOKEN token, const ZUDouble& n) { User().AssignToken(token, n, true); }

    // The assertions return only from this helper, so a caller goes on after a failure unless it
    // checks for fatal failures itself.
    void OpenMinionTab()
    {
        H().get<TabStart>(std::string(SCREEN) + "/TabBar")->SetStateNormal();
        ASSERT_TRUE(H().set_toggle(std::string(SCREEN) + "/TabBar/TabMinion", true)) << H().last_error();
        H().step();
        ASSERT_TRUE(H().active(DECK_TABLE));
    }
    // Scrolls the row to the top and runs a step before asking for the cell, because a table need
    // not hold cells for rows out of view. Fetch the row again after further scrolling instead of
    // keeping the pointer. Returns null if the table is not found.
    engine::GameObject* Row(const char* table, int row)
    {
        auto* view = H().get<engine::TableView>(table);
        if (!view)
            return nullptr;
        H().scroll_table(table, view->row_top(row));
        H().step();
        return H().cell(table, row);
    }
    // Null both when the popup is not listed as shown and when it is listed but inactive, itself
    // or through a parent.
    engine::GameObject* ShownPopup(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy() ? obj : nullptr;
    }
};

} // namespace minion_tab_test
