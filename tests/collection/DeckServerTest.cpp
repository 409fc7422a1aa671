// Sale and medal withdrawal: through the in-process backend, and against
// scripted replies the real backend would not send.
#include "DeckFixture.h"

#include <nlohmann/json.hpp>

#include "backend/Backend.h"
#include "server/ZUBackendConnection.h"
#include "shell/POPUP.h"
#include "shell/screens/PopupCommon.h"

namespace collection_testing {
namespace {

// Tests how a sale and a medal withdrawal change the roster and the balances, and that nothing
// changes before the reply is handled. Tests on this class talk to a backend in the same process;
// those on DeckReplies queue a hand-written reply, make the call and let it arrive. In both, the
// call only sends the request and Settle delivers the reply, so a check placed between the two
// sees the old state. Balances are compared with a copy taken before the call.
class DeckServer : public DeckFixture {
protected:
    // Built with the fixture object, so it exists before SetUp runs and MakeTransport can hand it
    // out whenever it is asked.
    std::shared_ptr<backend::Backend> server = std::make_shared<backend::Backend>(backend::BackendOptions{});
    std::shared_ptr<platform::CloudTransport> MakeTransport() override { return ZUBackendConnection::InProcess(server); }

    void SetUp() override
    {
        DeckFixture::SetUp();
        // A registered player, as after the first start.
        User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
        // The first start needs the user id set above. Its reply is handled in Settle, so the
        // synchronised flag is checked only afterwards.
        Api().CallStartFirst();
        Settle();
        ASSERT_TRUE(User().GetIsSynchServer());
    }

    // The medals spent to bring a minion from +0 to the given reinforcement, which is the amount
    // that a sale or a withdrawal is expected to return.
    ZUDouble ReinforceMedals(int reinforce) { return Data().GetCostReinforce_from_to(0, reinforce); }
};

TEST_F(DeckServer, ASaleGrantsItsMedalsOnlyWhenTheReplyArrives)
{
    // Rank 3 is fixed because the expected price below reads COST_MINION[3]. A negative result
    // means that no such kind was found.
    const int32_t kind = FindMinion([](const auto& r) { return r.Rank() == 3; });
    ASSERT_GE(kind, 0);
    const uint32_t id = Own(kind, true, 250, 40);
    // A second copy of the same kind, to show that the sale goes by id and not by kind.
    const uint32_t other = Own(kind, false, 1);
    InitDeck();
    // Opened only so that the end of the test can show that the sale closes it.
    deck->ShowDetailItem(id, -1);
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);

    deck->SellItem(id);
    // The request is out but unanswered: the minion must still be there and no medals granted.
    EXPECT_NE(deck->GetData(id), nullptr);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
    Settle();

    ZUDouble expected = before;
    // The sale pays the price of the rank plus the medals for +0 to +250. The minion's level of 40
    // adds nothing.
    expected.Add(Defs::COST_MINION[3]);
    expected.Add(ReinforceMedals(250));
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), expected.GetDouble());
    EXPECT_EQ(deck->GetData(id), nullptr);
    EXPECT_TRUE(deck->GetMainList().empty());
    EXPECT_EQ(deck->GetInvenList(), (std::vector<uint32_t>{other}));
    EXPECT_FALSE(Shown(POPUP::MINION_DETAIL));
}

TEST_F(DeckServer, ASaleReplyForAMinionGoneMeanwhileMintsNothing)
{
    const uint32_t id = Own(4, true, 100);
    InitDeck();
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    deck->SellItem(id);
    // The id is valid when the request leaves and unknown when the reply is handled, so the reply
    // must not pay for it.
    deck->RemoveItem(id); // consumed elsewhere before the reply
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
}

