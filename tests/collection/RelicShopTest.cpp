// The relic shop on the relic controller: token purchases, the diamond
// entry's reply, the rank table of the equipped relics, the refresh ticket
// and its timer, loading it, and the shop through the in-process backend.
#include "RelicFixture.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "backend/Backend.h"
#include "backend/GameDataFile.h"
#include "data/Formula.h"
#include "server/ZUBackendConnection.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/ZUValueReciever.h"
#include "state/SAVELOAD_100.h"
#include "state/ZUUpgradeController.h"

namespace collection_testing {
namespace {

using G = Defs::GEAR_INDEX;
using N = TYPE_SHOP_ITEM;

// Keeps each notified value in order of arrival, so a test can check the last one after several
// timer updates.
class TicketListener : public ZUValueReciever {
public:
    std::vector<int> got;
    void Notify(int value) override { got.push_back(value); }
};

class RelicShop : public RelicFixture {
protected:
    void SetUp() override
    {
        RelicFixture::SetUp();
        // Every gear slot starts open and empty and no ticket is held, so whatever a test wears or
        // grants is its only starting state. Tests call InitRelics themselves, after adding their
        // own state.
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::OPEN, 0);
        User().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(0), false);
    }
    ZUUpgradeController& Timers() { return *relics->game_object().get<ZUUpgradeController>(); }
    int Tickets() { return User().GetToken(TOKEN::RELIC_TICKET).GetInt1000ForSecure(); }
    // Counts by table index and not by relic id, so two copies of the same relic count as 2.
    int Owned(int32_t index)
    {
        const auto all = relics->GetAllItemList();
        return static_cast<int>(std::count_if(all.begin(), all.end(), [&](const auto& r) { return r._index == index; }));
    }
    TOKEN TokenOf(int32_t index) { return static_cast<TOKEN>(Row(index).Token()); }
    // Passing the index last found as after moves on to the next relic of that rank. The rank-3
    // loop below relies on a negative result to end its walk.
    int32_t OfRank(int32_t rank, int32_t after = -1)
    {
        return FindRelic([rank](const auto& r) { return r.Rank() == rank; }, after);
    }
};

TEST_F(RelicShop, ATokenEntryIsBoughtForItsPriceWithRoomAndTheTokenOnly)
{
    InitRelics();
    const int32_t a = OfRank(0);
    const int32_t b = OfRank(4);
    const int32_t c = OfRank(1);
    const std::vector<ZUShopItem> list = {{a, N::NORMAL}, {b, N::SPEND_DIA}, {c, N::NORMAL}};
    relics->SetShopList(list);
    const ZUDouble price(Row(a).CostF(), Row(a).CostJ());
    // The price must exceed 1 so that one less is still a positive balance, and the refusal below
    // is about a real shortfall.
    ASSERT_TRUE(price.IsBigger(ZUDouble(1)));

    // One short of the price.
    ZUDouble shortBy(price);
    shortBy.Sub(1);
    User().AssignToken(TokenOf(a), shortBy, false);
    EXPECT_FALSE(relics->BuyItem(0));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_MATERIAL));
    EXPECT_EQ(relics->GetShopList(), list);
    EXPECT_EQ(Owned(a), 0);
    // Clears the shortage message, so the check on the same popup at the end reads the inventory
    // refusal.
    Popups().CloseLastPopup();

    // Not a token entry, or no entry at all: nothing, silently.
    User().AssignToken(TokenOf(a), price, false);
    // Row 1 is the SPEND_DIA entry, row 3 is one past the end of the three entries, and -1 and 99
    // lie outside as well. The exact price is in hand, so a shortage of tokens cannot be the
    // reason for the refusal.
    for (int row : {1, 3, -1, 99})
        EXPECT_FALSE(relics->BuyItem(row)) << row;
    EXPECT_EQ(relics->GetShopList(), list);

    ASSERT_TRUE(relics->BuyItem(0));
    EXPECT_EQ(Owned(a), 1);
    // The balance was exactly the price, so it must come out at zero.
    EXPECT_DOUBLE_EQ(Balance(TokenOf(a)).GetDouble(), 0.0);
    // The bought row is removed and the later rows move up: c goes from row 2 to row 1, which is
    // the row bought next.
    EXPECT_EQ(relics->GetShopList(), (std::vector<ZUShopItem>{{b, N::SPEND_DIA}, {c, N::NORMAL}}));

    // A full inventory takes nothing more.
    while (relics->GetCountOnInven() < relics->GetInvenCapacity())
        relics->AddNewItem(a);
    // With tokens for c in hand, the full inventory is the only reason left to refuse. The filling
    // loop added copies of a alone, so Owned(c) must stay 0.
    User().AssignToken(TokenOf(c), ZUDouble(1, 5), false);
    EXPECT_FALSE(relics->BuyItem(1));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::NO_EMPTY_RELIC_SLOT));
    EXPECT_EQ(Owned(c), 0);
}

