// The deck and inventory lists, their orders and the sort button; ids and
// removal.
#include "DeckFixture.h"

namespace collection_testing {
namespace {

using Lists = DeckFixture;

// Checks the order of the deck and inventory lists, the sort button, the lookup of ids by kind,
// and how ids are checked, removed and replaced. Minions are created with a chosen rank and
// reinforcement before InitDeck builds the lists, and the lists are then compared id by id.
// ClickChangeSort moves one mode on from RANK and reorders the inventory at once, so a test
// reaches a mode by the number of its clicks.
TEST_F(Lists, DeckListIsByRankThenReinforcementAndHoldsOnlyDeckMinions)
{
    const uint32_t r2low = OwnRanked(0, 2, true, 5);
    const uint32_t r5 = OwnRanked(1, 5, true, 0);
    const uint32_t r2high = OwnRanked(2, 2, true, 50);
    const uint32_t inven = OwnRanked(3, 7, false, 900);
    InitDeck();
    EXPECT_EQ(deck->GetMainList(), (std::vector<uint32_t>{r5, r2high, r2low}));
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{inven}));
}

TEST_F(Lists, EachSortModeOrdersTheInventoryByItsKeys)
{
    // Two species, found in the data.
    const int32_t human = FindMinion([](const auto& r) { return r.Species() == 0; });
    const int32_t elf = FindMinion([](const auto& r) { return r.Species() == 1; });
    ASSERT_GE(std::min(human, elf), 0);

    // The elf has the highest rank and reinforcement, so only the species key can put it last.
    const uint32_t elfStrong = OwnRanked(elf, 7, false, 900);
    const uint32_t humanWeak = OwnRanked(human, 0, false, 1);
    const uint32_t humanStrong = OwnRanked(human, 1, false, 300);
    InitDeck();
    deck->SetTopMenu(&engine::create_object("TopMenu"));

    // RANK: rank, then reinforcement.
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{elfStrong, humanStrong, humanWeak}));
    // REINFORCE: reinforcement first.
    deck->ClickChangeSort();
    EXPECT_EQ(deck->GetTypeSort(), TYPE_SORT::REINFORCE);
    // The same order as by rank, since both keys agree here; the next test separates them.
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{elfStrong, humanStrong, humanWeak}));
    // SPECIES: every human before every elf, the stronger human first.
    deck->ClickChangeSort();
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{humanStrong, humanWeak, elfStrong}));
}

TEST_F(Lists, ReinforceModeDiffersFromRankModeWhereTheKeysDisagree)
{
    // Rank 6 at +1 against rank 1 at +700: each minion leads under one key only, so the click must
    // swap them.
    const uint32_t highRank = OwnRanked(0, 6, false, 1);
    const uint32_t highReinforce = OwnRanked(1, 1, false, 700);
    InitDeck();
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{highRank, highReinforce}));
    deck->ClickChangeSort();
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{highReinforce, highRank}));
}

TEST_F(Lists, MagicModePutsPhysicalBeforeMagicThenRankThenReinforcement)
{
    const int32_t physical = FindMinion([](const auto& r) { return r.IsMagicAtk() == 0; });
    const int32_t magic = FindMinion([](const auto& r) { return r.IsMagicAtk() == 1; });
    ASSERT_GE(std::min(physical, magic), 0);
    // Highest in rank and level with the best in reinforcement, yet expected last because it is
    // magic.
    const uint32_t magicTop = OwnRanked(magic, 7, false, 999);
    // Its +999 does not help it past the two of rank 3, as rank is compared before reinforcement.
    const uint32_t physLowRank = OwnRanked(physical, 0, false, 999);
    const uint32_t physHighRankWeak = OwnRanked(physical, 3, false, 1);
    const uint32_t physHighRankStrong = OwnRanked(physical, 3, false, 2);
    InitDeck();
    for (int i = 0; i < 3; ++i)
        deck->ClickChangeSort();
    // Three clicks from RANK pass REINFORCE and SPECIES.
    ASSERT_EQ(deck->GetTypeSort(), TYPE_SORT::IS_MAGIC);
    EXPECT_EQ(deck->GetInvenList(),
              (std::vector<uint32_t>{physHighRankStrong, physHighRankWeak, physLowRank, magicTop}));
}