TEST_F(DeckServer, AWithdrawalGivesBackExactlyTheReinforcementMedalsForDia)
{
    const uint32_t id = Own(5, true, 250, 77);
    InitDeck();
    Popups().Show(POPUP::WITHDRAW_MINION, id, engine::Value());
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    const int diaBefore = User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure();
    // The achievement counts reinforcements made, so taking the medals back must not lower it.
    const int totalReinforce = User().GetArchievement_totalReinforce();

    ASSERT_TRUE(Api().CallWithDrawMedalMinion(Defs::COST_WITHDRAW_MEDAL, id));
    // A true return means that the request was sent, not that it was granted; the reinforcement
    // stays until the reply.
    EXPECT_EQ(deck->GetData(id)->_reinforce, 250);
    Settle();

    ZUDouble expected = before;
    expected.Add(ReinforceMedals(250));
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), expected.GetDouble());
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), diaBefore - 100);
    EXPECT_FALSE(Shown(POPUP::WITHDRAW_MINION));
    EXPECT_EQ(User().GetArchievement_totalReinforce(), totalReinforce);
    // Level and place stay.
    EXPECT_EQ(*deck->GetData(id), ZUMinionData(id, 5, Data().GetMinionInfo(5).Rank(), 77, 0, true));
}

TEST_F(DeckServer, AWithdrawalTheServerRefusesGivesNothingBack)
{
    const uint32_t id = Own(4, false, 250, 0);
    InitDeck();
    // This first withdrawal is granted and uses up the diamonds, so that the second one is
    // refused.
    ASSERT_TRUE(Api().CallWithDrawMedalMinion(Defs::COST_WITHDRAW_MEDAL, id));
    Settle(); // the 100 dia of a new account are spent
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    // Put back on the client after the first withdrawal took it away. If the refusal were handled
    // as a success, the drop from 250 would show.
    deck->GetData(id)->_reinforce = 250;

    // The call still returns true, because the refusal comes only with the reply and is shown as a
    // message.
    ASSERT_TRUE(Api().CallWithDrawMedalMinion(Defs::COST_WITHDRAW_MEDAL, id));
    Settle();
    EXPECT_EQ(deck->GetData(id)->_reinforce, 250);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

// Replies the real backend does not send, scripted.
using DeckReplies = DeckFixture;

TEST_F(DeckReplies, ARefusedSaleShowsTheServerErrorAndKeepsTheMinion)
{
    const uint32_t id = Own(4, true, 10);
    InitDeck();
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    // Queued before the sale, so that it is there to answer the request.
    transport->QueueReply(R"({"method":"sell_minion","result":0,"error_code":"wrong_price"})");
    deck->SellItem(id);
    Settle();
    EXPECT_NE(deck->GetData(id), nullptr);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::UNKNOWN_SERVER_ERROR));

    // What was sent: the rank price and the reinforcement's medals as text.
    const auto sent = nlohmann::json::parse(transport->Requests().back().json);
    EXPECT_EQ(sent["method"], "sell_minion");
    EXPECT_EQ(sent["mid"], id);
    EXPECT_EQ(sent["sell_for_medals"], Defs::COST_MINION[static_cast<size_t>(Data().GetMinionInfo(4).Rank())]);
    EXPECT_EQ(sent["used_medals"], Data().GetCostReinforce_from_to(0, 10).GetData());
    EXPECT_FALSE(sent.contains("use_dia"));
}

TEST_F(DeckReplies, AnUnreadableMedalTextSellsNothing)
{
    const uint32_t id = Own(4, true, 10);
    InitDeck();
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    // A sign, a group of four digits, letters, an empty text, an exponent, a short last group, and
    // a correctly grouped but very long number. One minion serves for all of them, since no reply
    // may sell it.
    for (const char* text : {"-5", "1,2345", "abc", "", "1e9", "001,00", "9,999,999,999,999,999,999,999,999,999,999"}) {
        transport->QueueReply(nlohmann::json{{"method", "sell_minion"}, {"result", 1}, {"mid", id},
                                             {"sell_for_medals", 80}, {"used_medals", text}}
                                  .dump());
        deck->SellItem(id);
        Settle();
        EXPECT_NE(deck->GetData(id), nullptr) << text;
    }
    // One check covers all seven replies, as a grant from any of them would remain in the balance.
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
}

