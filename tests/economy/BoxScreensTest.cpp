/*
 * Tests what the box screens add to the main screen: a button that asks for a daily reward, short
 * amount labels for paid boxes, and the end points of the flying icons. The fixture builds a bare
 * main screen with two token slots and a battle camera, lets BoxScreens add its pieces, and then
 * calls Init. The tests spawn and tap boxes, move time on, and read the outcome from the object
 * tree, the token balances and the sent requests.
 */
#include "BoxFixture.h"

#include <cmath>

#include "battle/DraggableCamera.h"
#include "economy/screens/BoxScreens.h"
#include "economy/screens/TokenFlash.h"
#include "engine/anim/Camera.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"

namespace box_test {
namespace {

constexpr const char* SCREEN = "IdleGameUI/MainScreen";

// The main screen's pieces the box screens build on, and a battle camera.
class BoxScreensTest : public BoxFixture {
protected:
    void SetUp() override
    {
        BoxFixture::SetUp();
        engine::GameObject& screen = engine::create_object("MainScreen", h->find("IdleGameUI"));
        screen.rect().stretch();
        engine::create_object("BattleView", &screen).rect().stretch();
        engine::GameObject& header = engine::create_object("Header", &screen);
        header.rect().stretch();
        engine::GameObject& bar = engine::create_object("TokenBarMain", &header);
        bar.rect().stretch();
        // The tests use just these two slots. Token 0 starts at x 40 and token 2 at 340, so the
        // 140 wide slots do not overlap.
        for (int token : {0, 2}) {
            engine::GameObject& slot = engine::create_object("Token" + std::to_string(token), &bar);
            engine::RectLayout::place(slot, {0.0f, 1.0f}, {40.0f + 150.0f * token, -30.0f}, {140.0f, 44.0f});
        }
        // Comes after the header, battle view and slots exist, because a screen that lacks them
        // gets nothing built.
        BoxScreens::BuildInMainScreen(screen);
        engine::GameObject& cam = engine::create_object("BattleCamera");
        cam.add_component<engine::Camera>();
        cam.add_component<DraggableCamera>();
        // Away from the origin, so an end point worked out without the camera's position would
        // miss the expected one.
        cam.set_world_position({100.0f, 50.0f, -10.0f});
        Init();
        h->step();
    }
    std::string Slot(int token) { return std::string(SCREEN) + "/Header/TokenBarMain/Token" + std::to_string(token); }
    engine::Text& Flash(int token)
    {
        // The label hangs below the header beside the token bar, not inside the slot whose token
        // it reports.
        const std::string flash = BoxScreens::FlashName(static_cast<TOKEN>(token));
        return *h->get<engine::Text>(std::string(SCREEN) + "/Header/" + flash + "/Amount");
    }
    std::vector<engine::GameObject*> Flying()
    {
        // Inactive children are left out, so an empty list means that no icon is in the air.
        std::vector<engine::GameObject*> out;
        for (engine::GameObject* child : h->find(kBoxObject)->children())
            if (child->active_self())
                out.push_back(child);
        return out;
    }
};

TEST_F(BoxScreensTest, TheAttendanceButtonWaitsForTheControllerAndItsClickAsks)
{
    const std::string button = std::string(SCREEN) + "/BattleView/" + BoxScreens::ATTEND_BUTTON;
    ASSERT_NE(h->find(button), nullptr);
    EXPECT_FALSE(h->active(button)) << "hidden at the start";
    // The button is still hidden after 10 and shown after 20 in total, so the wait ends between
    // the two.
    Advance(10.0);
    EXPECT_FALSE(h->active(button));
    Advance(10.0);
    ASSERT_TRUE(h->active(button));
    h->step();
    ASSERT_TRUE(h->click(button)) << h->last_error();
    EXPECT_EQ(Sent("daily_dia_reward").size(), 1u);
    EXPECT_FALSE(h->active(button));
}

TEST_F(BoxScreensTest, APaidBoxFlashesItsAmountUnderItsSlotForAWhile)
{
    struct Case {
        BoxType type;
        int token;
    };
    for (const Case& c : {Case{BoxType::GOLD, 0}, Case{BoxType::DIA, 2}}) {
        EXPECT_FALSE(Flash(c.token).enabled()) << c.token;
        // The expected label is the growth of the balance as a whole number, so the test need not
        // know what a box pays.
        const double before = Token(static_cast<TOKEN>(c.token));
        Spawn(c.type);
        Tap({200.0f, 340.0f});
        Run(3.0);
        ASSERT_TRUE(Flash(c.token).enabled()) << c.token;
        EXPECT_EQ(Flash(c.token).text(),
                  "+" + std::to_string(static_cast<int>(Token(static_cast<TOKEN>(c.token)) - before)));
        // Part of the duration has already passed by now, so a further full one must outlast the
        // label.
        Run(TokenFlash::DURATION);
        EXPECT_FALSE(Flash(c.token).enabled()) << "the flash ends: " << c.token;
        Run(2.0);
    }
}

TEST_F(BoxScreensTest, IconsFlyToTheirShownSlotElseToTheBarShareBelowTheView)
{
    const engine::Camera& lens = *h->get<engine::Camera>("BattleCamera");
    const DraggableCamera& cam = *h->get<DraggableCamera>("BattleCamera");
    // Icons move in world space while the slot lies on the screen, so its centre is converted
    // through the battle camera. It is taken before the loop, while the slot is still shown.
    const engine::Vec2 slot = lens.screen_to_world(engine::RectLayout::screen_rect(*h->find(Slot(2))).centre());
    // The bar's slot hidden: the share of the camera's width, 50 below its view.
    const Vector2 share(100.0f + cam.GetTargetWidth() * -0.47f, 50.0f - 0.5f * cam.GetTargetHeight() - 50.0f);
    for (bool shown : {true, false}) {
        h->find(Slot(2))->set_active(shown);
        Spawn(BoxType::DIA);
        Tap({200.0f, 340.0f});
        Run(2.6); // jump, rest and most of the flight
        const std::vector<engine::GameObject*> icons = Flying();
        ASSERT_FALSE(icons.empty());
        const Vector2 end = shown ? Vector2(slot.x, slot.y) : share;
        // The icons are still active here, yet each must already be within one world unit of its
        // end.
        for (engine::GameObject* icon : icons) {
            const engine::Vec3 p = icon->world_position();
            EXPECT_LT(std::hypot(p.x - end.x, p.y - end.y), 1.0f) << "slot shown " << shown;
        }
        Run(2.0);
        EXPECT_TRUE(Flying().empty());
    }
}

TEST_F(BoxScreensTest, AScreenWithoutItsPiecesGetsNone)
{
    engine::GameObject& bare = engine::create_object("Bare", h->find("IdleGameUI"));
    BoxScreens::BuildInMainScreen(bare);
    EXPECT_TRUE(bare.children().empty());
}

} // namespace
} // namespace box_test
