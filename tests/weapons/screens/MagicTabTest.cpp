// The magic tab: the list rows of a new player and after changes, the slot
// menu, and the unlock, release and select popups reached from it.
#include "MagicScreenFixture.h"

#include "engine/ui/Text.h"
#include "weapons/screens/CellMagic.h"

namespace magic_screens_test {
namespace {

constexpr engine::Color DARK{0.212f, 0.133f, 0.035f, 1.0f};
constexpr engine::Color LIGHT{0.631f, 0.5f, 0.34f, 1.0f};

// Each test gets a fresh instance of this fixture, so changed balances, opened magics and slots do
// not carry over. The tests follow one pattern: set the balance, step so the widgets follow it,
// press, check what holds before the reply, then Settle and check what the reply changed.
class MagicTabTest : public MagicScreenFixture {
protected:
    // A failed ASSERT in the base SetUp only returns from that function, so control still comes
    // back here. The check keeps the tab from being opened on a half-built screen, which would
    // bury the real failure under later ones.
    void SetUp() override
    {
        MagicScreenFixture::SetUp();
        if (!HasFatalFailure())
            OpenMagicTab();
    }
    // Prices are read from the loaded data, so the expectations follow the tables instead of
    // repeating their numbers.
    const ZU_DB::MagicParam& Info(int magic) { return ZUDataManager::Instance().GetMagicInfo(magic); }
    // Every request waiting for its (queued) reply is answered.
    void Settle()
    {
        H().run_until_idle();
        H().step();
    }
    // A successful reply of the server, which charged `price` diamonds.
    std::string DiaReply(const std::string& method, int price, const std::string& extra)
    {
        // The reply carries the balance left, not the amount charged, and it is worked out when
        // this is called. Call it after SetDiamonds and before the click: with the balance set to
        // exactly the price, server_dia is 0. The cast to an integer keeps decimals out of the
        // JSON.
        const auto left = static_cast<int64_t>(User().GetToken(TOKEN::DIAMOND).GetDouble()) - price;
        // extra is pasted in raw after a comma, so it must be at least one complete "key":value
        // pair or the reply is not valid JSON.
        return R"({"result":1,"method":")" + method + R"(","server_dia":)" + std::to_string(left) + "," + extra + "}";
    }
};

// Three row states are covered: magic 0 is open, magic 1 can be bought because the one before it
// is open, and magics 2 to 9 each wait for their predecessor.
TEST_F(MagicTabTest, ANewPlayersListShowsMagicZeroOpenMagicOneForSaleAndTheRestWaiting)
{
    ASSERT_EQ(H().get<engine::TableView>(TABLE)->row_count(), 10);
    engine::GameObject* row0 = Row(0);
    ASSERT_TRUE(row0);
    // The shown level is one above the stored one: a new record holds level 0 and reads Lv.1.
    EXPECT_EQ(TextIn(row0, "Name"), Name(0) + " <color=#885A00FF>Lv.1</color>");
    EXPECT_TRUE(ActiveIn(row0, "BtnUpgrade"));
    EXPECT_FALSE(ActiveIn(row0, "BtnOpen"));
    EXPECT_EQ(TextIn(row0, "BtnUpgrade/Cost"), std::to_string(Info(0).CostStart()));
    EXPECT_EQ(TextIn(row0, "BtnUpgrade/Text"), Text("uiUpgrade"));
    EXPECT_EQ(ColourIn(row0, "Name"), DARK);
    EXPECT_EQ(SpriteIn(row0, "Frame/FrameMagic/Icon"), "icon/magic_0");
    EXPECT_TRUE(PressableIn(row0, "BtnInfo"));

    engine::GameObject* row1 = Row(1);
    ASSERT_TRUE(row1);
    EXPECT_EQ(TextIn(row1, "Name"), Name(1));
    EXPECT_TRUE(ActiveIn(row1, "BtnOpen"));
    EXPECT_FALSE(ActiveIn(row1, "BtnUpgrade"));
    EXPECT_EQ(TextIn(row1, "BtnOpen/Cost"), std::to_string(Info(1).OpenCost()));
    EXPECT_EQ(TextIn(row1, "BtnOpen/Text"), Text("uiMagicOpen"));
    EXPECT_EQ(ColourIn(row1, "Name"), LIGHT);
    EXPECT_EQ(ColourIn(row1, "Desc"), LIGHT);
    EXPECT_EQ(SpriteIn(row1, "Frame/FrameMagic/Icon"), "icon/magic_off_1");
    EXPECT_FALSE(PressableIn(row1, "BtnInfo"));
    // Its own description, not the condition: magic 0 is open.
    EXPECT_EQ(TextIn(row1, "Desc").find(Name(0)), std::string::npos);
    // A brace left in the text would mean a placeholder of the description was not filled with its
    // value.
    EXPECT_EQ(TextIn(row1, "Desc").find('{'), std::string::npos);

    const std::string condition = Text("uiConditionMagicOpen");
    // Without the placeholder, find would give npos and the replace in the loop would throw, so
    // the test stops here instead.
    ASSERT_NE(condition.find("{0}"), std::string::npos);
    for (int magic = 2; magic < 10; ++magic) {
        engine::GameObject* row = Row(magic);
        ASSERT_TRUE(row) << magic;
        EXPECT_EQ(TextIn(row, "Name"), Name(magic));
        EXPECT_TRUE(ActiveIn(row, "BtnOpen")) << magic;
        // A waiting row still shows its open button, but disabled. That sets it apart from an
        // upgrade row, where the button is hidden.
        EXPECT_FALSE(PressableIn(row, "BtnOpen")) << magic;
        std::string expected = condition;
        // The three characters of "{0}" make way for the previous magic's name, so the row of
        // magic 2 names magic 1.
        expected.replace(expected.find("{0}"), 3, Name(magic - 1));
        EXPECT_EQ(TextIn(row, "Desc"), expected) << magic;
    }
}

TEST_F(MagicTabTest, TheOpenButtonFollowsTheDiamondsAndAsksToConfirmThePrice)
{
    EXPECT_FALSE(PressableIn(Row(1), "BtnOpen")) << "a new player's diamonds do not reach the price";
    // Exactly the price is enough. The step that follows lets the row pick up the new balance
    // before its button is checked.
    SetDiamonds(Info(1).OpenCost());
    H().step();
    ASSERT_TRUE(PressableIn(Row(1), "BtnOpen"));
    ASSERT_TRUE(Press(Row(1), "BtnOpen"));
    // The first value of Shown is the popup's argument, here the price to confirm, and -1 once the
    // popup is closed.
    EXPECT_EQ(Shown(POPUP::COMMON_DIAMOND).first, Info(1).OpenCost());
    // Row 2 waits for magic 1 whatever the diamonds.
    EXPECT_FALSE(PressableIn(Row(2), "BtnOpen"));
    // The reply is queued before the click that sends the request, yet it takes effect only in
    // Settle, which leaves room to check the state in between.
    transport->QueueReply(DiaReply("open_magic", Info(1).OpenCost(), R"("magic_index":1)"));
    ASSERT_TRUE(H().click(PopupPath(POPUP::COMMON_DIAMOND) + "/Panel/BtnConfirm")) << H().last_error();
    EXPECT_EQ(Sent("open_magic"), 1);
    EXPECT_FALSE(Magic().IsOpened(1)) << "nothing opens before the reply";

    // The server's reply opens it: the row turns into an upgrade row, and
    // the next magic may be bought.
    Settle();
    // The reply left a balance of 0, so new diamonds are needed to show that row 2 is no longer
    // held back by magic 1.
    SetDiamonds(1000);
    H().step();
    EXPECT_TRUE(Magic().IsOpened(1));
    EXPECT_EQ(Shown(POPUP::COMMON_DIAMOND).first, -1);
    engine::GameObject* opened = Row(1);
    EXPECT_TRUE(ActiveIn(opened, "BtnUpgrade"));
    EXPECT_FALSE(ActiveIn(opened, "BtnOpen"));
    EXPECT_EQ(TextIn(opened, "Name"), Name(1) + " <color=#885A00FF>Lv.1</color>");
    EXPECT_EQ(ColourIn(opened, "Name"), DARK);
    EXPECT_TRUE(PressableIn(Row(2), "BtnOpen"));
}

// Levelling up needs no server reply: the honor is spent and the level raised by the press itself,
// so one step is enough and nothing is queued.
TEST_F(MagicTabTest, LevellingUpRedrawsTheRowAndTheHighestLevelShowsMax)
{
    const int cost = Info(0).CostStart();
    SetHonor(cost);
    H().step();
    engine::GameObject* row0 = Row(0);
    ASSERT_TRUE(PressableIn(row0, "BtnUpgrade"));
    ASSERT_TRUE(Press(row0, "BtnUpgrade"));
    H().step();
    EXPECT_EQ(Magic().GetMagicLevel(0), 1);
    EXPECT_EQ(TextIn(row0, "Name"), Name(0) + " <color=#885A00FF>Lv.2</color>");
    // At stored level 1 the next price is the starting cost plus one unit.
    EXPECT_EQ(TextIn(row0, "BtnUpgrade/Cost"), std::to_string(cost + Info(0).CostUnit()));
    EXPECT_FALSE(PressableIn(row0, "BtnUpgrade")) << "the honor is spent";
    EXPECT_TRUE(ActiveIn(row0, "FxUpgrade"));
    EXPECT_TRUE(std::any_of(H().triggers().begin(), H().triggers().end(),
                            [](const auto& t) { return t.name == "upgrade"; }));

    // The record is written directly to skip the levels between; stored level 9 is shown as Lv.10,
    // the highest.
    Magic().GetMagicData(0)->_level = 9;
    // With this much honor, the disabled button can only come from the level cap, not from a lack
    // of honor.
    SetHonor(1000000);
    H().step();
    EXPECT_EQ(TextIn(row0, "Name"), Name(0) + " <color=#885A00FF>Lv.10</color>");
    EXPECT_EQ(TextIn(row0, "BtnUpgrade/Cost"), Text("uiMax"));
    EXPECT_FALSE(PressableIn(row0, "BtnUpgrade"));
}

// A new player has magic 0 on slot 0, while slots 1 and 2 are locked. Of the three buttons of a
// slot, one shows at a time: unlock when locked, select when empty, release when occupied.
TEST_F(MagicTabTest, ALockedSlotShowsOnlyItsUnlockButtonUntilTheServerUnlocksIt)
{
    EXPECT_EQ(H().sprite(Slot(0) + "/Icon"), "icon/magic_0");
    EXPECT_TRUE(H().active(Slot(0) + "/BtnRelease"));
    EXPECT_FALSE(H().active(Slot(0) + "/BtnSelect"));
    EXPECT_FALSE(H().active(Slot(0) + "/BtnUnlock"));
    for (int slot : {1, 2}) {
        EXPECT_TRUE(H().active(Slot(slot) + "/BtnUnlock")) << slot;
        EXPECT_FALSE(H().active(Slot(slot) + "/BtnSelect")) << slot;
        EXPECT_FALSE(H().active(Slot(slot) + "/BtnRelease")) << slot;
    }

    // Too few diamonds: the notice, the popup stays, nothing is sent.
    SetDiamonds(Defs::COST_MAGIC_SLOT - 1);
    // The button of slot 2 is clicked, yet slot 1 is the one that opens below: slots unlock in
    // order, whichever locked slot was pressed.
    ASSERT_TRUE(H().click(Slot(2) + "/BtnUnlock"));
    ASSERT_EQ(Shown(POPUP::MAGIC_UNLOCK).second, 0);
    const std::string unlock = PopupPath(POPUP::MAGIC_UNLOCK);
    EXPECT_EQ(H().text(unlock + "/Panel/Price/Num"), std::to_string(Defs::COST_MAGIC_SLOT));
    ASSERT_TRUE(H().click(unlock + "/Panel/BtnUnlock"));
    EXPECT_EQ(Shown(POPUP::COMMON).second, 0);
    EXPECT_NE(Shown(POPUP::MAGIC_UNLOCK).first, -1);
    EXPECT_EQ(Sent("unlock_magic_slot"), 0);
    // This closes the notice lying on top. The unlock popup under it stays open, so its path is
    // still good for the second attempt.
    Popups().CloseLastPopup();

    SetDiamonds(Defs::COST_MAGIC_SLOT);
    transport->QueueReply(DiaReply("unlock_magic_slot", Defs::COST_MAGIC_SLOT, R"("unlock_magic_slot":1)"));
    ASSERT_TRUE(H().click(unlock + "/Panel/BtnUnlock"));
    EXPECT_EQ(Sent("unlock_magic_slot"), 1);
    // The popup closes when the request goes out, while the slot itself waits for the reply.
    EXPECT_EQ(Shown(POPUP::MAGIC_UNLOCK).first, -1);
    EXPECT_TRUE(H().active(Slot(1) + "/BtnUnlock")) << "the slot opens with the reply";

    Settle();
    EXPECT_EQ(Magic().GetUnlocakMagicIndex(), 1);
    // The balance was exactly the price, so the reply's server_dia of 0 becomes the player's
    // balance.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), 0.0);
    EXPECT_TRUE(H().active(Slot(1) + "/BtnSelect"));
    EXPECT_FALSE(H().active(Slot(1) + "/BtnUnlock"));
    EXPECT_TRUE(H().active(Slot(2) + "/BtnUnlock"));
}

TEST_F(MagicTabTest, ReleasingASlotCostsDiamondsAndEmptiesItWithTheReply)
{
    ASSERT_TRUE(H().click(Slot(0) + "/BtnRelease"));
    ASSERT_EQ(Shown(POPUP::MAGIC_RELEASE).second, 0);
    const std::string release = PopupPath(POPUP::MAGIC_RELEASE);
    EXPECT_EQ(H().text(release + "/Panel/Name"), Name(0) + "  <color=#FF8E16FF>Lv.1</color>");
    EXPECT_EQ(H().text(release + "/Panel/Price/Num"), std::to_string(Defs::COST_RELEASE_MAGIC));
    EXPECT_EQ(H().sprite(release + "/Panel/PanelIcon/FrameMagic/Icon"), "icon/magic_0");
    EXPECT_FALSE(H().text(release + "/Panel/Desc").empty());

    SetDiamonds(Defs::COST_RELEASE_MAGIC - 1);
    ASSERT_TRUE(H().click(release + "/Panel/BtnRelease"));
    EXPECT_EQ(Shown(POPUP::COMMON).second, 0);
    EXPECT_EQ(Sent("release_magic_slot"), 0);
    // Only the notice goes; the release popup remains for the paid attempt.
    Popups().CloseLastPopup();

    SetDiamonds(Defs::COST_RELEASE_MAGIC);
    transport->QueueReply(DiaReply("release_magic_slot", Defs::COST_RELEASE_MAGIC, R"("magic_index":0)"));
    ASSERT_TRUE(H().click(release + "/Panel/BtnRelease"));
    EXPECT_EQ(Sent("release_magic_slot"), 1);
    EXPECT_EQ(Shown(POPUP::MAGIC_RELEASE).first, -1);
    EXPECT_TRUE(Magic().IsOnDeck(0)) << "the slot empties with the reply";
    Settle();
    EXPECT_FALSE(Magic().IsOnDeck(0));
    EXPECT_TRUE(H().active(Slot(0) + "/BtnSelect"));
    EXPECT_FALSE(H().active(Slot(0) + "/BtnRelease"));
    EXPECT_FALSE(H().active(Button(0))) << "no magic, no battle button";
}

TEST_F(MagicTabTest, TheSelectPopupOffersOnlyOpenedFreeMagicsAndPutsTheChoiceOnTheSlot)
{
    // Magic 0 off its slot, magic 1 opened, a second slot unlocked.
    Magic().GetMagicData(0)->SetDeckOff();
    Magic().GetMagicData(1)->Open();
    Magic().ResponseUnlockMagicSlot();
    H().step();
    ASSERT_TRUE(H().click(Slot(1) + "/BtnSelect"));
    // The second value of Shown is the slot the popup was opened for.
    ASSERT_EQ(Shown(POPUP::MAGIC_SELECT).second, 1);
    const std::string select = PopupPath(POPUP::MAGIC_SELECT);
    // Choices are made once, in magic order; the n-th child is magic n.
    engine::GameObject* first = H().find(select + "/Panel/PanelMagics1");
    engine::GameObject* second = H().find(select + "/Panel/PanelMagics2");
    ASSERT_TRUE(first && second);
    // Two panels of five hold the ten magics, so child 4 of the second panel is magic 5 + 4 = 9.
    // The asserts also guard the indexing below.
    ASSERT_EQ(first->children().size(), 5u);
    ASSERT_EQ(second->children().size(), 5u);
    engine::GameObject* c0 = first->children()[0];
    engine::GameObject* c1 = first->children()[1];
    engine::GameObject* c2 = first->children()[2];
    EXPECT_TRUE(PressableIn(c0, "Icon"));
    EXPECT_TRUE(PressableIn(c1, "Icon"));
    EXPECT_FALSE(PressableIn(c2, "Icon"));
    EXPECT_EQ(SpriteIn(c2, "Icon"), "icon/magic_off_2");
    EXPECT_EQ(SpriteIn(second->children()[4], "Icon"), "icon/magic_off_9");
    EXPECT_FALSE(H().active(select + "/Panel/Sample"));

    // Confirming without a choice: the notice, nothing changes.
    ASSERT_TRUE(H().click(select + "/Panel/BtnSelect"));
    // The notice carries 3 here, against 0 when diamonds are short, so the two causes can be told
    // apart.
    EXPECT_EQ(Shown(POPUP::COMMON).second, 3);
    Popups().CloseLastPopup();

    ASSERT_TRUE(Press(c1, "Icon"));
    EXPECT_TRUE(ActiveIn(c1, "Fx"));
    EXPECT_FALSE(ActiveIn(c0, "Fx"));
    EXPECT_TRUE(H().active(select + "/Panel/Sample"));
    EXPECT_EQ(H().text(select + "/Panel/Sample/Name"), Name(1));
    EXPECT_EQ(H().text(select + "/Panel/Sample/Lev"), "Lv.1");
    EXPECT_EQ(H().sprite(select + "/Panel/Sample/PanelSample/FrameMagic/Icon"), "icon/magic_1");
    // No reply is queued and no step is run: putting a magic on a slot takes effect within the
    // click.
    ASSERT_TRUE(H().click(select + "/Panel/BtnSelect"));
    EXPECT_EQ(Shown(POPUP::MAGIC_SELECT).first, -1);
    EXPECT_TRUE(Magic().IsOnDeck(1));
    EXPECT_EQ(H().sprite(Slot(1) + "/Icon"), "icon/magic_1");
    EXPECT_TRUE(H().active(Slot(1) + "/BtnRelease"));
    EXPECT_TRUE(H().active(Button(1)));
    EXPECT_EQ(H().sprite(Button(1)), "icon/magic_1");

    // Shown again for slot 0: magic 1 is in use now and cannot be chosen,
    // and the earlier choice is gone.
    ASSERT_TRUE(H().click(Slot(0) + "/BtnSelect"));
    // The child pointers taken at the first showing are still used here, which works only because
    // the popup keeps its choices and refreshes them instead of making new ones.
    EXPECT_FALSE(H().active(select + "/Panel/Sample"));
    EXPECT_FALSE(PressableIn(c1, "Icon"));
    EXPECT_TRUE(ActiveIn(c1, "State"));
    EXPECT_EQ(TextIn(c1, "State"), Text("uiInUse"));
    EXPECT_FALSE(ActiveIn(c1, "Fx"));
    EXPECT_FALSE(ActiveIn(c0, "State"));
    EXPECT_TRUE(PressableIn(c0, "Icon"));
}

} // namespace
} // namespace magic_screens_test