TEST_F(Lists, TheSortButtonCyclesAndNamesTheOrderNowInForce)
{
    InitDeck();
    auto& menu = engine::create_object("TopMenu").add_component<TopMenuRecorder>();
    deck->SetTopMenu(&menu.game_object());
    for (int i = 0; i < 4; ++i)
        deck->ClickChangeSort();
    // Four clicks make a full round. The captions name reinforcement, species, physical/magic and
    // rank: each is the mode just entered, not the one that the next click would bring.
    EXPECT_EQ(menu.captions, (std::vector<std::string>{"강화순", "종족순", "물리/마법", "랭크순"}));
    EXPECT_EQ(deck->GetTypeSort(), TYPE_SORT::RANK);
}

TEST_F(Lists, IdsOfAKindComeLowestReinforcementFirstAndAreTheCallersToKeep)
{
    const uint32_t strong = Own(4, true, 30);
    const uint32_t weak = Own(4, false, 2);
    Own(5, true, 0);
    InitDeck();
    const std::vector<uint32_t> first = deck->GetIdsFromIndex(4);
    // Deck and inventory copies come in one list, +2 before +30.
    EXPECT_EQ(first, (std::vector<uint32_t>{weak, strong}));
    EXPECT_EQ(deck->GetIdsFromIndex(5).size(), 1u);
    EXPECT_EQ(first, (std::vector<uint32_t>{weak, strong})); // a later call leaves it alone
    // A kind that is not owned gives an empty list.
    EXPECT_TRUE(deck->GetIdsFromIndex(6).empty());
}

TEST_F(Lists, IdChecksAndRemovalRecountTheCapacitiesOwnedOrNot)
{
    const uint32_t id = Own(4, true);
    InitDeck();
    auto& display = engine::create_object("Counter").add_component<CapacityDisplay>();
    User().RegistDisplayLevel(SUB_TOKEN::DECK_MINION, &display.game_object());
    // Cleared after the registration, so that only the removals below are counted.
    display.notified = 0;

    EXPECT_FALSE(deck->CheckNewID(id));
    // True means that the id is still free.
    EXPECT_TRUE(deck->CheckNewID(id + 1));
    EXPECT_EQ(deck->GetData(id + 1), nullptr);

    // Removing an unknown id takes nothing away but still notifies the display once.
    deck->RemoveItem(id + 1);
    EXPECT_EQ(display.notified, 1);
    EXPECT_NE(deck->GetData(id), nullptr);

    deck->RemoveItem(id);
    EXPECT_EQ(display.notified, 2);
    EXPECT_EQ(deck->GetData(id), nullptr);
    EXPECT_TRUE(deck->CheckNewID(id));
    // A newly made id must not clash with one in use.
    EXPECT_TRUE(deck->CheckNewID(deck->NewLocalID()));
}

TEST_F(Lists, ALaterSavedRecordWithTheSameIdReplacesTheEarlier)
{
    User().AddLoadedMinionData(ZUMinionData(7, 3, 1, 10, 0, true));
    User().AddLoadedMinionData(ZUMinionData(7, 4, 2, 0, 5, false));
    InitDeck();
    ASSERT_EQ(deck->GetAllItemList().size(), 1u);
    // The later record wins as a whole: kind, rank, level, reinforcement and place are all its
    // own, with nothing merged from the first.
    EXPECT_EQ(*deck->GetData(7), ZUMinionData(7, 4, 2, 0, 5, false));
}

} // namespace
} // namespace collection_testing