TEST_F(RelicShop, BuyingEveryEntryLeavesTheShopEmptyUntilTheNextDraw)
{
    InitRelics();
    relics->ResetShopItemList();
    ASSERT_GE(relics->GetShopList().size(), 10u);
    // The draw decides which relics are offered and so which token each one costs, hence a balance
    // in all five materials.
    for (TOKEN t : {TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2, TOKEN::MATERIAL_3, TOKEN::MATERIAL_4})
        User().AssignToken(t, ZUDouble(1, 20), false);
    User().AssignSubToken(SUB_TOKEN::INVEN_RELIC, 7); // room for every entry
    ASSERT_GE(relics->GetInvenCapacity(), 11);
    int bought = 0;
    // Each pass must take the front entry away, or the loop would not end. A diamond entry is
    // granted by calling the reply handler directly with row 0, so no request is sent and no
    // diamonds are needed.
    while (!relics->GetShopList().empty()) {
        const ZUShopItem first = relics->GetShopList().front();
        if (first._type == N::SPEND_DIA)
            relics->ResponseBuyRelicDia(0, first._index);
        else
            ASSERT_TRUE(relics->BuyItem(0));
        ++bought;
    }
    EXPECT_GE(bought, 10);
    // The inventory began empty and each entry grants one relic, so the two counts must agree.
    EXPECT_EQ(static_cast<int>(relics->GetAllItemList().size()), bought);
    relics->ShuffleRandomItems();
    EXPECT_GE(relics->GetShopList().size(), 10u);
}

TEST_F(RelicShop, TheEquippedRelicsChooseTheNextDrawsRanks)
{
    // Three rank-3 relics of three gear kinds, two of rank 4 or above.
    std::vector<int32_t> rank3;
    // The walk continues from the index last found, so the three relics are distinct.
    for (int32_t i = OfRank(3); i >= 0 && rank3.size() < 3; i = OfRank(3, i))
        rank3.push_back(i);
    ASSERT_EQ(rank3.size(), 3u);
    for (int32_t i : rank3)
        Wear(i);
    // A gear slot holds one relic, so the higher one must be of a fourth kind; otherwise wearing
    // it would push out one of the rank-3 relics.
    const int32_t high = FindRelic([&](const auto& r) {
        return r.Rank() >= 4 && r.GearIndex() != Row(rank3[0]).GearIndex() && r.GearIndex() != Row(rank3[1]).GearIndex() &&
               r.GearIndex() != Row(rank3[2]).GearIndex();
    });
    ASSERT_GE(high, 0);
    Wear(high);
    InitRelics();
    // Three worn relics of rank 3 and one above it select table 3.
    EXPECT_EQ(relics->GetRankRatioListNum_FromCurrRelic(), 3);
    relics->ResetShopItemList();
    const auto& list = relics->GetShopList();
    ASSERT_GE(list.size(), 10u);
    // Ranks that table 3 gives the first five entries. The entries after them are not checked
    // here.
    const int want[] = {2, 2, 3, 3, 4};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Row(list[i]._index).Rank(), want[i]) << "position " << i;

    // Unwearing one rank-3 relic drops the table to 0.
    ASSERT_TRUE(relics->MoveRelicToInven(Row(rank3[0]).GearIndex()));
    EXPECT_EQ(relics->GetRankRatioListNum_FromCurrRelic(), 0);
}

