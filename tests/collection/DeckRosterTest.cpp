// Adding, moving, levelling and reinforcing minions; rebirth; the list views'
// row counts.
#include "DeckFixture.h"

#include "engine/ui/RectLayout.h"

#include "engine/ui/TableView.h"
#include "shell/POPUP.h"
#include "shell/screens/PopupCommon.h"

namespace collection_testing {
namespace {

using Roster = DeckFixture;

// A step that would pass the cap is refused as a whole, not cut down to fit: rank 0 stops at 800,
// so 795 + 10 leaves the level at 795, while 790 + 10 lands exactly on the cap. Steps of zero or
// less are refused too.
TEST_F(Roster, LevelUpsStopAtTheRankCapAndAreRefusedWhole)
{
    struct Case {
        int32_t rank, level, add;
        bool ok;
    };
    const Case cases[] = {
        {0, 800, 1, false}, {0, 799, 1, true},  {0, 795, 10, false}, {0, 790, 10, true},
        {7, 1500, 1, false}, {7, 1499, 1, true}, {3, 0, 100, true},  {3, 0, 0, false},
        {3, 5, -1, false},
    };
    std::vector<uint32_t> ids;
    // All nine go on the deck, because inventory minions cannot be levelled. That is more than the
    // deck's starting capacity of 5, which does not hold back loaded minions. The chosen rank goes
    // into the record, and the cap is read from there.
    for (const Case& c : cases)
        ids.push_back(OwnRanked(0, c.rank, true, 0, c.level));
    InitDeck();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // Enough gold for the step, and some left over.
        const ZUDouble cost = deck->GetCostLevupMinion(c.rank, c.level, c.add);
        // With 1000 gold beyond the cost, a refusal can only come from the cap or the step size,
        // not from a lack of gold.
        ZUDouble gold = cost;
        gold.Add(1000);
        User().AssignToken(TOKEN::GOLD, gold, false);
        ZUDouble expected = gold;
        if (c.ok)
            expected.Sub(cost);
        // A refused step must leave both the level and the gold untouched.
        EXPECT_EQ(deck->UpgradeItem(ids[i], c.add), c.ok) << "rank " << c.rank << " level " << c.level;
        EXPECT_EQ(deck->GetData(ids[i])->_level, c.ok ? c.level + c.add : c.level);
        EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), expected.GetDouble());
    }
}

TEST_F(Roster, LevelUpCostIsTheSumOfItsStepsAndNeedsTheGold)
{
    const uint32_t id = OwnRanked(0, 2, true, 0, 10);
    InitDeck();
    ZUDouble sum;
    // Each step is priced at the level it starts from, so going from 10 to 15 adds up the prices
    // at levels 10 to 14.
    for (int i = 0; i < 5; ++i)
        sum.Add(Data().GetCostLevup1(2, 10 + i));
    EXPECT_EQ(deck->GetCostLevupMinion(2, 10, 5).GetDouble(), sum.GetDouble());
    EXPECT_EQ(deck->GetCostLevupMinion(2, 10, 0).GetDouble(), 0.0);

    // One gold too little refuses all five steps instead of buying the four that could be paid.
    // The exact sum is enough and leaves nothing over.
    ZUDouble shortBy1 = sum;
    shortBy1.Sub(1);
    User().AssignToken(TOKEN::GOLD, shortBy1, false);
    EXPECT_FALSE(deck->UpgradeItem(id, 5));
    EXPECT_EQ(deck->GetData(id)->_level, 10);
    User().AssignToken(TOKEN::GOLD, sum, false);
    EXPECT_TRUE(deck->UpgradeItem(id, 5));
    EXPECT_EQ(Gold(), 0);
}

