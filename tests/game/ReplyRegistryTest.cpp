// Replies are dispatched through the App's reply table: a subsystem outside
// server/ registers the handler of its own reply method and the client calls
// it; a method nobody registered still takes the "not in the table" path.
#include <stdexcept>
#include <string>
#include <vector>

#include "server/LambdaFixture.h"
#include "server/ZUReplyRegistry.h"
#include "shell/GameRegistry.h"

namespace {

using server_testing::LambdaFixture;
using Json = engine::json::Json;

// What the registered handler observed, kept outside it so the test can check it afterwards.
struct Seen {
    std::vector<Json> replies;
    // Starts false, so it becomes true only if the handler ran and found the client no longer
    // waiting.
    bool clientFreeInside = false;
};

// What a later subsystem's Register... function does for its reply.
void RegisterSellMinion(GameRegistry& registry, Seen& seen)
{
    // The handler holds a reference to seen, so seen must outlive any reply that can still reach
    // this table.
    registry.Replies().Add("sell_minion", [&seen](ZULambdaAPI& api, const Json& dict) {
        seen.replies.push_back(dict);
        seen.clientFreeInside = !api.IsWaitingResponse();
    });
}

class ReplyRegistry : public LambdaFixture {
protected:
    // Puts the method name in a minimal request and returns whether the client accepted the call.
    // The same function constant serves for every method, since the handler is chosen by the
    // method name.
    bool Send(const std::string& method)
    {
        Json req = Json::object();
        req["method"] = method;
        return Api().CallLambda(ZULambdaAPI::AWS_FUNC_START, req.dump());
    }
};

TEST_F(ReplyRegistry, AHandlerRegisteredOutsideTheServerIsCalledWithTheReply)
{
    Seen seen;
    GameRegistry registry(H().app());
    RegisterSellMinion(registry, seen);
    auto& errors = Receiver(ZU_REQUEST::ERROR, "Errors");

    // Queued before the request goes out, so the transport has an answer ready when the client
    // sends.
    transport->QueueReply(R"({"result": 1, "method": "sell_minion", "gold": "1200"})");
    ASSERT_TRUE(Send("sell_minion"));
    Settle();

    ASSERT_EQ(seen.replies.size(), 1u);
    EXPECT_EQ(engine::json::get_text(seen.replies[0], "gold"), "1200");
    EXPECT_TRUE(seen.clientFreeInside) << "the busy flag is released before the handler runs";
    // A handled reply must not reach the error receiver or open the common popup as well.
    EXPECT_TRUE(errors.got.empty());
    EXPECT_FALSE(Shown(POPUP::COMMON));
}

TEST_F(ReplyRegistry, AMethodNobodyRegisteredTakesTheErrorPath)
{
    Seen seen;
    GameRegistry registry(H().app());
    // The table does hold a handler, but for another method, so this shows that lookup is by exact
    // name and not merely that an empty table fails.
    RegisterSellMinion(registry, seen);
    auto& errors = Receiver(ZU_REQUEST::ERROR, "Errors");

    transport->QueueReply(R"({"result": 1, "method": "rev_minion"})");
    ASSERT_TRUE(Send("rev_minion"));
    Settle();

    EXPECT_TRUE(seen.replies.empty());
    ASSERT_EQ(errors.got.size(), 1u);
    EXPECT_EQ(ShownMessage(POPUP::COMMON), 47);
    // The error path has to release the client too, or later requests would be held up.
    EXPECT_FALSE(Api().IsWaitingResponse());
}

TEST_F(ReplyRegistry, TwoOwnersOfOneMethodIsAWiringFault)
{
    Seen seen;
    GameRegistry registry(H().app());
    RegisterSellMinion(registry, seen);
    // A second registration under a taken name throws instead of replacing the first handler
    // without a word.
    EXPECT_THROW(RegisterSellMinion(registry, seen), std::invalid_argument);
    EXPECT_THROW(registry.Replies().Add("start_rebirth", [](ZULambdaAPI&, const Json&) {}), std::invalid_argument)
        << "the client's own replies are taken";
    // An empty name and a null handler are refused at registration, before any reply could run
    // into them.
    EXPECT_THROW(registry.Replies().Add("", [](ZULambdaAPI&, const Json&) {}), std::invalid_argument);
    EXPECT_THROW(registry.Replies().Add("buy_slot", nullptr), std::invalid_argument);
}

TEST_F(ReplyRegistry, EachAppHasItsOwnTable)
{
    Seen seen;
    {
        // The registry object ends with this block but its entry stays: the table belongs to the
        // App, not to the GameRegistry that filled it.
        GameRegistry registry(H().app());
        RegisterSellMinion(registry, seen);
    }
    EXPECT_TRUE(ZUReplyRegistry::Current().Has("sell_minion"));
    // Starts a new App. The added handler is gone while the built-in "start_rebirth" is present
    // again.
    Launch({});
    EXPECT_FALSE(ZUReplyRegistry::Current().Has("sell_minion")) << "a new App starts from the client's own table";
    EXPECT_TRUE(ZUReplyRegistry::Current().Has("start_rebirth"));
}

} // namespace
