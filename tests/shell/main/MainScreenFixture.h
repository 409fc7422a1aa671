/*
 * Builds a complete main screen for a test and gives short access to its parts. SetUp writes the
 * data and texts, starts the harness, registers the resources and loads a scene holding the
 * screen, the popup manager and a FakeLinks object. The screen's calls into the links end up as
 * counters and records in FakeLinks, and the values the screen asks for are read from fields a
 * test can set. The accessors dereference what they find, so they are valid only after the scene
 * has loaded.
 */
#pragma once
// The main scene with the main screen built into "IdleGameUI", the effect
// popups registered, and fake links standing in for the battle controller's
// controllers (they record what the screen asks of them).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/SceneKit.h"
#include "data/fixtures/ZUDBFixture.h"
#include "engine/Objects.h"
#include "engine/SceneManager.h"
#include "engine/testing/TestHarness.h"
#include "engine/ui/Canvas.h"
#include "shell/PanelParam.h"
#include "shell/PopupManager.h"
#include "shell/ShellResources.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/fx/FxPopups.h"
#include "shell/main/DeckLinkRecorder.h"
#include "shell/main/DungeonLinkRecorder.h"
#include "shell/main/MagicLinkRecorder.h"
#include "shell/main/PvpLinkRecorder.h"
#include "shell/main/RelicLinkRecorder.h"
#include "shell/main/TutorialLinkRecorder.h"
#include "shell/main/MainScreenBuilder.h"
#include "shell/main/TabStart.h"
#include "shell/main/UserInfo.h"
#include "state/ZULocalUser.h"
#include "state/ZUTimerController.h"

namespace main_test {

// One row per text, with group, key and text separated by tabs; a new row needs both tabs and the
// newline. The label rows are deliberately not English, although the table is stored under the
// English name. tip0 is 20 letters long and tip1 repeats it three times, for 60.
inline constexpr const char* kTexts =
    "//\tkey\ttext\n"
    "shop\tshop3\tSpeed x2\n"
    "shop\tuiShopPurchaseDesc\tYou bought {0}\n"
    "daily\tuiDailyRewardDesc\t{0} gems today\n"
    "rebirth\tuiTitleBuffRebirth\tRebirth buff\n"
    "minion\tm2\tGoblin\n"
    "minion\tm5\tOrc King\n"
    "relic\tr3\tRuby\n"
    "relic\tr4\tSapphire\n"
    "label\tlblTabQuest\tQuêtes\n"
    "label\tlblBattle\tCombat\n"
    "label\tlblLowBattery\tÉconomie\n"
    "tip\ttip0\tABCDEFGHIJKLMNOPQRST\n"
    "tip\ttip1\tABCDEFGHIJKLMNOPQRSTABCDEFGHIJKLMNOPQRSTABCDEFGHIJKLMNOPQRST\n";

// The arguments of one ShowTutorial call, kept in call order so that a test can check both how
// many were made and which.
struct TutorialCall {
    TUTORIAL_INDEX index;
    float delay;
};

// Every link the main screen uses, on one object; the battle-only calls come
// from the do-nothing recorders.
class FakeLinks : public engine::Component,
                  public TutorialLinkRecorder,
                  public DeckLinkRecorder,
                  public RelicLinkRecorder,
                  public DungeonLinkRecorder,
                  public MagicLinkRecorder,
                  public PvpLinkRecorder {
public:
    void ShowTutorial(TUTORIAL_INDEX index, float delay) override { tutorials.push_back({index, delay}); }
    void RefreshMainList() override { ++deckRefreshes; }
    // A relic refresh reaches the links as ClickGotoMain, so that call is what relicRefreshes
    // counts.
    void ClickGotoMain() override { ++relicRefreshes; }
    // Counts each call, whether the tab was turned on or off; opening the dungeon and leaving it
    // gives 2.
    void OnTabbed() override { ++dungeonTabbed; }
    // The amount is dropped; a test can see that a redraw was asked for, but not for which
    // balance.
    void ChangedTokenNum(const ZUDouble&) override { ++magicRedraws; }
    ZUTimerController* GetInterfaceTimer() override { return timers.get(); }
    bool IsSetPvpInfo() const override { return pvpSet; }
    // Returned unclamped, so a test can feed in values such as 25 or -3 and watch the screen deal
    // with them.
    int GetPvpGround() const override { return ground; }
    int GetPvpRating() const override { return rating; }

    std::vector<TutorialCall> tutorials;
    int deckRefreshes = 0;
    int relicRefreshes = 0;
    int dungeonTabbed = 0;
    int magicRedraws = 0;
    // Filled in by the scene builder right after this component is added; until then
    // GetInterfaceTimer has no timer to give.
    engine::Ref<ZUTimerController> timers;
    bool pvpSet = false;
    int ground = 0;
    int rating = 0;
};

class MainScreenFixture : public ::testing::Test {
protected:
    static constexpr const char* kScreen = "IdleGameUI/MainScreen";

