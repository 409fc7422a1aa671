/*
 * Runs the relic screens inside a small game scene whose server answers from a queue that the test
 * fills. SetUp registers resources and reply handlers, loads the scene and then connects the
 * transport. A test next puts relics and slots into the local user, calls Start so that the
 * controller takes them over, and opens the tab before it looks up objects by path. The local user
 * is a singleton that outlives each scene, so its loaded relic lists are cleared in every SetUp.
 */
#pragma once
// The main scene with the real relic collection and the relic tab built into
// the real main screen, the popups (placeholders for the relic popups), the
// built content (texts in English) and a scripted backend. Relics and gear
// slots are given through the local user's loaded state before Start(), as
// the save reader gives them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "ScreenQueries.h"
#include "collection/ZUCollectionReplies.h"
#include "collection/ZURelicController.h"
#include "collection/ZURelicReplies.h"
#include "collection/screens/CollectionScreens.h"
#include "collection/screens/RelicScreens.h"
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
#include "shell/GameRegistry.h"
#include "shell/PopupManager.h"
#include "shell/PopupPlaceholder.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/main/MainScreenBuilder.h"
#include "shell/main/TabStart.h"
#include "state/ZULocalUser.h"
#include "state/ZUTimerController.h"

namespace relic_tab_test {

using namespace screen_queries;

class RelicTabFixture : public ::testing::Test {
protected:
    // These paths repeat the object names given by the scene builders, so renaming an object there
    // breaks the lookups here.
    static constexpr const char* SCREEN = "IdleGameUI/MainScreen";
    static constexpr const char* PANEL = "IdleGameUI/MainScreen/Panels/Relic";
    static constexpr const char* MAIN_VIEW = "IdleGameUI/MainScreen/Panels/Relic/Main";
    static constexpr const char* SHOP_TABLE = "IdleGameUI/MainScreen/Panels/Relic/Sub/TableView";
    static constexpr const char* INVEN_TABLE = "IdleGameUI/MainScreen/Panels/Relic/Inven/TableView";
    static constexpr const char* MAIN_BAR = "IdleGameUI/MainScreen/Panels/Relic/Main/TopMenu";
    static constexpr const char* SHOP_BAR = "IdleGameUI/MainScreen/Panels/Relic/Sub/TopMenu";
    static constexpr const char* INVEN_BAR = "IdleGameUI/MainScreen/Panels/Relic/Inven/TopMenu";

    std::unique_ptr<engine::testing::TestHarness> harness;
    // Created with the fixture and shared with the API, so a test can queue replies and read the
    // requests through the same object.
    std::shared_ptr<platform::testing::ScriptedTransport> transport =
        std::make_shared<platform::testing::ScriptedTransport>();
    // Each owned relic takes the next number, which keeps ids unique within a test and away from
    // 0, the id used for no relic.
    uint32_t nextId = 7000;

    void SetUp() override
    {
        harness = std::make_unique<engine::testing::TestHarness>(engine::AppConfig{},
                                                                 std::filesystem::path(ZU_TEST_CONTENT_DIR));
        engine::testing::TestHarness& h = *harness;
        ShellResources::Register(h.app().resources());
        GameRegistry registry(h.app());
        RegisterServer(registry);
        CollectionScreens::Register(h.app().resources());
        RelicScreens::Register(h.app().resources());
        // Comes after the real screens are registered, so that placeholders fill only the names
        // still free.
        PopupPlaceholder::RegisterMissing(h.app().resources());
        ZURelicReplies::Register(ZUReplyRegistry::Current());
        // One known method stands for the whole set here: if it already has a handler, the
        // collection replies are not registered a second time.
        if (!ZUReplyRegistry::Current().Has("use_ticket_shop"))
            ZUCollectionReplies::Register(ZUReplyRegistry::Current());
        h.app().scenes().add(1, "UI10", [] {
            engine::GameObject& ui = engine::create_object(ZUValueChangeDetector::UI_ROOT_NAME);
            ui.add_component<engine::Canvas>();
            engine::GameObject& gc = engine::create_object("ZUGameController");
            gc.add_component<ZUTimerController>();
            engine::create_object("RelicController", &gc).add_component<ZURelicController>();
            engine::create_object("ZUValueChangeDetector", &ui).add_component<ZUValueChangeDetector>();
            BuildMainScreen(ui);
            // Needs the MainScreen object that the call before it builds under the UI root.
            RelicScreens::BuildInMainScreen(*ui.find_child("MainScreen"));
            PopupManager::Create(ui);
            engine::create_object("LambdaAPI").add_component<ZULambdaAPI>();
        });
        ASSERT_TRUE(h.load_scene("UI10"));
        // Follows the scene load, which creates the ZULambdaAPI component.
        ZULambdaAPI::SetTransport(transport);
        User().ClearLoadedRelicData();
        User().ClearLoadedShopRelicData();
        // Marks every tutorial step as done, so no test starts with one still open.
        for (int step = 0; step < static_cast<int>(TUTORIAL_INDEX::MAX); ++step)
            User().SetTutorialDone(static_cast<TUTORIAL_INDEX>(step), true);
    }
    void TearDown() override { harness.reset(); }