TEST_F(RelicShop, TheDiaEntryIsRequestedAndItsReplyRemovesOnlyThePaidEntry)
{
    InitRelics();
    const int32_t a = OfRank(0);
    const int32_t b = OfRank(4);
    const int32_t d = OfRank(5);
    relics->SetShopList({{a, N::NORMAL}, {b, N::SPEND_DIA}, {d, N::SPEND_DIA}});
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(6000), false);

    // Refused locally: a token row, too few dia.
    EXPECT_FALSE(relics->BuyItemDia(0));
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(4999), false);
    EXPECT_FALSE(relics->BuyItemDia(1));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
    // Both refusals happen before anything is sent, so the transport must have seen no request at
    // all.
    EXPECT_TRUE(transport->Requests().empty());

    User().AssignToken(TOKEN::DIAMOND, ZUDouble(6000), false);
    // The reply is queued before the purchase so that it is ready when the request goes out. In
    // these scripted replies 1 is a success and 777 a refusal.
    transport->QueueReply(R"({"method":"buy_relic_dia","result":777,"server_dia":10,"row":1,"rindex":)" +
                          std::to_string(b) + "}");
    // True means only that the request was sent. The refusal arrives while settling, so the checks
    // on ownership and on the list come after Settle.
    ASSERT_TRUE(relics->BuyItemDia(1));
    Settle();
    const auto sent = nlohmann::json::parse(transport->Requests().back().json);
    EXPECT_EQ(sent["method"], "buy_relic_dia");
    EXPECT_EQ(sent["use_dia"], 5000);
    EXPECT_EQ(sent["row"], 1);
    EXPECT_EQ(sent["rindex"], b);
    // A refused spending grants nothing.
    EXPECT_EQ(Owned(b), 0);
    EXPECT_EQ(relics->GetShopList().size(), 3u);

    // The token entry was bought meanwhile: row 1 now holds the rank-5 entry.
    User().AssignToken(TokenOf(a), ZUDouble(1, 5), false);
    ASSERT_TRUE(relics->BuyItem(0));
    // The row in this reply is out of date: buying a moved b to row 0 and d to row 1. Removing by
    // row would take d away, so the entry has to be matched by its relic index, which leaves d
    // alone in the list.
    transport->QueueReply(R"({"method":"buy_relic_dia","result":1,"server_dia":1000,"row":1,"rindex":)" +
                          std::to_string(b) + "}");
    // Set again so that the purchase does not depend on the balance left by the refused reply.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(6000), false);
    ASSERT_TRUE(relics->BuyItemDia(0));
    Settle();
    EXPECT_EQ(Owned(b), 1);
    EXPECT_EQ(relics->GetShopList(), (std::vector<ZUShopItem>{{d, N::SPEND_DIA}}));
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetLongForSecure(), 1000) << "the server's count";

    // A reply for an entry no longer offered still grants the paid relic.
    relics->ResponseBuyRelicDia(0, b);
    EXPECT_EQ(Owned(b), 2);
    EXPECT_EQ(relics->GetShopList(), (std::vector<ZUShopItem>{{d, N::SPEND_DIA}}));
}

TEST_F(RelicShop, TheRefreshPriceFallsWithTheTicketsTimeLeft)
{
    // The figures fit 100 dia for a full hour, rounded to tens with halves going to the even ten,
    // and a floor of 20. So 1260 seconds give 35 and then 40, 900 seconds give 25 and then 20, and
    // 100 seconds give about 3, raised to 20.
    const struct {
        double remain;
        int price;
    } cases[] = {{1800, 50}, {100, 20}, {3600, 100}, {0, 20}, {900, 20}, {1260, 40}, {2520, 70}};
    for (const auto& c : cases)
        EXPECT_EQ(ZURelicController::GetRefreshDiaPrice(c.remain), c.price) << c.remain;
}

TEST_F(RelicShop, ALocalTicketRefreshRedrawsAndTheTimerBringsTheTicketBack)
{
    User().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(1), false);
    // The saved end lies ten seconds in the past and the ticket is already held, so loading has no
    // reason to start a timer.
    User().SetLoadedTicketEndTime(TOKEN::RELIC_TICKET, Formula::GetUnixTimeStampUTC() - 10);
    InitRelics();
    ASSERT_FALSE(Timers().IsExist(ZURelicController::TIMER_TICKET));
    // Emptied first, so that entries found after the click can only come from the redraw.
    relics->SetShopList({});
    auto& listener = engine::create_object("TicketListener").add_component<TicketListener>();
    // Registered before the click, so the listener hears the timer from its start to its
    // completion.
    ZUValueChangeDetector::Instance()->Regist(ValueChangeKeys::RELIC_TICKET_TIME, &listener);

    relics->ClickRefreshToken();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_GE(relics->GetShopList().size(), 10u);
    ASSERT_TRUE(Timers().IsExist(ZURelicController::TIMER_TICKET));
    // The clock runs on between the click and the check, hence the tolerance of two seconds.
    EXPECT_NEAR(Timers().GetRemainTime(ZURelicController::TIMER_TICKET), 3600, 2);
    EXPECT_NEAR(relics->GetShopEndTime(), Formula::GetUnixTimeStampUTC() + 3600, 2);
    // Without an argument the price follows the running timer: a full hour left costs 100.
    EXPECT_EQ(relics->GetRefreshDiaPrice(), 100);

    // Without a ticket a refresh asks for its dia price first.
    relics->ClickRefreshToken();
    EXPECT_EQ(ShownItemId(POPUP::COMMON_DIAMOND), 100u);
    Popups().CloseLastPopup();

    // Ends the hour at once; settling then lets the completion give the ticket back.
    Timers().ForceComplete(ZURelicController::TIMER_TICKET);
    Settle();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_FALSE(Timers().IsExist(ZURelicController::TIMER_TICKET)) << "a full ticket starts no new timer";
    ASSERT_FALSE(listener.got.empty());
    // The last value sent is -1 and not a number of seconds, as no timer is running any more.
    EXPECT_EQ(listener.got.back(), -1);
}