TEST_F(Roster, InventoryMinionsAreReinforcedButNotLevelled)
{
    // Both currencies are handed out first, so that the refused level-up is down to the minion's
    // place in the inventory.
    User().AssignToken(TOKEN::GOLD, ZUDouble(1, 20), false);
    User().AssignToken(TOKEN::MEDAL, ZUDouble(1, 20), false);
    const uint32_t id = OwnRanked(0, 0, false);
    InitDeck();
    EXPECT_FALSE(deck->UpgradeItem(id, 1));
    EXPECT_TRUE(deck->InforceMinionDeck(id, 1));
    // An id that is not in the roster is answered with false by both calls.
    EXPECT_FALSE(deck->UpgradeItem(id + 999, 1));
    EXPECT_FALSE(deck->InforceMinionDeck(id + 999, 1));
}

// The caps again depend on the rank in the record, 1300 for rank 0 and 2000 for rank 7. A step is
// taken whole or not at all: 1250 + 100 would reach 1350 and changes nothing.
TEST_F(Roster, ReinforcementCostsItsStepsAndStopsAtTheRankCap)
{
    struct Case {
        int32_t rank, reinforce, add;
        bool ok;
    };
    const Case cases[] = {
        {0, 1300, 1, false}, {0, 1299, 1, true}, {0, 1250, 100, false}, {7, 2000, 1, false},
        {7, 1999, 1, true},  {4, 0, 100, true},  {4, 10, 0, false},
    };
    std::vector<uint32_t> ids;
    for (const Case& c : cases)
        ids.push_back(OwnRanked(0, c.rank, c.rank % 2 == 0, c.reinforce));
    InitDeck();
    User().AssignToken(TOKEN::MEDAL, ZUDouble(1, 20), false);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The medals are granted once and run down over the cases, so each case measures from its
        // own starting balance.
        const ZUDouble before = User().GetToken(TOKEN::MEDAL);
        const int totalBefore = User().GetArchievement_totalReinforce();
        EXPECT_EQ(deck->InforceMinionDeck(ids[i], c.add), c.ok) << "rank " << c.rank << " at " << c.reinforce;
        EXPECT_EQ(deck->GetData(ids[i])->_reinforce, c.ok ? c.reinforce + c.add : c.reinforce);
        ZUDouble expected = before;
        if (c.ok)
            expected.Sub(Data().GetCostReinforce_from_to(c.reinforce, c.reinforce + c.add));
        EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), expected.GetDouble());
        // The achievement counts steps and not calls: one call that adds 100 raises it by 100, and
        // a refused call adds nothing.
        EXPECT_EQ(User().GetArchievement_totalReinforce(), totalBefore + (c.ok ? c.add : 0));
    }
}

TEST_F(Roster, ReinforcementNeedsTheMedals)
{
    const uint32_t id = OwnRanked(0, 3, true, 100);
    InitDeck();
    // The price covers the ten steps from 100 to 110. One medal less refuses them all, and the
    // exact amount leaves zero.
    const ZUDouble cost = Data().GetCostReinforce_from_to(100, 110);
    ZUDouble shortBy1 = cost;
    shortBy1.Sub(1);
    User().AssignToken(TOKEN::MEDAL, shortBy1, false);
    EXPECT_FALSE(deck->InforceMinionDeck(id, 10));
    EXPECT_EQ(deck->GetData(id)->_reinforce, 100);
    User().AssignToken(TOKEN::MEDAL, cost, false);
    EXPECT_TRUE(deck->InforceMinionDeck(id, 10));
    EXPECT_EQ(Medals(), 0);
}

TEST_F(Roster, MovingIntoAFullListShowsItsMessageAndChangesNothing)
{
    // Deck capacity 5 (no bought level), inventory 10.
    std::vector<uint32_t> deckIds;
    for (int i = 0; i < 5; ++i)
        deckIds.push_back(Own(i, true));
    const uint32_t spare = Own(9, false);
    InitDeck();
    // The same call moves a minion either way, depending on where it is now. This one would be the
    // sixth on a deck of five.
    deck->MoveItemDeck(spare);
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::FULL_DECK_MINION));
    EXPECT_FALSE(deck->GetData(spare)->_isOnDeck);
    EXPECT_EQ(deck->GetCountOnDeck(), 5);
    // The first message has to go before the next check, which reads the message of the same
    // popup.
    Popups().CloseLastPopup();

    // The spare minion and these nine make ten, which fills the inventory exactly and bars the
    // move out of the deck below.
    for (int i = 0; i < 9; ++i)
        deck->AddNewItem(20 + i); // deck full: all to the inventory
    ASSERT_EQ(deck->GetCountOnInven(), 10);
    deck->MoveItemDeck(deckIds[0]);
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::FULL_INVEN_MINION));
    EXPECT_TRUE(deck->GetData(deckIds[0])->_isOnDeck);
}

