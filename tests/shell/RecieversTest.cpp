/*
 * Drives the shell's value displays in a headless scene and reads back what the player would see.
 * A test typically builds its objects under the screen root, fills in their public fields and runs
 * one frame so the components start. It then feeds them by a broadcast through the value-change
 * hub, by a change to the local user's tokens, or by a direct call. Expectations follow straight
 * after the feed, because the displays update inside that call and need no further frame. Fields
 * that decide what a component listens to have to be in place before that first frame.
 */
#include <string>

#include "data/ZUDouble.h"
#include "engine/anim/Animator.h"
#include "engine/ui/HorizontalLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Slider.h"
#include "shell/receivers/CenterText.h"
#include "shell/receivers/CenterTokenNumber.h"
#include "shell/receivers/FXGetToken.h"
#include "shell/receivers/HpReciever.h"
#include "shell/receivers/IngameMailBadge.h"
#include "shell/receivers/IngameShopIcon.h"
#include "shell/receivers/NumReciever.h"
#include "shell/receivers/RemainTimeReciever.h"
#include "shell/receivers/TicketReciever.h"
#include "shell/receivers/TimeChangeReciever.h"
#include "shell/receivers/TokenText.h"
#include "shell/receivers/TokenTicket.h"
#include "shell/receivers/TokenTrueText.h"
#include "state/ZULocalUser.h"
#include "tests/shell/ShellFixture.h"

