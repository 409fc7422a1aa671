// The relic collection's part of the save (relics, gear slots, the shop list
// and its ticket end, and so the sums), and the gear slot purchase through
// the in-process backend.
#include "RelicFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/Backend.h"
#include "data/Formula.h"
#include "backend/methods/BuyRelicSlotMethod.h"
#include "server/ZUBackendConnection.h"
#include "state/SAVELOAD_100.h"

namespace collection_testing {
namespace {

using G = Defs::GEAR_INDEX;

// Checks that relic state outlives a save and that gear slots open only on a proper server answer.
// The save test builds a collection, saves it, wipes the user, loads it and compares the two
// states through the controller. The purchase tests run once against a backend in the same
// process, which applies its own price, and once against scripted replies. Both start from slots
// set by hand, because the price depends on how many are open.
std::vector<ZUItem> Saved(const std::vector<ZURelicData>& list)
{
    std::vector<ZUItem> out;
    for (const ZURelicData& r : list)
        out.push_back(r.AsItem());
    // Sorting by id keeps the comparison from depending on the order in which the lists hold the
    // relics.
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a._id < b._id; });
    return out;
}

using RelicSave = RelicFixture;

TEST_F(RelicSave, RelicsSlotsAndSumsSurviveASaveAndALoad)
{
    for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
        User().AssignGearRelic(g, g < 4 ? STATUS_GEAR::OPEN : STATUS_GEAR::LOCKED, 0);
    const uint32_t sword = Wear(50, 3);
    const uint32_t spare = Own(30, 7);
    User().AddLoadedShopRelicData(ZUShopItem(12, TYPE_SHOP_ITEM::NORMAL));
    User().AddLoadedShopRelicData(ZUShopItem(40, TYPE_SHOP_ITEM::SPEND_DIA));
    // A ticket timer half-way through (an end in the past gives a ticket).
    const double ticketEnd = Formula::GetUnixTimeStampUTC() + 1800.25;
    User().SetLoadedTicketEndTime(TOKEN::RELIC_TICKET, ticketEnd);
    User().SetLevel_RebirthStage50(1);
    InitRelics();
    // This slot is opened through the controller, so the saved slots include one that changed
    // during play.
    relics->BuySlot(Defs::Index(G::BOOTS));
    const uint32_t boots = relics->AddNewItem(65);
    ASSERT_TRUE(relics->MoveRelicToDeck(boots));
    User().AssignToken(TOKEN::MATERIAL_1, ZUDouble(1, 3), false);
    const uint32_t gloves = relics->AddNewItem(1);
    ASSERT_TRUE(relics->UpgradeItem(gloves)); // saves
    const std::vector<ZUItem> before = Saved(relics->GetAllItemList());
    const ZURelicEffectSums sums = relics->GetEffectSums();
    // Has to be a copy, since the wipe below overwrites the user's own slots.
    const auto slots = User()._gearRelics;
    // The sword, the spare, the boots and the gloves. Together with the check that the sums are
    // not empty, this keeps the later comparisons from passing on nothing.
    ASSERT_EQ(before.size(), 4u);
    ASSERT_NE(sums, ZURelicEffectSums{});

    ASSERT_TRUE(User().SaveMB());
    // The lists are emptied and every slot locked, so whatever matches afterwards must have come
    // from the save.
    User().ClearLoadUserInfoLists();
    for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
        User().AssignGearRelic(g, STATUS_GEAR::LOCKED, 0);
    ASSERT_EQ(SAVELOAD_100::LoadUserData(User()), ZULocalUser::LOAD_RESULT::LOADED);
    // Comes after the load so that the controller starts again from the loaded user and not from
    // the emptied one.
    relics->Reset();

    EXPECT_EQ(Saved(relics->GetAllItemList()), before);
    EXPECT_EQ(User()._gearRelics, slots);
    EXPECT_EQ(relics->GetEffectSums(), sums);
    // The ids taken before the save are still used here: a loaded relic must keep its id, because
    // the gear slots refer to relics by it.
    EXPECT_TRUE(relics->IsOnDeck(sword));
    EXPECT_TRUE(relics->IsOnDeck(boots));
    EXPECT_FALSE(relics->IsOnDeck(spare));
    EXPECT_EQ(relics->GetData(gloves)->_reinforce, 1);
    EXPECT_EQ(relics->GetShopList(),
              (std::vector<ZUShopItem>{{12, TYPE_SHOP_ITEM::NORMAL}, {40, TYPE_SHOP_ITEM::SPEND_DIA}}));
    EXPECT_NEAR(relics->GetShopEndTime(), ticketEnd, 1e-3);
}

class RelicServer : public RelicFixture {
protected:
    // Built together with the fixture object, so it already exists when MakeTransport hands it to
    // the connection.
    std::shared_ptr<backend::Backend> server = std::make_shared<backend::Backend>(backend::BackendOptions{});
    std::shared_ptr<platform::CloudTransport> MakeTransport() override { return ZUBackendConnection::InProcess(server); }