// Levels belong to a minion's stay on the deck, while reinforcement stays with the minion. Here
// level 120 is lost in the move and reinforcement 40 is kept.
TEST_F(Roster, ADeckMinionLeavesItsLevelBehindInTheInventory)
{
    const uint32_t id = Own(3, true, 40, 120);
    InitDeck();
    // The detail popup is opened first only so that the move has something to close.
    ShowDetailItemFor(id);
    deck->MoveItemDeck(id);
    EXPECT_FALSE(deck->GetData(id)->_isOnDeck);
    EXPECT_EQ(deck->GetData(id)->_level, 0);
    EXPECT_EQ(deck->GetData(id)->_reinforce, 40);
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{id}));
    EXPECT_TRUE(deck->GetMainList().empty());
    EXPECT_FALSE(Shown(POPUP::MINION_DETAIL)); // the move closes the detail popup

    // Moving back does not restore the old level; the minion starts again from 0.
    deck->MoveItemDeck(id);
    EXPECT_TRUE(deck->GetData(id)->_isOnDeck);
    EXPECT_EQ(deck->GetData(id)->_level, 0);
    EXPECT_EQ(deck->GetMainList(), (std::vector<uint32_t>{id}));
}

TEST_F(Roster, NewMinionsFillTheDeckThenTheInventoryEvenPastItsCapacity)
{
    InitDeck();
    // Of the 17 minions five fill the deck and twelve go to the inventory, two past its capacity.
    // Unlike a move, an added minion is not refused for lack of room. Kinds repeat after ten, so
    // owning the same kind twice is allowed.
    for (int i = 0; i < 5 + 12; ++i)
        deck->AddNewItem(i % 10);
    EXPECT_EQ(deck->GetCountOnDeck(), 5);
    EXPECT_EQ(deck->GetCountOnInven(), 12); // capacity 10
    for (const ZUMinionData& m : deck->GetAllItemList()) {
        EXPECT_EQ(m._rank, Data().GetMinionInfo(m._index).Rank());
        EXPECT_EQ(m._level, 0);
        EXPECT_EQ(m._reinforce, 0);
    }

    // A row the data does not have is refused rather than saved.
    deck->AddMinion_Forcely(-1);
    // Rows run from 0 to the count minus one, so the count itself is the first row past the end.
    // The total stays at 17.
    deck->AddMinion_Forcely(Data().GetTotalMinionCount());
    EXPECT_EQ(deck->GetAllItemList().size(), 17u);
}

// With both lists full, the reward goes on the deck as a sixth minion and the inventory stays at
// 10. An ordinary forced add in the same state goes to the inventory instead and makes it 11.
TEST_F(Roster, TheTutorialRewardLandsOnAFullDeckWhenTheInventoryIsFullToo)
{
    for (int i = 0; i < 5; ++i)
        Own(i, true);
    for (int i = 0; i < 10; ++i)
        Own(i, false);
    InitDeck();
    deck->AddMagicMinion_5Rank_Forcely();
    EXPECT_EQ(deck->GetCountOnDeck(), 6);
    EXPECT_EQ(deck->GetCountOnInven(), 10);
    deck->AddMinion_Forcely(3);
    EXPECT_EQ(deck->GetCountOnInven(), 11);
    EXPECT_EQ(deck->GetMainList().size(), 6u);
    // The reward's kind comes from its table.
    bool found = false;
    // Accepts whichever kind of the table was given, as long as it is on the deck.
    for (const ZUMinionData& m : deck->GetAllItemList())
        if (m._isOnDeck && std::find(ZUDeckController::MAGIC_MINION_5RANK.begin(),
                                     ZUDeckController::MAGIC_MINION_5RANK.end(),
                                     m._index) != ZUDeckController::MAGIC_MINION_5RANK.end())
            found = true;
    EXPECT_TRUE(found);
}