namespace shell_test {
namespace {

class RecieversTest : public ShellFixture {
protected:
    // A text object under the screen root carrying the receiver; started by
    // the next frame.
    template <class R>
    R& Make(const std::string& name, VALUE_CHANGE_CATEGORY category, int subKey)
    {
        engine::GameObject& obj = engine::create_object(name, engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
        // A non-empty start value makes an emptied text distinguishable from one that was never
        // touched.
        obj.add_component<engine::Text>().set_text("stale");
        R& r = obj.add_component<R>();
        // Category and sub key together form the hub key, category * 1000 + sub key: PVP with 1 is
        // 3001, DUNGOEN with 50 is 2050. They are written after the component is added, so they
        // must be set before the frame that starts it.
        r._category = category;
        r._subKey = subKey;
        return r;
    }
    std::string Text(const engine::Component& c) { return h->text(c.path()); }
};

TEST_F(RecieversTest, NumbersAndTicketsShowTheirValue)
{
    auto& num = Make<NumReciever>("Rating", VALUE_CHANGE_CATEGORY::PVP, 1);
    auto& pvp = Make<TicketReciever>("PvpTickets", VALUE_CHANGE_CATEGORY::PVP, 2);
    auto& dungeon = Make<TicketReciever>("DungeonTickets", VALUE_CHANGE_CATEGORY::DUNGOEN, 50);
    // Same sub key as the dungeon tickets but another category, so it must react to 12050 and not
    // to 2050.
    auto& other = Make<TicketReciever>("Other", VALUE_CHANGE_CATEGORY::SHOP, 50);
    h->step();
    // The capacity is one more than the number bought: 2 bought gives 3, and with none bought it
    // is 1, as the TokenTicket test below expects.
    ZULocalUser::Instance().SetNumBuyShopItem(7, 2); // dungeon-ticket capacity 3
    vcd().Detect_Value_Int(3001, 1234);
    vcd().Detect_Value_Int(3002, 3);
    vcd().Detect_Value_Int(2050, 2);
    vcd().Detect_Value_Int(12050, 4);
    EXPECT_EQ(Text(num), "1234");
    EXPECT_EQ(Text(pvp), "(3/5)");
    EXPECT_EQ(Text(dungeon), "(2/3)");
    // A category with no ticket capacity of its own still shows the value, over a capacity of 0.
    EXPECT_EQ(Text(other), "(4/0)");
}

TEST_F(RecieversTest, TimeTextsFormatAndEmptyForFinishedOrReshownTimers)
{
    auto& remain = Make<RemainTimeReciever>("Remain", VALUE_CHANGE_CATEGORY::DUNGOEN, 1);
    auto& change = Make<TimeChangeReciever>("Change", VALUE_CHANGE_CATEGORY::DUNGOEN, 1);
    EXPECT_EQ(Text(change), "") << "emptied when created";
    h->step();
    EXPECT_EQ(Text(remain), "") << "emptied at start";

    struct Case {
        int value;
        const char* remain;
        const char* change;
    };
    // Hours appear only from 3600 seconds on, without a leading zero, while minutes and seconds
    // keep two digits: 3661 is 1 h + 1 min + 1 s, so "1:01:01". The negative case comes last on
    // purpose, as the texts then hold the previous time and really have to be cleared.
    const Case cases[] = {
        {0, "Remaining: 00:00", "00:00"},
        {59, "Remaining: 00:59", "00:59"},
        {3600, "Remaining: 1:00:00", "1:00:00"},
        {3661, "Remaining: 1:01:01", "1:01:01"},
        {-1, "", ""},
    };
    for (const Case& c : cases) {
        vcd().Detect_Value_Int(2001, c.value);
        EXPECT_EQ(Text(remain), c.remain) << c.value;
        EXPECT_EQ(Text(change), c.change) << c.value;
    }

    // Puts a running time into both texts first, so that the emptying checked below can only come
    // from hiding and showing them again.
    vcd().Detect_Value_Int(2001, 100);
    for (engine::Component* c : {static_cast<engine::Component*>(&remain), static_cast<engine::Component*>(&change)}) {
        c->game_object().set_active(false);
        c->game_object().set_active(true);
        EXPECT_EQ(Text(*c), "") << c->path() << ": no stale time after a re-show";
    }
}

TEST_F(RecieversTest, HealthBarsFollowOnlyWhileBound)
{
    auto& obj = engine::create_object("Hp", engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
    auto& slider = obj.add_component<engine::Slider>();
    // Starts full, so the 0 expected after the first frame proves that the receiver reset the
    // slider.
    slider.set_value(1.0f);
    auto& hp = obj.add_component<HpReciever>();
    hp._category = VALUE_CHANGE_CATEGORY::PVP_INGAME;
    // 100 plus the slot number: this bar belongs to enemy slot 3 and shares its key with
    // PvpEnemyHp(3).
    hp._subKey = 103;
    h->step();
    EXPECT_FLOAT_EQ(slider.value(), 0.0f) << "empty at start";
    // Called directly, bypassing the hub, so it is the receiver itself that ignores values while
    // unbound.
    hp.Notify(700);
    EXPECT_FLOAT_EQ(slider.value(), 0.0f) << "ignored before Regist";

    hp.Regist();
    // Health arrives in thousandths of the full bar: 500 moves the slider to 0.5.
    vcd().Detect_Value_Int(ValueChangeKeys::PvpEnemyHp(3), 500);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    vcd().Detect_Value_Int(ValueChangeKeys::PvpEnemyHp(4), 900); // another slot
    EXPECT_FLOAT_EQ(slider.value(), 0.5f);
    hp.Unregist();
    // Would move the bar to 0.2 if the receiver were still bound.
    vcd().Detect_Value_Int(ValueChangeKeys::PvpEnemyHp(3), 200);
    EXPECT_FLOAT_EQ(slider.value(), 0.5f) << "keeps its last value";
    EXPECT_TRUE(hp.IsStarted());
}

TEST_F(RecieversTest, RewardFlashShowsTheAmountAndFiresItsTrigger)
{
    auto& obj = engine::create_object("FxGold", engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
    auto& fx = obj.add_component<FXGetToken>();
    auto& text = engine::create_object("Amount", &obj).add_component<engine::Text>();
    // The animator and the amount text are wired by hand before the first frame; the text sits on
    // a child object, so it can be switched off without hiding the effect itself.
    fx._anim = &obj.add_component<engine::Animator>();
    fx._tToken = &text;
    fx._category = VALUE_CHANGE_CATEGORY::FX_GOLD;
    fx._subKey = 7; // forced to the category alone
    h->step();
    // The amount stays hidden from start until the first value arrives.
    EXPECT_FALSE(text.enabled());

    // Already formatted amounts come as strings and are only given a plus sign; the whole number
    // further down gets the same treatment.
    vcd().Detect_Value_String(ValueChangeKeys::FX_GOLD, "1.5a");
    EXPECT_TRUE(text.enabled());
    EXPECT_EQ(text.text(), "+1.5a");
    ASSERT_EQ(h->triggers().size(), 1u);
    EXPECT_EQ(h->triggers()[0].name, "GET");

    fx._category = VALUE_CHANGE_CATEGORY::FX_DIA;
    // A direct call needs no registration under the new category. The trigger count goes from 1 to
    // 2, so every amount fires the animation again.
    fx.Notify(20);
    EXPECT_EQ(text.text(), "+20");
    EXPECT_EQ(h->triggers().size(), 2u);
}

TEST_F(RecieversTest, TheMailBadgeAsksForTheCountAndLightsAboveZero)
{
    int count = 3;
    auto& mailController = engine::create_object("MailController");
    // The refresher reads count through a reference when it is called, so changing the variable
    // later changes the next answer. It is tied to the controller object, which must stay alive
    // for requests to be answered.
    vcd().RegistRefresher(
        VALUE_CHANGE_CATEGORY::MAIL, [&] { vcd().Detect_Value_Int(ValueChangeKeys::MAIL_COUNT, count); },
        engine::Ref<engine::Object>(&mailController));

    auto& holder = engine::create_object("MailButton", engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
    holder.set_tag(IngameMailBadge::TAG);
    // The component sits on the button, but the image it colours is on this child.
    auto& badgeImage = engine::create_object("Badge", &holder).add_component<engine::Image>();
    holder.add_component<IngameMailBadge>();
    h->step();
    EXPECT_EQ(badgeImage.color(), engine::Color::white()) << "asked for the count at start";

    count = 0;
    // Registering again asks the refresher again, which now answers 0 and turns the badge
    // transparent.
    holder.get<IngameMailBadge>()->Register();
    EXPECT_EQ(badgeImage.color(), engine::Color::clear());
    // A plain broadcast, with no request, lights the badge as well.
    vcd().Detect_Value_Int(ValueChangeKeys::MAIL_COUNT, 2);
    EXPECT_EQ(badgeImage.color(), engine::Color::white());
}

TEST_F(RecieversTest, AtMostOneSpeedIconIsLitTheSpeed5OneWinning)
{
    auto& shop = engine::create_object("ShopController");
    bool speedUp = true, powerUp = false, speed5 = true;
    // The buff states in the shop controller's order.
    vcd().RegistRefresher(
        VALUE_CHANGE_CATEGORY::SHOP,
        [&] {
            // With both speed buffs on, SHOP_SPEED_UP is sent twice, first 1 and then 0, before
            // SHOP_SPEED_5 is sent as 1. The last value wins, so the plain speed icon ends unlit;
            // sending the 0 first would leave two icons lit.
            vcd().Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_UP, speedUp ? 1 : 0);
            vcd().Detect_Value_Int(ValueChangeKeys::SHOP_POWER_UP, powerUp ? 1 : 0);
            if (speed5) {
                vcd().Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_UP, 0);
                vcd().Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_5, 1);
            } else {
                vcd().Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_5, 0);
            }
        },
        engine::Ref<engine::Object>(&shop));