    void SetUp() override
    {
        RelicFixture::SetUp();
        // Starting with the default id makes the backend open a new account, whose dia the
        // purchase test then spends.
        User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
        Api().CallStartFirst();
        Settle();
        ASSERT_TRUE(User().GetIsSynchServer());
        // The new player's slots, as the backend counts them.
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::LOCKED, 0);
        for (G g : {G::SWORD, G::ARMOR, G::RING, G::NECK})
            User().AssignGearRelic(Defs::Index(g), STATUS_GEAR::OPEN, 0);
        InitRelics();
    }
    int64_t Dia() { return User().GetToken(TOKEN::DIAMOND).GetLongForSecure(); }
};

TEST_F(RelicServer, ASlotOpensOnlyWhenTheServerTakesItsOwnPrice)
{
    const int64_t dia = Dia();
    ASSERT_GE(dia, 100) << "a new account's dia pay for the fifth slot";

    // A client figure below the server's price is refused: nothing opens.
    ASSERT_TRUE(Api().CallBuyRelicSlot(1, Defs::Index(G::GLOVES)));
    Settle();
    EXPECT_EQ(Slot(G::GLOVES)._statusGear, STATUS_GEAR::LOCKED);
    EXPECT_EQ(Dia(), dia);

    // The fifth slot at 100.
    ASSERT_EQ(relics->GetBuySlotPrice(), 100);
    ASSERT_TRUE(Api().CallBuyRelicSlot(relics->GetBuySlotPrice(), Defs::Index(G::GLOVES)));
    Settle();
    EXPECT_EQ(Slot(G::GLOVES)._statusGear, STATUS_GEAR::OPEN);
    EXPECT_EQ(relics->GetCount_OpenedRelicSlots(), 5);
    EXPECT_EQ(Dia(), dia - 100);

    // The sixth costs 200, which the player does not have.
    ASSERT_EQ(relics->GetBuySlotPrice(), 200);
    ASSERT_TRUE(Api().CallBuyRelicSlot(relics->GetBuySlotPrice(), Defs::Index(G::HELMET)));
    Settle();
    // The dia left after the first purchase do not reach 200, so the slot stays locked and the
    // player is told why.
    EXPECT_EQ(Slot(G::HELMET)._statusGear, STATUS_GEAR::LOCKED);
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

TEST(RelicSlotPrice, GrowsWithTheOpenSlotsAndIsNeverBelowOneHundred)
{
    // These values fit 100 * (open - 3) with a floor of 100: 9 open slots give 600, while 3 would
    // give 0 and 0 would give -300, both raised to 100.
    EXPECT_EQ(ZURelicController::GetSlotPrice(4), 100);
    EXPECT_EQ(ZURelicController::GetSlotPrice(9), 600);
    EXPECT_EQ(ZURelicController::GetSlotPrice(3), 100);
    EXPECT_EQ(ZURelicController::GetSlotPrice(0), 100);
    // The backend's own count gives the same.
    EXPECT_EQ(backend::BuyRelicSlotMethod::Price(0b1111), 100);
    EXPECT_EQ(backend::BuyRelicSlotMethod::Price(0b111111111), 600);
    EXPECT_EQ(backend::BuyRelicSlotMethod::Price(0b11), 100);
    EXPECT_EQ(backend::BuyRelicSlotMethod::Price(0), 100);
}

// Replies the real backend does not send, scripted.
using RelicReplies = RelicFixture;

TEST_F(RelicReplies, AReplyOpensOnlyANamedSlotOfTheTenAfterASuccessfulSpending)
{
    // With every slot locked, a single slot opened by mistake shows as a count above 0.
    for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
        User().AssignGearRelic(g, STATUS_GEAR::LOCKED, 0);
    InitRelics();
    // The first has a usable slot but a failed result. The others succeed but name 10, just past
    // the last slot 9, or -1, or no slot; a missing index must be replaced neither by 0 nor by the
    // 2 that was requested.
    const char* refused[] = {
        R"({"method":"buy_relic_slot","result":777,"server_dia":0,"equip_gear_index":2})",
        R"({"method":"buy_relic_slot","result":1,"server_dia":0,"equip_gear_index":10})",
        R"({"method":"buy_relic_slot","result":1,"server_dia":0,"equip_gear_index":-1})",
        R"({"method":"buy_relic_slot","result":1,"server_dia":0})",
    };
    for (const char* reply : refused) {
        transport->QueueReply(reply);
        ASSERT_TRUE(Api().CallBuyRelicSlot(100, 2));
        Settle();
        EXPECT_EQ(relics->GetCount_OpenedRelicSlots(), 0) << reply;
    }
    // Index 9 is the last slot, so this covers the upper edge that 10 overstepped.
    transport->QueueReply(R"({"method":"buy_relic_slot","result":1,"server_dia":0,"equip_gear_index":9})");
    ASSERT_TRUE(Api().CallBuyRelicSlot(100, 9));
    Settle();
    EXPECT_EQ(Slot(G::GEM)._statusGear, STATUS_GEAR::OPEN);
    EXPECT_EQ(relics->GetCount_OpenedRelicSlots(), 1);
    // Read after the reply has settled; the last request is the purchase, and it must carry the
    // slot and the price exactly as passed to the call.
    const auto sent = nlohmann::json::parse(transport->Requests().back().json);
    EXPECT_EQ(sent["method"], "buy_relic_slot");
    EXPECT_EQ(sent["equip_gear_index"], 9);
    EXPECT_EQ(sent["use_dia"], 100);
}

} // namespace
} // namespace collection_testing
