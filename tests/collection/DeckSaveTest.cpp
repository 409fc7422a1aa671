// The roster's part of the save: written by the controller, read back into
// the same records.
#include "DeckFixture.h"

#include "data/Formula.h"

#include <algorithm>

#include "state/SAVELOAD_100.h"

namespace collection_testing {
namespace {

using DeckSave = DeckFixture;

// Checks that the owned minions, the shop list and the shop's end time come through a save and a
// load unchanged. The test fills the roster through the fixture, alters it through the controller,
// takes a copy, saves, clears the loaded lists, loads and resets the controller. Both rosters are
// sorted by id before they are compared, so list order does not count.
std::vector<ZUMinionData> ById(std::vector<ZUMinionData> list)
{
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.GetId() < b.GetId(); });
    return list;
}

TEST_F(DeckSave, TheMinionsAndTheirShopSurviveASaveAndALoad)
{
    EXPECT_FALSE(User().SaveMB()) << "nothing to save before the roster is set up";

    const uint32_t a = Own(3, true, 0, 0);
    const uint32_t b = Own(7, true, 12, 40);
    Own(9, false, 400, 0);
    User().AddLoadedShopMinionData(ZUShopItem(11, TYPE_SHOP_ITEM::NORMAL));
    User().AddLoadedShopMinionData(ZUShopItem(12, TYPE_SHOP_ITEM::SPEND_DIA));
    // A ticket recharging for another 20 minutes.
    const double ticketEnd = Formula::GetUnixTimeStampUTC() + 1200.5;
    User().SetLoadedTicketEndTime(TOKEN::MINION_TICKET, ticketEnd);
    InitDeck();
    // Funds the upgrade and the reinforcement below, which are both asserted to succeed.
    User().AssignToken(TOKEN::GOLD, ZUDouble(1, 10), false);
    User().AssignToken(TOKEN::MEDAL, ZUDouble(1, 10), false);
    ASSERT_TRUE(deck->UpgradeItem(a, 25));
    ASSERT_TRUE(deck->InforceMinionDeck(a, 3));
    deck->MoveItemDeck(b);
    deck->AddNewItem(15);
    const std::vector<ZUMinionData> before = ById(deck->GetAllItemList());
    // Three owned minions and the one from AddNewItem.
    ASSERT_EQ(before.size(), 4u);

    ASSERT_TRUE(User().SaveMB());
    // Emptied first, or records left from the setup could make the comparison pass. Reset comes
    // after the load, so the controller is rebuilt from what was read.
    User().ClearLoadUserInfoLists();
    ASSERT_EQ(SAVELOAD_100::LoadUserData(User()), ZULocalUser::LOAD_RESULT::LOADED);
    deck->Reset();

    EXPECT_EQ(ById(deck->GetAllItemList()), before);
    EXPECT_EQ(deck->GetShopList(),
              (std::vector<ZUShopItem>{{11, TYPE_SHOP_ITEM::NORMAL}, {12, TYPE_SHOP_ITEM::SPEND_DIA}}));
    EXPECT_NEAR(deck->GetShopEndTime(), ticketEnd, 0.01);
    EXPECT_EQ(deck->GetData(a)->_level, 25);
    EXPECT_EQ(deck->GetData(b)->_level, 0);
    EXPECT_FALSE(deck->GetData(b)->_isOnDeck);
}

} // namespace
} // namespace collection_testing