    std::vector<IngameShopIcon*> icons;
    for (int sub = 1; sub <= 3; ++sub) {
        auto& obj = engine::create_object("ShopIcon" + std::to_string(sub), engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
        obj.add_component<engine::Image>();
        auto& icon = obj.add_component<IngameShopIcon>();
        icon._subKey = sub;
        icons.push_back(&icon);
    }
    h->step();
    // The test broadcasts nothing itself up to here, so the states checked next can only come from
    // the icons asking through the SHOP refresher.
    for (IngameShopIcon* icon : icons)
        icon->Register();
    // Takes a zero-based position while sub keys start at 1, so lit(2) looks at the icon with sub
    // key 3. Lit means exactly white.
    auto lit = [&](int i) { return icons[static_cast<size_t>(i)]->game_object().get<engine::Image>()->color() == engine::Color::white(); };
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_TRUE(lit(2));

    speed5 = false;
    // speedUp never changed, so as soon as the refresher stops overriding it with 0, the first
    // icon lights and the third goes dark.
    vcd().RequestRefresh(VALUE_CHANGE_CATEGORY::SHOP);
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(2));
}

class TokenDisplaysTest : public RecieversTest {
protected:
    // The counterpart of Make for displays that are bound to a token of the local user instead of
    // a hub key. The token is set after the component is added, so call this before the first
    // step.
    template <class D>
    D& MakeDisplay(const std::string& name, TOKEN token)
    {
        engine::GameObject& obj = engine::create_object(name, engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
        obj.add_component<engine::Text>();
        D& d = obj.add_component<D>();
        d._token = token;
        return d;
    }
};

TEST_F(TokenDisplaysTest, DisplaysShowTheBalanceInTheirOwnFormAndFollowChanges)
{
    ZULocalUser& user = ZULocalUser::Instance();
    // Assigned before the displays exist and with notification off, so what they show after the
    // first frame is a balance they read for themselves.
    user.AssignToken(TOKEN::GOLD, ZUDouble(1'234'567), false);
    auto& unit = MakeDisplay<TokenText>("GoldUnit", TOKEN::GOLD);
    auto& full = MakeDisplay<TokenTrueText>("GoldFull", TOKEN::GOLD);
    auto& ticket = MakeDisplay<TokenTicket>("Medals", TOKEN::MEDAL);
    h->step();
    // The short form keeps one decimal and a letter for the size: 1,234,567 is 1.2 million,
    // written "1.2b".
    EXPECT_EQ(Text(unit), "1.2b");
    EXPECT_EQ(Text(full), "1234567");
    EXPECT_EQ(Text(ticket), "50 / 1") << "the dungeon-ticket capacity, whatever the token";

    // AddToken tells the displays at once, without a frame: 1,234,567 + 1,000 = 1,235,567.
    user.AddToken(TOKEN::GOLD, ZUDouble(1000));
    EXPECT_EQ(Text(full), "1235567");
    user.AssignToken(TOKEN::GOLD, ZUDouble(5), false); // displays not told
    // The balance is now 5, yet the text keeps the old number, which shows that displays do not
    // poll.
    EXPECT_EQ(Text(full), "1235567");
}

TEST_F(TokenDisplaysTest, AHiddenDisplayCatchesUpWhenShownAgain)
{
    ZULocalUser& user = ZULocalUser::Instance();
    auto& dia = MakeDisplay<TokenText>("Dia", TOKEN::DIAMOND);
    h->step();
    EXPECT_EQ(Text(dia), "100");
    dia.game_object().set_active(false);
    user.AddToken(TOKEN::DIAMOND, ZUDouble(20));
    EXPECT_EQ(Text(dia), "100") << "hidden: not told";
    // Showing the object makes it read the balance again, 100 + 20, without a new change or a
    // frame.
    dia.game_object().set_active(true);
    EXPECT_EQ(Text(dia), "120");
    engine::destroy(&dia.game_object());
    user.AddToken(TOKEN::DIAMOND, ZUDouble(1)); // a destroyed display is dropped
    h->step();
}

TEST_F(TokenDisplaysTest, ThePriceLabelIsRedWhenThePlayerLacksTheAmount)
{
    auto& obj = engine::create_object("Price", engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
    auto& label = obj.add_component<CenterTokenNumber>();
    label._num = &engine::create_object("Num", &obj).add_component<engine::Text>();
    label._imgToken = &engine::create_object("Icon", &obj).add_component<engine::Image>();
    // The list is indexed by the token's number: MEDAL is 1, DIAMOND is 2, and HONOR, being 3,
    // falls just past the end.
    label._tokenSprite = {"icons/gold", "icons/medal", "icons/dia"};
    // Holding exactly the price is enough, so 50 of 50 stays white. Reset works here without any
    // frame having run.
    label.Reset(TOKEN::MEDAL, 50); // a new player holds 50 medals
    EXPECT_EQ(label._num->text(), "50");
    EXPECT_EQ(label._num->color(), engine::Color::white());
    EXPECT_EQ(label._imgToken->sprite(), "icons/medal");
    // One more than the 100 diamonds a new player holds.
    label.Reset(TOKEN::DIAMOND, 101);
    EXPECT_EQ(label._num->color(), (engine::Color{1.0f, 0.0f, 0.0f, 1.0f}));
    EXPECT_EQ(label._imgToken->sprite(), "icons/dia");
    label.Reset(TOKEN::HONOR, 0); // no icon in the list: kept, logged
    EXPECT_EQ(label._imgToken->sprite(), "icons/dia");
    EXPECT_TRUE(h->log_contains("no icon for token 3"));
}

} // namespace
} // namespace shell_test

namespace shell_test {
namespace {

// The icon keeps a fixed width and the number's width follows its digits,
// both in 640-unit widths of this screen; the row stays centred.
TEST_F(TokenDisplaysTest, CenterTextSizesTheIconAndTheNumberForTheScreen)
{
    // Filled in by the build callback below and used after it has returned.
    CenterText* label = nullptr;
    engine::GameObject* icon = nullptr;
    engine::GameObject* num = nullptr;
    h->build([&] {
        auto& obj = engine::create_object("Price", engine::find(ZUValueChangeDetector::UI_ROOT_NAME));
        engine::RectLayout::place(obj, {0.5f, 0.5f}, {0, 0}, {600, 60});
        obj.add_component<engine::HorizontalLayout>();
        icon = &engine::create_object("Icon", &obj);
        num = &engine::create_object("Num", &obj);
        label = &obj.add_component<CenterText>();
        // Only the image and the text are wired; the layout elements checked later, _leIcon and
        // _leText, are found or made by CenterText itself.
        label->_icon = &icon->add_component<engine::Image>();
        label->_tNum = &num->add_component<engine::Text>();
    });
    const float unit = engine::RectLayout::reference_scale(); // 1080 / 640
    // The number gets 13 units for each character and the icon a fixed 30, so 1234 needs 4 * 13 =
    // 52 units.
    label->Reset(1234);
    EXPECT_EQ(label->_tNum->text(), "1234");
    EXPECT_FLOAT_EQ(label->_leIcon->preferred_width(), 30 * unit);
    EXPECT_FLOAT_EQ(label->_leText->preferred_width(), 4 * 13 * unit);
    // 82 units at a scale of 1.6875 make 138.375, which leaves (600 - 138.375) / 2 = 230.8125 free
    // on either side of the row.
    const float total = 30 * unit + 52 * unit;
    const engine::Rect row = engine::RectLayout::screen_rect(*icon->parent());
    EXPECT_NEAR(engine::RectLayout::screen_rect(*icon).x0, row.x0 + (600 - total) / 2, 0.01);
    EXPECT_NEAR(engine::RectLayout::screen_rect(*num).x1, row.x1 - (600 - total) / 2, 0.01);

    label->Reset(-5);
    EXPECT_EQ(label->_tNum->text(), "-5");
    // The minus sign counts as a character, so "-5" is 26 units wide.
    EXPECT_FLOAT_EQ(label->_leText->preferred_width(), 2 * 13 * unit);
}

} // namespace
} // namespace shell_test