// The diamond popup's confirm button runs the purchase.
TEST_F(RelicShop, ConfirmedDiaRefreshesAndDiaPurchasesRunFromThePopup)
{
    InitRelics();
    relics->SetShopList({});
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(130), false);
    // Returns false when the popup is not shown, so a missing popup fails the assertion instead of
    // being clicked.
    auto confirm = [this](POPUP popup) {
        engine::GameObject* shown = Popups().FindShowedPopup(popup);
        return shown && H().click(shown->path() + "/Panel/BtnConfirm");
    };

    // Unsynchronised: the refresh is local and pays its price at once.
    relics->ClickRefreshToken();
    // Read before confirming, because the refresh starts a new hour and so changes the price that
    // GetRefreshDiaPrice would give afterwards.
    const uint32_t price = ShownItemId(POPUP::COMMON_DIAMOND);
    EXPECT_EQ(price, static_cast<uint32_t>(relics->GetRefreshDiaPrice()));
    ASSERT_TRUE(confirm(POPUP::COMMON_DIAMOND));
    EXPECT_GE(relics->GetShopList().size(), 10u);
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetLongForSecure(), 130 - static_cast<int64_t>(price));
    EXPECT_FALSE(Shown(POPUP::COMMON_DIAMOND));
    EXPECT_NEAR(Timers().GetRemainTime(ZURelicController::TIMER_TICKET), 3600, 2);

    // The diamond entry: confirmed, the request goes out for 5000.
    const int32_t b = OfRank(4);
    relics->SetShopList({{b, N::SPEND_DIA}});
    // Exactly the price is enough; the earlier test shows that 4999 is refused.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(5000), false);
    transport->QueueReply(R"({"method":"buy_relic_dia","result":1,"server_dia":0,"row":0,"rindex":)" +
                          std::to_string(b) + "}");
    relics->ClickBuyDia(0);
    EXPECT_EQ(ShownItemId(POPUP::COMMON_DIAMOND), 5000u);
    ASSERT_TRUE(confirm(POPUP::COMMON_DIAMOND));
    Settle();
    EXPECT_EQ(Owned(b), 1);
    EXPECT_TRUE(relics->GetShopList().empty());
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetLongForSecure(), 0);
}

TEST_F(RelicShop, LoadingTheTicketFollowsTheSavedEndOrTheServer)
{
    const double now = Formula::GetUnixTimeStampUTC();
    // Closed for three hours with no ticket: the ticket is back, no timer.
    User().SetLoadedTicketEndTime(TOKEN::RELIC_TICKET, now - 3 * 3600 + 1800);
    InitRelics();
    EXPECT_EQ(Tickets(), 1);
    EXPECT_FALSE(Timers().IsExist(ZURelicController::TIMER_TICKET));

    // An end further ahead than an hour is brought back to an hour.
    User().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(0), false);
    User().SetLoadedTicketEndTime(TOKEN::RELIC_TICKET, now + 10 * 3600);
    relics->Reset();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_NEAR(Timers().GetRemainTime(ZURelicController::TIMER_TICKET), 3600, 2);

    // A synchronised account takes the server's count and time.
    User().SetIsSynchServer();
    User().loaded_t_shop_r = 0;
    User().loaded_rtime_shop_r = 1200;
    relics->Reset();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_NEAR(Timers().GetRemainTime(ZURelicController::TIMER_TICKET), 1200, 2);
}