TEST_F(DeckReplies, ASaleReplyMissingAValueShowsTheServerError)
{
    const uint32_t id = Own(4, true, 10);
    InitDeck();
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    // The last step shows that this reply sells when whole, so each refusal before it comes from
    // the damage and not from the base reply.
    const nlohmann::json full = {{"method", "sell_minion"}, {"result", 1}, {"mid", id},
                                 {"sell_for_medals", 80}, {"used_medals", "000"}};
    for (const char* key : {"mid", "sell_for_medals", "used_medals"}) {
        // Copied anew in each round, so exactly one value is missing at a time.
        nlohmann::json damaged = full;
        damaged.erase(key);
        transport->QueueReply(damaged.dump());
        deck->SellItem(id);
        Settle();
        EXPECT_NE(deck->GetData(id), nullptr) << key;
        EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::UNKNOWN_SERVER_ERROR)) << key;
        // Closed so that the next round cannot pass on the message left by this one.
        Popups().CloseLastPopup();
    }
    nlohmann::json negative = full;
    // Ids are unsigned. Converted without a check, -1 would become 4294967295, so the value has to
    // be refused before it is used as an id.
    negative["mid"] = -1;
    transport->QueueReply(negative.dump());
    deck->SellItem(id);
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());

    // The whole reply sells.
    transport->QueueReply(full.dump());
    deck->SellItem(id);
    Settle();
    EXPECT_EQ(deck->GetData(id), nullptr);
}

TEST_F(DeckReplies, StorageTextsReadOnlyInTheirOwnForm)
{
    struct Case {
        const char* text;
        double value; // -1: refused
    };
    // Digits may stand alone or in groups of three after each comma, and leading zeros count for
    // nothing: "001,250" is 1250. Groups of two or four, a comma at either end, a space and a sign
    // are refused.
    const Case cases[] = {{"000", 0}, {"5", 5}, {"001,250", 1250}, {"12,000,001", 12000001},
                          {"1,2345", -1}, {"1,23", -1}, {",000", -1}, {"000,", -1}, {" 5", -1}, {"+5", -1}};
    for (const Case& c : cases) {
        const auto got = ZUDeckController::ParseMedalText(c.text);
        // An accepted text is read with a fallback of -1, which equals none of the expected
        // values, so a wrongly refused text fails the comparison instead of reading an empty
        // optional.
        if (c.value < 0)
            EXPECT_FALSE(got.has_value()) << c.text;
        else
            EXPECT_EQ(got.value_or(ZUDouble(-1)).GetDouble(), c.value) << c.text;
    }
}

TEST_F(DeckReplies, AWithdrawalReplyWithARefusedSpendingOrAnUnknownIdChangesNothing)
{
    const uint32_t id = Own(4, true, 250);
    InitDeck();
    const ZUDouble before = User().GetToken(TOKEN::MEDAL);
    // 777 (not enough dia) yet carrying the minion: no medals back.
    transport->QueueReply(nlohmann::json{{"method", "withdraw_medal"}, {"result", 777}, {"server_dia", 0}, {"mid", id}}.dump());
    ASSERT_TRUE(Api().CallWithDrawMedalMinion(100, id));
    Settle();
    EXPECT_EQ(deck->GetData(id)->_reinforce, 250);
    // Accepted, for an id not owned: ignored.
    transport->QueueReply(nlohmann::json{{"method", "withdraw_medal"}, {"result", 1}, {"server_dia", 0}, {"mid", id + 1}}.dump());
    // The call goes out even for an id that is not owned, so it is the handling of the reply that
    // must ignore it.
    ASSERT_TRUE(Api().CallWithDrawMedalMinion(100, id + 1));
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), before.GetDouble());
    EXPECT_EQ(deck->GetData(id)->_reinforce, 250);
}

} // namespace
} // namespace collection_testing
