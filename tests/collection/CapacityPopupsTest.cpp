// The capacity counter and plus button, the slot purchase popup and the
// sale and withdrawal confirmations.
#include "DeckFixture.h"

#include <nlohmann/json.hpp>

#include "collection/ZUCollectionReplies.h"
#include "collection/screens/CollectionScreens.h"
#include "collection/screens/LocalLevelTicket.h"
#include "collection/screens/PopupSellMinion.h"
#include "collection/screens/PopupSlotBuy.h"
#include "collection/screens/PopupWithdrawMinion.h"
#include "collection/screens/SlotBuyF.h"
#include "data/SlotPrice.h"
#include "shell/POPUP.h"

namespace collection_testing {
namespace {

// Prices are asked for by slot number and by the level already bought, and the answer is empty
// when there is nothing to buy: at or past the last level, for a slot without prices such as 3,
// and for a negative level.
TEST(SlotPrice, NextLevelPricesAndTheLastLevels)
{
    struct Case {
        int slot;
        int level;
        std::optional<int32_t> price;
    };
    // Slot 1 costs 1150 at level 22 and 1200 at level 23, and it still costs 1200 at level 27, so
    // its price stops growing before its levels run out.
    const Case cases[] = {
        {0, 0, 100},  {0, 6, 700},   {0, 7, std::nullopt}, {0, 9, std::nullopt},
        {1, 0, 50},   {1, 22, 1150}, {1, 23, 1200},        {1, 27, 1200}, {1, 28, std::nullopt},
        {2, 34, 1200}, {2, 35, std::nullopt}, {3, 0, std::nullopt}, {1, -1, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SlotPrice::Next(c.slot, c.level), c.price) << c.slot << " at " << c.level;
    // The last level is the first one without a next price. Slot 0 still sells at level 6 and
    // reports 7, in step with the empty rows above.
    EXPECT_EQ(SlotPrice::LastLevel(0), 7);
    EXPECT_EQ(SlotPrice::LastLevel(1), 28);
    EXPECT_EQ(SlotPrice::LastLevel(2), 35);
}

class CapacityPopups : public DeckFixture {
protected:
    // The base comes first because it creates the deck and battle objects and registers the popup
    // placeholders. The collection screens are registered on top of that.
    void SetUp() override
    {
        DeckFixture::SetUp();
        CollectionScreens::Register(H().app().resources());
    }

    // Gives the component of a popup that is already showing, so Show must come before it. The
    // type has to be the one that sits on that popup's object.
    template <class T>
    T& Popup(POPUP popup)
    {
        engine::GameObject* obj = Popups().FindShowedPopup(popup);
        EXPECT_NE(obj, nullptr);
        return *obj->get<T>();
    }
    // The value is the number of levels bought, not the capacity that results from them.
    void SetLevel(SUB_TOKEN token, int level) { User().AssignSubToken(token, level); }
    void SetDia(int dia) { User().AssignToken(TOKEN::DIAMOND, ZUDouble(dia), false); }
    // Reads back the newest request the scripted transport recorded. With nothing sent it gives a
    // null JSON value, whose fields equal no expected number or text, so a check on them fails.
    nlohmann::json LastRequest()
    {
        const auto& sent = transport->Requests();
        return sent.empty() ? nlohmann::json() : nlohmann::json::parse(sent.back().json);
    }
};

TEST_F(CapacityPopups, TheSlotPopupPricesTheNextLevelAndBlocksTheLast)
{
    InitDeck();
    struct Case {
        PopupSlotBuy::TYPE type;
        SUB_TOKEN token;
        int level;
        int dia;
        std::string cost;
        bool buyable;
    };
    // The first two rows differ by one diamond around the price of 700. The short one still shows
    // the price but cannot be bought, while a last level shows no price however many diamonds
    // there are.
    const Case cases[] = {
        {PopupSlotBuy::TYPE::MINION_DECK_SLOT, SUB_TOKEN::DECK_MINION, 6, 700, "700", true},
        {PopupSlotBuy::TYPE::MINION_DECK_SLOT, SUB_TOKEN::DECK_MINION, 6, 699, "700", false},
        {PopupSlotBuy::TYPE::MINION_DECK_SLOT, SUB_TOKEN::DECK_MINION, 7, 99999, "", false},
        {PopupSlotBuy::TYPE::MINION_INVEN_SLOT, SUB_TOKEN::INVEN_MINION, 22, 5000, "1150", true},
        {PopupSlotBuy::TYPE::MINION_INVEN_SLOT, SUB_TOKEN::INVEN_MINION, 28, 5000, "", false},
        {PopupSlotBuy::TYPE::RELIC_INVEN_SLOT, SUB_TOKEN::INVEN_RELIC, 35, 5000, "", false},
    };
    for (const Case& c : cases) {
        SetLevel(c.token, c.level);
        SetDia(c.dia);
        // The slot type travels as the popup's message value, and the popup works out its price
        // and button state from it when shown. Level and diamonds must therefore be set before
        // this call.
        Popups().Show(POPUP::SLOT_BUY, 0, engine::Value(static_cast<int32_t>(c.type)));
        PopupSlotBuy& popup = Popup<PopupSlotBuy>(POPUP::SLOT_BUY);
        EXPECT_EQ(popup._tCost->text(), c.cost) << c.cost;
        EXPECT_EQ(popup._btnBuy->interactable(), c.buyable) << c.cost;
        EXPECT_EQ(popup._tCost->color() == engine::Color::white(), c.buyable) << c.cost;
        // Requests pile up over the cases, so each case compares with the count taken just before
        // its own click.
        const size_t sent = transport->Requests().size();
        // A reply is queued only when a request is expected; otherwise it would stay in the queue
        // and answer a later case.
        if (c.buyable)
            transport->QueueReply(R"({"method":"buy_slot","result":0})");
        popup._btnBuy->click();
        Settle();
        EXPECT_EQ(transport->Requests().size(), sent + (c.buyable ? 1 : 0)) << c.cost;
        // The cost is parsed only for buyable cases, since std::stoi throws on the empty text of a
        // last level.
        if (c.buyable) {
            EXPECT_EQ(LastRequest()["slot"], static_cast<int>(c.type));
            EXPECT_EQ(LastRequest()["use_dia"], std::stoi(c.cost));
        }
        // Closes the slot popup and then whatever else is still open, so that the next case starts
        // with no popup showing.
        Popups().ClosePopupIfAlive(POPUP::SLOT_BUY);
        while (Popups().IsPopup())
            Popups().CloseLastPopup();
    }
}

// Calls the API directly instead of clicking, because the popup's own button is disabled at the
// last level and could not produce the second case.
TEST_F(CapacityPopups, ASlotReplyRaisesOnlyBelowTheLastLevelAndCloses)
{
    InitDeck();
    SetDia(5000);
    // Both rounds end at 7: from 6 the reply raises the level by one, and from 7 it must not go on
    // to 8. The popup closes either way.
    for (int level : {6, 7}) {
        SetLevel(SUB_TOKEN::DECK_MINION, level);
        Popups().Show(POPUP::SLOT_BUY, 0, engine::Value(0));
        transport->QueueReply(R"({"method":"buy_slot","result":1,"server_dia":4000,"slot":0})");
        ASSERT_TRUE(Api().CallBuySlot(700, 0));
        Settle();
        EXPECT_EQ(User().GetSubToken(SUB_TOKEN::DECK_MINION), 7) << level;
        EXPECT_FALSE(Shown(POPUP::SLOT_BUY));
    }
    // A refused payment raises nothing and leaves the popup.
    SetLevel(SUB_TOKEN::INVEN_MINION, 3);
    Popups().Show(POPUP::SLOT_BUY, 0, engine::Value(1));
    transport->QueueReply(R"({"method":"buy_slot","result":777,"server_dia":10,"slot":1})");
    ASSERT_TRUE(Api().CallBuySlot(200, 1));
    Settle();
    EXPECT_EQ(User().GetSubToken(SUB_TOKEN::INVEN_MINION), 3);
    EXPECT_TRUE(Shown(POPUP::SLOT_BUY));
}

TEST_F(CapacityPopups, CountersWaitForTheBattleAndPlusButtonsHideAtTheLastLevel)
{
    // Thirteen inventory minions, more than the starting capacity of 10. They have to be given
    // before InitDeck, which takes over the loaded list.
    for (int i = 0; i < 13; ++i)
        Own(4, false);
    InitDeck();
    engine::GameObject& panel = engine::create_object("Panel");
    LocalLevelTicket& invenCount = CollectionScreens::BuildCapacityCounter(panel, SUB_TOKEN::INVEN_MINION, {0, 50});
    SlotBuyF& deckPlus = CollectionScreens::BuildSlotPlus(panel, SUB_TOKEN::DECK_MINION, {100, 0});
    H().step();
    // No battle controller in this scene: the counter stays empty.
    User().NotifySubTokenChanged(SUB_TOKEN::INVEN_MINION);
    EXPECT_EQ(invenCount._txt->text(), "");
    // The count itself does not depend on a battle; only the text on the counter waits for one.
    EXPECT_EQ(LocalLevelTicket::CountOf(SUB_TOKEN::INVEN_MINION), 13);

    // Level 6 is one below the deck's last level, so the button stays. The change is announced by
    // hand after the assignment, whereas AddSubToken below must hide the button without a separate
    // notification.
    SetLevel(SUB_TOKEN::DECK_MINION, 6);
    User().NotifySubTokenChanged(SUB_TOKEN::DECK_MINION);
    EXPECT_TRUE(deckPlus.game_object().active_self());
    User().AddSubToken(SUB_TOKEN::DECK_MINION);
    EXPECT_FALSE(deckPlus.game_object().active_self());
}

// The arguments after the token are count, capacity and bought level. The MAX mark follows the
// level and not how full the list is: 3 of 148 carries it at level 35, while 11 of 11 does not at
// level 6. A count above the capacity is shown as it is.
TEST(CounterText, ShowsCountCapacityAndTheLastLevel)
{
    EXPECT_EQ(LocalLevelTicket::CounterText(SUB_TOKEN::INVEN_MINION, 13, 10, 0), "13 / 10");
    EXPECT_EQ(LocalLevelTicket::CounterText(SUB_TOKEN::DECK_MINION, 11, 11, 6), "11 / 11");
    EXPECT_EQ(LocalLevelTicket::CounterText(SUB_TOKEN::DECK_MINION, 12, 12, 7), "12 / 12(MAX)");
    EXPECT_EQ(LocalLevelTicket::CounterText(SUB_TOKEN::INVEN_MINION, 150, 150, 28), "150 / 150(MAX)");
    EXPECT_EQ(LocalLevelTicket::CounterText(SUB_TOKEN::INVEN_RELIC, 3, 148, 35), "3 / 148(MAX)");
    EXPECT_EQ(LocalLevelTicket::CounterText(SUB_TOKEN::INVEN_RELIC, 3, 144, 34), "3 / 144");
}

TEST_F(CapacityPopups, ThePlusButtonOpensThePopupOfItsCapacity)
{
    InitDeck();
    engine::GameObject& panel = engine::create_object("Panel");
    SlotBuyF& plus = CollectionScreens::BuildSlotPlus(panel, SUB_TOKEN::INVEN_RELIC, {0, 0});
    H().step();
    plus._btn->click();
    EXPECT_EQ(ShownMessage(POPUP::SLOT_BUY), static_cast<int>(PopupSlotBuy::TYPE::RELIC_INVEN_SLOT));
    // A token that stands for no capacity falls back to the deck slot type.
    EXPECT_EQ(SlotBuyF::PopupType(SUB_TOKEN::NONE), static_cast<int>(PopupSlotBuy::TYPE::MINION_DECK_SLOT));
}

TEST_F(CapacityPopups, TheSaleConfirmationShowsWhatTheSaleBringsAndSends)
{
    // The kind is looked up by rank because the sale value checked below is that of a rank 1
    // minion.
    const int32_t kind = FindMinion([](const auto& r) { return r.Rank() == 1; });
    const uint32_t plain = Own(kind, true, 0);
    const uint32_t reinforced = Own(kind, false, 40);
    InitDeck();
    Popups().Show(POPUP::SELL_MINION, plain, engine::Value(0));
    PopupSellMinion& popup = Popup<PopupSellMinion>(POPUP::SELL_MINION);
    EXPECT_EQ(popup._tSellMedal->text(), "300");
    EXPECT_FALSE(popup._tTitle->text().empty());
    Popups().CloseLastPopup();

    Popups().Show(POPUP::SELL_MINION, reinforced, engine::Value(0));
    // A sale brings the base of 300 plus the full cost of the reinforcement steps from 0 to 40.
    // The reference taken at the first showing is used again, which relies on the popup object
    // being kept when it closes.
    ZUDouble expected = Data().GetCostReinforce_from_to(0, 40);
    expected.Add(300);
    EXPECT_EQ(popup._tSellMedal->text(), expected.GetStringNum());
    // The click closes the popup and sends the request at once, but the minion stays in the roster
    // for now.
    popup._btnSell->click();
    EXPECT_FALSE(Shown(POPUP::SELL_MINION));
    ASSERT_FALSE(transport->Requests().empty());
    EXPECT_EQ(LastRequest()["method"], "sell_minion");
    EXPECT_EQ(LastRequest()["mid"], reinforced);
    EXPECT_NE(deck->GetData(reinforced), nullptr); // until the reply

    // A minion no longer owned: no sale to confirm.
    Popups().Show(POPUP::SELL_MINION, 424242, engine::Value(0));
    // Counted after the popup is shown, so only a request caused by the click could change it.
    const size_t sent = transport->Requests().size();
    popup._btnSell->click();
    EXPECT_EQ(transport->Requests().size(), sent);
}

// The popup runs the callback it was given on each click and does not close itself, so closing is
// left to the caller. Two clicks give two runs.
TEST_F(CapacityPopups, TheWithdrawalConfirmationRunsTheGivenActionAndStays)
{
    const uint32_t id = Own(5, true, 25);
    InitDeck();
    int ran = 0;
    Popups().Show(POPUP::WITHDRAW_MINION, id, engine::Value(0), [&ran] { ++ran; });
    PopupWithdrawMinion& popup = Popup<PopupWithdrawMinion>(POPUP::WITHDRAW_MINION);
    EXPECT_EQ(popup._tCost->text(), "100");
    // Only the cost of the reinforcement steps from 0 to 25 is shown here, without the base of 300
    // that a sale adds.
    EXPECT_EQ(popup._tSellMedal->text(), Data().GetCostReinforce_from_to(0, 25).GetStringNum());
    popup._btnSell->click();
    popup._btnSell->click();
    EXPECT_EQ(ran, 2);
    EXPECT_TRUE(Shown(POPUP::WITHDRAW_MINION));
}

} // namespace
} // namespace collection_testing
