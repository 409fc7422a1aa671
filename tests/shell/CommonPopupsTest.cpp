/*
 * These tests put the common popups on the stack through the popup manager, press their buttons by
 * path and read back texts, colours and button states. The second argument of Show picks the
 * button layout, or carries the price for the diamond popup. The third picks the message or brings
 * free text, and an optional action decides what confirm does. Since the same popup is shown again
 * and again within a test, much of the checking is that nothing from an earlier show stays behind.
 * The modal panel at the end is tested apart, on a hand-built object tree without the popup
 * manager.
 */
#include "data/ZUDouble.h"
#include "shell/screens/ModalPanel.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "shell/screens/PopupFreeCharge.h"
#include "state/ZULocalUser.h"
#include "engine/ui/RectLayout.h"
#include "tests/shell/ShellFixture.h"

namespace shell_test {
namespace {

// The paths are worked out from whichever popup is on top at the moment of the call, so use these
// helpers while the popup under test is still on the stack.
class CommonPopupsTest : public ShellFixture {
protected:
    engine::GameObject* Top() { return pm().GetLastPopup(); }
    std::string Child(const std::string& child) { return PathOf(Top(), child); }
    std::string Desc() { return h->text(Child("Panel/Desc")); }
    bool Shown(const std::string& child) { return h->active(Child(child)); }
};

// The rows share one fixture and run in order, so each show must also undo what the row before it
// left: the second row needs the cancel button that the first one hid, and the third hides it
// again.
TEST_F(CommonPopupsTest, LayoutTextAndConfirmFollowEachShow)
{
    struct Case {
        POPUP popup;
        uint32_t type;
        int kind;
        bool withAction;
        const char* desc;
        bool cancelShown;
    };
    const Case cases[] = {
        {POPUP::COMMON, 0, 63, false, "Could not save", false},
        {POPUP::COMMON, 1, 12, true, "Leave the battle?", true},
        {POPUP::COMMON, 0, 12, true, "Leave the battle?", false},
        {POPUP::COMMON, 1, 12, false, "Leave the battle?", true},
        {POPUP::COMMON, 0, 17, false, "No connection", false},   // the retired kind shows 14
        {POPUP::COMMON, 0, 17, true, "Retired message", false},  // ... but not with an action
        {POPUP::COMMON, 0, 40, false, "uiPopup40", false},       // missing text: its key
        {POPUP::COMMON_STRICT, 0, 14, true, "No connection", false},
        {POPUP::COMMON_STRICT, 1, 63, false, "Could not save", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(Popups::RootName(c.popup)) + " type " + std::to_string(c.type) + " kind " +
                     std::to_string(c.kind) + (c.withAction ? " with action" : ""));
        int ran = 0;
        // Rows without an action pass an empty PopupAction, which must count as no action: confirm
        // then closes the popup itself.
        pm().Show(c.popup, c.type, c.kind, c.withAction ? PopupAction([&] { ++ran; }) : PopupAction());
        EXPECT_EQ(Desc(), c.desc);
        EXPECT_TRUE(Shown("Panel/BtnConfirm"));
        EXPECT_EQ(Shown("Panel/BtnCancel"), c.cancelShown);
        // A lone confirm button is centred on its panel; beside cancel it
        // stands left of the centre, cancel right.
        {
            const engine::Rect panel = engine::RectLayout::screen_rect(*h->find(Child("Panel")));
            const engine::Rect confirm = engine::RectLayout::screen_rect(*h->find(Child("Panel/BtnConfirm")));
            // The checks leave room for rounding: beside cancel, the right edge of confirm may
            // pass the middle by less than one unit; alone, its centre may be off by half a unit.
            const float mid = (panel.x0 + panel.x1) / 2;
            if (c.cancelShown)
                EXPECT_LT(confirm.x1, mid + 1);
            else
                EXPECT_NEAR((confirm.x0 + confirm.x1) / 2, mid, 0.5f);
        }

        ASSERT_TRUE(h->click(Child("Panel/BtnConfirm"))) << h->last_error();
        if (c.withAction) {
            EXPECT_EQ(ran, 1);
            EXPECT_TRUE(pm().IsPopup()) << "the action closes the popup, not the button";
            // Closed by hand because confirm with an action leaves the popup open, and the next
            // row must start from an empty stack.
            pm().CloseLastPopup();
        } else {
            EXPECT_FALSE(pm().IsPopup()) << "confirm alone closes the notice";
        }
        EXPECT_FALSE(pm().IsPopup());
    }
}

TEST_F(CommonPopupsTest, AnEarlierQuestionsActionNeverRunsFromALaterNotice)
{
    int left = 0;
    pm().Show(POPUP::COMMON, 1, 12, [&] { ++left; });
    // Closing through the manager presses no button of the popup, so the old action can't have
    // been dropped by a click handler. The next show has to replace it.
    pm().CloseLastPopup(); // answered with cancel elsewhere
    // Type 1 repeats the layout of the question and type 0 changes it; the old action must be gone
    // in both cases.
    for (uint32_t type : {1u, 0u}) {
        pm().Show(POPUP::COMMON, type, 14);
        ASSERT_TRUE(h->click(Child("Panel/BtnConfirm"))) << h->last_error();
        EXPECT_EQ(left, 0) << "type " << type;
        EXPECT_FALSE(pm().IsPopup());
    }
}

TEST_F(CommonPopupsTest, CancelClosesAQuestionWithoutItsAction)
{
    int ran = 0;
    pm().Show(POPUP::COMMON, 1, 66, [&] { ++ran; });
    ASSERT_TRUE(h->click(Child("Panel/BtnCancel"))) << h->last_error();
    EXPECT_EQ(ran, 0);
    EXPECT_FALSE(pm().IsPopup());
}

// Layout 1 comes first so that cancel is visible beforehand. Its absence afterwards shows that
// layout 7 hides it, and not that it was hidden from the start.
TEST_F(CommonPopupsTest, AnUnknownLayoutShowsOneConfirmButtonAndIsLogged)
{
    pm().Show(POPUP::COMMON, 1, 12);
    pm().Show(POPUP::COMMON, 7, 14);
    EXPECT_FALSE(Shown("Panel/BtnCancel"));
    EXPECT_EQ(LogCount("no button layout 7"), 1u);
}

// The tags in the first text must come through as typed. The second show has no action, so the
// counter staying at 1 proves that the first action was not kept.
TEST_F(CommonPopupsTest, TheFreeTextPopupShowsItsTextUnchanged)
{
    int ran = 0;
    pm().Show(POPUP::COMMON_WITH_STRING, 1, engine::Value("Use account <b>kim</b>?"), [&] { ++ran; });
    EXPECT_EQ(Desc(), "Use account <b>kim</b>?");
    EXPECT_TRUE(Shown("Panel/BtnCancel"));
    ASSERT_TRUE(h->click(Child("Panel/BtnConfirm")));
    EXPECT_EQ(ran, 1);
    pm().CloseLastPopup();

    pm().Show(POPUP::COMMON_WITH_STRING, 0, engine::Value("Logged out"));
    EXPECT_EQ(Desc(), "Logged out");
    EXPECT_FALSE(Shown("Panel/BtnCancel"));
    ASSERT_TRUE(h->click(Child("Panel/BtnConfirm")));
    EXPECT_EQ(ran, 1);
    EXPECT_FALSE(pm().IsPopup());
}

// Gives the player 250 diamonds, the balance that the prices below are measured against. The tests
// of the base fixture are not run again for this class.
class CommonDiaTest : public CommonPopupsTest {
protected:
    void SetUp() override
    {
        CommonPopupsTest::SetUp();
        ZULocalUser::Instance().AssignToken(TOKEN::DIAMOND, ZUDouble(250), false);
    }
    // A missing colour turns into clear, which equals neither white nor red, so the comparison
    // fails with a readable message.
    engine::Color CostColor() { return h->color(Child("Panel/Cost")).value_or(engine::Color::clear()); }
};

// The price cases sit on the edge: 250 equals the balance and can be paid, 251 is one too many.
// 4'000'000'000 guards the unsigned range, since read as a signed 32-bit number it would be
// -294967296 and look affordable.
TEST_F(CommonDiaTest, ThePriceAgainstTheHeldDiamondsSetsConfirmAndColour)
{
    struct Case {
        uint32_t price;
        bool affordable;
    };
    for (const Case c : {Case{250, true}, Case{251, false}, Case{0, true}, Case{4'000'000'000u, false}}) {
        SCOPED_TRACE(c.price);
        int bought = 0;
        pm().Show(POPUP::COMMON_DIAMOND, c.price, 0, [&] { ++bought; });
        EXPECT_EQ(Desc(), "Refresh the shop?");
        EXPECT_EQ(h->text(Child("Panel/Cost")), std::to_string(c.price));
        // The extra parentheses keep the commas of the braced colour from being taken as separate
        // macro arguments.
        EXPECT_EQ(CostColor(), c.affordable ? engine::Color::white() : (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
        EXPECT_EQ(h->interactable(Child("Panel/BtnConfirm")), c.affordable);
        // The result of the click is itself under test: a confirm button that is not interactable
        // must refuse it, and the action must then not run.
        EXPECT_EQ(h->click(Child("Panel/BtnConfirm")), c.affordable);
        EXPECT_EQ(bought, c.affordable ? 1 : 0);
        pm().ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
    }
}

// The price of 10 is well within the balance, so confirm can be pressed. The first show leaves an
// action behind, which the second, shown without one, must not run.
TEST_F(CommonDiaTest, ShownWithoutAPurchaseConfirmOnlyCloses)
{
    int bought = 0;
    pm().Show(POPUP::COMMON_DIAMOND, 10, 6, [&] { ++bought; });
    pm().ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
    pm().Show(POPUP::COMMON_DIAMOND, 10, 6);
    EXPECT_EQ(Desc(), "uiPopup_dia6");
    ASSERT_TRUE(h->click(Child("Panel/BtnConfirm")));
    EXPECT_EQ(bought, 0);
    EXPECT_FALSE(pm().IsPopup());
}

TEST_F(CommonPopupsTest, StaticNoticesCloseFromTheirButtons)
{
    for (POPUP p : {POPUP::NO_AD, POPUP::WAITING, POPUP::DEFEATED, POPUP::FREE_CHARGE}) {
        SCOPED_TRACE(std::string(Popups::RootName(p)));
        pm().Show(p, 0, 0);
        ASSERT_TRUE(h->click(Child("Panel/BtnClose"))) << h->last_error();
        EXPECT_FALSE(pm().IsPopup());
    }
    pm().Show(POPUP::FREE_CHARGE, 0, 0);
    auto* screen = Top()->get<PopupFreeCharge>();
    // This is the second show of the popup, after the one in the loop, and the check on the other
    // button follows the third. A handler added on each show would give 2 and 3 here.
    EXPECT_EQ(screen->_btn1->on_click.runtime_count(), 1u);
    pm().Show(POPUP::FREE_CHARGE, 0, 0);
    EXPECT_EQ(screen->_btn2->on_click.runtime_count(), 1u) << "one handler, however often shown";
    EXPECT_TRUE(h->click(Child("Panel/Btn1")));
    EXPECT_TRUE(pm().IsPopup());
}

TEST(ModalPanelTest, EachAnswerRunsItsActionThenClosesThePanel)
{
    engine::testing::TestHarness h;
    ModalPanel* panel = nullptr;
    // The callback builds the tree and fills the panel's fields by hand, so the panel, its
    // question text and both buttons are connected before the first Show.
    h.build([&] {
        auto& root = engine::create_object("Modal");
        root.add_component<engine::Canvas>();
        auto& box = engine::create_object("Box", &root);
        panel = &root.add_component<ModalPanel>();
        panel->modalPanelObject = &box;
        panel->question = &engine::create_object("Question", &box).add_component<engine::Text>();
        for (int i = 1; i <= 2; ++i) {
            auto& b = engine::create_object("Button" + std::to_string(i), &box);
            auto& button = b.add_component<engine::Button>();
            auto& caption = engine::create_object("Text", &b).add_component<engine::Text>();
            (i == 1 ? panel->button1 : panel->button2) = &button;
            (i == 1 ? panel->button1Text : panel->button2Text) = &caption;
        }
        // The box starts hidden so that its being active later can be put down to Show. The panel
        // component sits on the root, which stays active.
        box.set_active(false);
    });
    ASSERT_EQ(ModalPanel::Instance(), panel);

    std::vector<std::string> said;
    panel->Show({"title", "Continue?", {"Yes", [&] { said.push_back("yes"); }}, EventButtonDetails{"No", [&] { said.push_back("no"); }}});
    EXPECT_TRUE(h.active("Modal/Box"));
    EXPECT_EQ(h.text("Modal/Box/Question"), "Continue?");
    EXPECT_EQ(h.text("Modal/Box/Button2/Text"), "No");
    ASSERT_TRUE(h.click("Modal/Box/Button2")) << h.last_error();
    EXPECT_EQ(said, (std::vector<std::string>{"no"}));
    EXPECT_FALSE(h.active("Modal/Box"));

    // The earlier Show used both buttons, so this one must hide the second again. The exact list
    // afterwards also proves that the old "Yes" action was replaced.
    panel->Show({"", "Only one", {"OK", [&] { said.push_back("ok"); }}, std::nullopt});
    EXPECT_FALSE(h.active("Modal/Box/Button2"));
    ASSERT_TRUE(h.click("Modal/Box/Button1"));
    EXPECT_EQ(said, (std::vector<std::string>{"no", "ok"}));
    EXPECT_FALSE(h.active("Modal/Box"));
}

} // namespace
} // namespace shell_test