    void SetUp() override
    {
        // Data and texts are written before the harness exists, so they are in place when the
        // scene is built.
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        content.WriteText("db/LocalizedString - en", kTexts);
        h = std::make_unique<engine::testing::TestHarness>();
        // The resources are registered before the scene is loaded, because building the screen and
        // showing popups draw on them.
        ShellResources::Register(h->app().resources());
        FxPopups::Register(h->app().resources());
        // The builder runs when the scene is loaded, not here. It captures nothing, so it does not
        // depend on the fixture object.
        h->app().scenes().add(1, "UI10", [] {
            engine::GameObject& ui = SceneKit::UiRoot();
            BuildMainScreen(ui);
            PopupManager::Create(ui);
            engine::GameObject& game = engine::create_object("ZUGameController");
            auto& fake = game.add_component<FakeLinks>();
            fake.timers = &engine::create_object("TimerController", &game).add_component<ZUTimerController>();
        });
        // A fatal failure in SetUp makes the test framework skip the test body, so no test goes on
        // to dereference a missing screen.
        ASSERT_TRUE(h->load_scene("UI10"));
        // One frame runs before the test body, so tests start from a screen that has already been
        // updated once.
        h->step();
    }
    // The harness is released here, while the content it was started on still exists.
    void TearDown() override { h.reset(); }

    static std::string P(const std::string& rest) { return std::string(kScreen) + "/" + rest; }
    FakeLinks& links() { return *engine::find_first<FakeLinks>(); }
    TabStart& tabs() { return *h->get<TabStart>(P("TabBar")); }
    UserInfo& userInfo() { return *h->get<UserInfo>(P("Header/UserInfo")); }
    ZULocalUser& user() { return ZULocalUser::Instance(); }
    PopupManager& pm() { return *PopupManager::Instance(); }
    // The item id and argument of a shown popup, or (-1, -1) when it is not shown.
    std::pair<int64_t, int32_t> Shown(POPUP popup)
    {
        engine::GameObject* obj = pm().FindShowedPopup(popup);
        // A popup that is found but inactive, itself or through a parent, counts as not shown.
        if (!obj || !obj->active_in_hierarchy())
            return {-1, -1};
        const PanelParam* param = obj->get<PanelParam>();
        return {param->GetParam(), param->GetParamIndex()};
    }
    // Turns the toggle on as a player would, so the tab bar's own handlers run. TabStart::Tab(int)
    // instead calls the tab's step directly, which also works for a tab that is already on.
    bool Tab(const char* name) { return h->set_toggle(P(std::string("TabBar/") + name), true); }

    // Declared before the harness and therefore destroyed after it, even if TearDown did not run.
    zu_test::TempContent content;
    std::unique_ptr<engine::testing::TestHarness> h;
};

} // namespace main_test