TEST_F(RelicShop, TheShopAndTheTicketSurviveASaveAndALoad)
{
    User().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(1), false);
    InitRelics();
    relics->ClickRefreshToken(); // the ticket is used, the timer runs
    const std::vector<ZUShopItem> shop = relics->GetShopList();
    const double end = relics->GetShopEndTime();
    ASSERT_GE(shop.size(), 10u);
    ASSERT_TRUE(User().SaveMB());

    // From here down to Reset the live state is wiped or falsified: the ticket is put back to 1,
    // the shop emptied and the timers cleared. What the checks find afterwards must therefore come
    // from the save.
    User().ClearLoadUserInfoLists();
    User().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(1), false);
    ASSERT_EQ(SAVELOAD_100::LoadUserData(User()), ZULocalUser::LOAD_RESULT::LOADED);
    relics->SetShopList({});
    Timers().ForceClearAll();
    relics->Reset();
    EXPECT_EQ(relics->GetShopList(), shop);
    EXPECT_EQ(Tickets(), 0);
    // The end is saved as a point in time, not as seconds left, so it returns almost exactly and
    // needs no tolerance for the time passed.
    EXPECT_NEAR(relics->GetShopEndTime(), end, 1e-3);
}

// The shop through the in-process backend, priced from the built data.
class RelicShopServer : public RelicShop {
protected:
    // Shared with the connection that MakeTransport returns, so the backend and its account live
    // as long as the test.
    std::shared_ptr<backend::Backend> server;
    std::shared_ptr<platform::CloudTransport> MakeTransport() override
    {
        server = std::make_shared<backend::Backend>(backend::BackendOptions{});
        return ZUBackendConnection::InProcess(server);
    }
    // The account must be synchronised before InitRelics, because the relic controller then takes
    // the ticket count and time from the server and not from the local state.
    void SetUp() override
    {
        RelicShop::SetUp();
        User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
        Api().CallStartFirst();
        Settle();
        ASSERT_TRUE(User().GetIsSynchServer());
        InitRelics();
    }
    int64_t Dia() { return User().GetToken(TOKEN::DIAMOND).GetLongForSecure(); }
};

TEST_F(RelicShopServer, ADiaRefreshAtTheServersPriceRedrawsAndAMissingTicketIsRefused)
{
    // A new account's ticket comes an hour after registration.
    EXPECT_EQ(Tickets(), 0);
    EXPECT_NEAR(Timers().GetRemainTime(ZURelicController::TIMER_TICKET), 3600, 2);
    const int64_t dia = Dia();
    // The refresh below costs the full-hour price of 100, which the new account must be able to
    // pay.
    ASSERT_GE(dia, 100);
    relics->SetShopList({});

    // A forged price changes nothing.
    ASSERT_TRUE(relics->RequestRefreshToken(1));
    Settle();
    EXPECT_TRUE(relics->GetShopList().empty());
    EXPECT_EQ(Dia(), dia);

    ASSERT_TRUE(relics->RequestRefreshToken(relics->GetRefreshDiaPrice()));
    Settle();
    EXPECT_EQ(Dia(), dia - 100);
    EXPECT_GE(relics->GetShopList().size(), 10u);

    // The client believes it holds a ticket; the server has none.
    const std::vector<ZUShopItem> shop = relics->GetShopList();
    // Makes the client and the server disagree. The click is accepted locally, then the server's
    // refusal sets the count back to 0 and leaves the shop as it was.
    User().AssignToken(TOKEN::RELIC_TICKET, ZUDouble(1), false);
    relics->ClickRefreshToken();
    Settle();
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(relics->GetShopList(), shop);
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::SERVER_SYNC));
    EXPECT_NEAR(Timers().GetRemainTime(ZURelicController::TIMER_TICKET), 3600, 2);
}

TEST_F(RelicShop, TheServersRelicTableIsTheBuiltDatas)
{
    const backend::GameDataFile file(backend::GameDataFile::DefaultPath());
    ASSERT_EQ(file.RelicCount(), Data().GetRelicNum());
    // Client and server name a relic by its table index alone, as rindex does in a purchase, so
    // both readers must agree row by row.
    for (int32_t i = 0; i < Data().GetRelicNum(); ++i) {
        EXPECT_EQ(file.RelicRank(i), Row(i).Rank()) << i;
        EXPECT_EQ(file.CanRevolveRelic(i), Data().GetRevolutionRelicInfo(i) != nullptr) << i;
    }
    // One past the last relic yields -1 instead of a rank.
    EXPECT_EQ(file.RelicRank(Data().GetRelicNum()), -1);
    EXPECT_FALSE(file.CanRevolveRelic(Data().GetRelicNum() - 1)) << "the last rank evolves no further";
}

} // namespace
} // namespace collection_testing