// The counterpart with room in the inventory: the deck then keeps to its capacity of 5 and the
// reward goes to the inventory.
TEST_F(Roster, TheTutorialRewardGoesToTheInventoryWhenOnlyTheDeckIsFull)
{
    for (int i = 0; i < 5; ++i)
        Own(i, true);
    InitDeck();
    deck->AddMagicMinion_5Rank_Forcely();
    EXPECT_EQ(deck->GetCountOnDeck(), 5);
    EXPECT_EQ(deck->GetCountOnInven(), 1);
}

TEST_F(Roster, RebirthClearsDeckLevelsOnly)
{
    const uint32_t a = Own(1, true, 30, 500);
    const uint32_t b = Own(2, true, 0, 7);
    const uint32_t c = Own(3, false, 12, 0);
    InitDeck();
    // Sets the level of each deck minion to 0 but leaves its reinforcement and its place alone.
    deck->Clear();
    EXPECT_EQ(deck->GetData(a)->_level, 0);
    EXPECT_EQ(deck->GetData(b)->_level, 0);
    EXPECT_EQ(deck->GetData(a)->_reinforce, 30);
    EXPECT_TRUE(deck->GetData(a)->_isOnDeck);
    // Compares the whole record, so a change to any field of the inventory minion would show up.
    EXPECT_EQ(*deck->GetData(c), ZUMinionData(c, 3, Data().GetMinionInfo(3).Rank(), 0, 12, false));
}

TEST_F(Roster, TheInventoryViewReachesEveryMinionBeyondItsCapacity)
{
    engine::GameObject& ui = engine::create_object("Views");
    auto& mainV = engine::create_object("Main", &ui).add_component<engine::TableView>();
    auto& shopV = engine::create_object("Shop", &ui).add_component<engine::TableView>();
    auto& invenV = engine::create_object("Inven", &ui).add_component<engine::TableView>();
    // The views are handed over before InitDeck, and afterwards the deck is expected to be their
    // data source.
    deck->SetTableViews(&mainV, &shopV, &invenV);
    for (int i = 0; i < 3; ++i)
        Own(i, true);
    for (int i = 0; i < 4; ++i)
        Own(i, false);
    User().AddLoadedShopMinionData(ZUShopItem(5, TYPE_SHOP_ITEM::NORMAL));
    User().AddLoadedShopMinionData(ZUShopItem(6, TYPE_SHOP_ITEM::SPEND_DIA));
    InitDeck();
    EXPECT_EQ(mainV.data_source(), deck);
    // The deck and shop lists have one row per entry, unlike the inventory, which puts five places
    // in a row.
    EXPECT_EQ(deck->GetNumberOfRowsForTableView(mainV), 3);
    EXPECT_EQ(deck->GetNumberOfRowsForTableView(shopV), 2);
    // Capacity 10: two rows of five places, the empty ones shown.
    EXPECT_EQ(deck->GetNumberOfRowsForTableView(invenV), 2);
    EXPECT_FLOAT_EQ(deck->GetHeightForRowInTableView(invenV, 0), engine::RectLayout::screen_size().x / 6.1f);

    for (int i = 0; i < 9; ++i)
        deck->AddMinion_Forcely(i); // 2 to the deck, then the inventory to 11
    ASSERT_EQ(deck->GetCountOnInven(), 11);
    deck->ReloadInvenList();
    // Past the capacity the rows follow the count: 11 minions in rows of five need a third row.
    // Rows worked out from the capacity of 10 would stop at two and leave the eleventh out of
    // reach.
    EXPECT_EQ(deck->GetNumberOfRowsForTableView(invenV), 3);
}

} // namespace
} // namespace collection_testing