    // The collection's set-up, as the battle controller runs it.
    void Start()
    {
        // Relics and slots given after this call are not part of what the controller sets up from,
        // so Own and Wear belong before it.
        Relics().Init();
        H().step();
    }

    engine::testing::TestHarness& H() { return *harness; }
    ZURelicController& Relics() { return *engine::find_first<ZURelicController>(); }
    ZULocalUser& User() { return ZULocalUser::Instance(); }
    PopupManager& Popups() { return *PopupManager::Instance(); }
    const ZUDataManager& Data() { return ZUDataManager::Instance(); }
    const ZU_DB::RelicParam& Param(int32_t index) { return Data().GetRelicInfo(index); }
    static std::string Text(const std::string& key) { return ZUDataManager::Instance().GetLocalizedString(key); }
    static std::string Name(int32_t relic) { return Text("r" + std::to_string(relic)); }

    // Adds the relic to the loaded data only, with its rank taken from the table, and returns the
    // new id for later lookups.
    uint32_t Own(int32_t index, int32_t reinforce = 0)
    {
        const uint32_t id = nextId++;
        User().AddLoadedRelicData(FB_ZU_SAVE::FBRelicInfo(id, index, Param(index).Rank(), reinforce, false));
        return id;
    }
    // The slot follows from the relic's gear kind, so wearing a second relic of the same kind
    // takes over the slot while the first stays owned.
    uint32_t Wear(int32_t index, int32_t reinforce = 0)
    {
        const uint32_t id = Own(index, reinforce);
        User().AssignGearRelic(Param(index).GearIndex(), STATUS_GEAR::EQUIPED, id);
        return id;
    }
    // The search starts just behind after, so passing the last index found gives the next match:
    // OfGear(SWORD, a) finds the second sword. It returns -1 when nothing is left.
    template <class Pred>
    int32_t FindRelic(Pred pred, int32_t after = -1)
    {
        for (int32_t i = after + 1; i < Data().GetRelicNum(); ++i)
            if (pred(Param(i)))
                return i;
        return -1;
    }
    int32_t OfGear(Defs::GEAR_INDEX gear, int32_t after = -1)
    {
        return FindRelic([gear](const auto& r) { return r.GearIndex() == Defs::Index(gear); }, after);
    }
    void SetToken(TOKEN token, const ZUDouble& n) { User().AssignToken(token, n, true); }

    void OpenRelicTab()
    {
        H().get<TabStart>(std::string(SCREEN) + "/TabBar")->SetStateNormal();
        ASSERT_TRUE(H().set_toggle(std::string(SCREEN) + "/TabBar/TabRelic", true)) << H().last_error();
        H().step();
        ASSERT_TRUE(H().active(MAIN_VIEW));
    }
    // Scrolls to the row and steps one frame before asking for its cell, because a table holds
    // cells only for the rows in view. Returns null if there is no such table.
    engine::GameObject* Row(const char* table, int row)
    {
        auto* view = H().get<engine::TableView>(table);
        if (!view)
            return nullptr;
        H().scroll_table(table, view->row_top(row));
        H().step();
        return H().cell(table, row);
    }
    // A popup that exists but is inactive also gives null, so tests can compare with nullptr to
    // see that it is closed.
    engine::GameObject* ShownPopup(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        return obj && obj->active_in_hierarchy() ? obj : nullptr;
    }
    // The slot objects are numbered by gear index, so the gem slot with index 9 is Gear9.
    engine::GameObject* Gear(Defs::GEAR_INDEX g)
    {
        return H().find(std::string(MAIN_VIEW) + "/Gear" + std::to_string(Defs::Index(g)));
    }
};

} // namespace relic_tab_test
