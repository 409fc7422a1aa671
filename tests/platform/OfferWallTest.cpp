/*
 * Tests the offer wall against a small server that runs inside the process and holds one balance.
 * A call on the wall becomes a JSON request through the transport, the handler changes the balance
 * at once, and the matching event fires on a later frame. Events must be set before the call whose
 * answer they are to catch. Lost connections and unreadable replies must reach the failure events
 * and never look like a balance.
 */
#include "ServiceFixture.h"

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/InProcessTransport.h"
#include "platform/OfferWall.h"

namespace platform::testing {
namespace {

// The service's server in miniature: one balance.
class OfferWallTest : public ServiceFixture {
protected:
    int64_t balance = 0;
    std::vector<nlohmann::json> requests;
    // Declared before wall, which is built from it, and after the balance and the request list
    // that its handler uses.
    std::shared_ptr<InProcessTransport> transport =
        std::make_shared<InProcessTransport>([this](const std::string&, const std::string& text) {
            const auto req = nlohmann::json::parse(text);
            requests.push_back(req);
            // Any method other than the balance query is treated as a spend and must carry an
            // amount.
            if (req["method"] == "offerwall_balance")
                return nlohmann::json{{"result", 1}, {"balance", balance}}.dump();
            const int64_t amount = req["amount"];
            // A spend is all or nothing: an amount above the balance is refused and the balance
            // stays as it was.
            if (amount > balance)
                return nlohmann::json{{"result", 0}, {"error_code", "not_enough"}}.dump();
            balance -= amount;
            return nlohmann::json{{"result", 1}, {"spent", amount}, {"balance", balance}}.dump();
        });
    // The user id comes from a function, not a fixed text; the requests recorded below show it in
    // their uid field.
    OfferWall wall{transport, [] { return std::string("uid-1"); }};
};

TEST_F(OfferWallTest, BalanceAndSpendingAnswerOnTheMainLoopWithWhatTheServerSpent)
{
    balance = 25;
    std::vector<int64_t> balances;
    std::vector<std::pair<int64_t, int64_t>> spends;
    std::vector<std::string> failures;
    OfferWallEvents events;
    events.balance = [&](const std::string&, int64_t b) { balances.push_back(b); };
    events.spent = [&](const std::string&, int64_t s, int64_t left) { spends.emplace_back(s, left); };
    events.spendFailed = [&](const std::string& e) { failures.push_back(e); };
    wall.SetEvents(events);

    wall.GetBalance();
    EXPECT_TRUE(balances.empty());
    Frames(2);
    EXPECT_EQ(balances, std::vector<int64_t>{25});
    // Two spends of 25 meet a balance of 25. The first leaves 0, and the second finds 25 > 0 and
    // is refused, so one lands in each list.
    wall.Spend(25);
    wall.Spend(25);
    Frames(2);
    EXPECT_EQ(spends, (std::vector<std::pair<int64_t, int64_t>>{{25, 0}}));
    EXPECT_EQ(failures, std::vector<std::string>{"not_enough"});
    // One balance query and two spends make three requests; index 1 is the first spend.
    ASSERT_EQ(requests.size(), 3u);
    EXPECT_EQ(requests[1]["uid"], "uid-1");
    EXPECT_EQ(requests[1]["amount"], 25);
}

TEST_F(OfferWallTest, ShownContentIsDismissedOnALaterFrameAndMissingContentIsReported)
{
    std::vector<std::string> seen;
    OfferWallEvents events;
    events.requestSucceeded = [&](const std::string& p, bool has) { seen.push_back(p + (has ? ":content" : ":none")); };
    events.contentShown = [&](const std::string& p) { seen.push_back(p + ":shown"); };
    events.contentDismissed = [&](const std::string& p) { seen.push_back(p + ":dismissed"); };
    wall.SetEvents(events);
    wall.RequestContent("offwall");
    // One frame delivers the answer about content before ShowContent is called, which fixes the
    // order of the recorded events.
    Frames(1);
    wall.ShowContent("offwall");
    Frames(3);
    // Having no content is still a successful request; only the flag passed to the event changes.
    wall.SetContent(false);
    wall.RequestContent("offwall");
    Frames(1);
    EXPECT_EQ(seen, (std::vector<std::string>{"offwall:content", "offwall:shown", "offwall:dismissed", "offwall:none"}));
}

TEST_F(OfferWallTest, ALostConnectionIsAFailureNotABalance)
{
    // The wall shares this transport object, so a fault set after the wall was built still applies
    // to its next request.
    transport->SetFaults({0.0, true, false});
    int balances = 0;
    std::string failure;
    OfferWallEvents events;
    events.balance = [&](const std::string&, int64_t) { ++balances; };
    events.balanceFailed = [&](const std::string& e) { failure = e; };
    wall.SetEvents(events);
    wall.GetBalance();
    Frames(2);
    EXPECT_EQ(balances, 0);
    EXPECT_FALSE(failure.empty());
}

TEST_F(OfferWallTest, AReplyNestedTooDeepIsRefusedWithoutACrash)
{
    // Apart from its depth the reply is well formed and claims a balance of 7, so a zero count
    // below proves the refusal came from the nesting.
    std::string deepReply = R"({"result":1,"balance":7,"x":)" + std::string(100000, '[') + "1" + std::string(100000, ']') + "}";
    // The handler refers to deepReply instead of copying it, so the string must stay alive until
    // both requests are answered.
    auto deep = std::make_shared<InProcessTransport>([&](const std::string&, const std::string&) { return deepReply; });
    OfferWall deepWall{deep, [] { return std::string("uid-1"); }};
    int balances = 0;
    std::vector<std::string> failures;
    OfferWallEvents events;
    events.balance = [&](const std::string&, int64_t) { ++balances; };
    events.balanceFailed = [&](const std::string& e) { failures.push_back(e); };
    // Shares the counter with the balance event, so one check covers both kinds of wrong success.
    events.spent = [&](const std::string&, int64_t, int64_t) { ++balances; };
    events.spendFailed = [&](const std::string& e) { failures.push_back(e); };
    deepWall.SetEvents(events);
    deepWall.GetBalance();
    deepWall.Spend(5);
    Frames(3);
    EXPECT_EQ(balances, 0);
    EXPECT_EQ(failures, (std::vector<std::string>{"unreadable reply", "unreadable reply"}));
}

} // namespace
} // namespace platform::testing
