/*
 * Exercises the in-process and scripted transports and the file-backed account secret store
 * without real waiting or sockets. A test calls Invoke, which runs the handler at once, and the
 * completion is delivered by a later drain of the main loop. Frames drains that loop, while time
 * moves only through explicit clock advances, so a delay or time-out falls due exactly where a
 * test puts it. The loop and the clock are global state, so the fixture resets both around each
 * test. Completions write into recorders, which must outlive the work queued for them.
 */
#include "TransportRecorder.h"

#include "backend/Backend.h"
#include "engine/Clock.h"
#include "engine/MainLoop.h"
#include "engine/testing/TempDir.h"
#include "platform/AccountSecretStore.h"
#include "platform/InProcessTransport.h"
#include "platform/testing/ScriptedTransport.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <filesystem>
#include <stdexcept>
#include <vector>

namespace platform::testing {
namespace {

// Drives the engine clock by hand, so delays and time-outs are exact.
class CloudTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Work left over from an earlier test could call into a recorder that no longer exists, so
        // the queue is emptied before anything is posted.
        engine::main_loop().clear();
        engine::clock().set_manual(true);
    }
    void TearDown() override
    {
        // TearDown runs before the fixture's members are destroyed, so queued completions that
        // point at rec are dropped while rec still exists.
        engine::main_loop().clear();
        engine::clock().set_manual(false);
    }
    // Drains n times without moving the clock. A reply that waits for a time therefore stays held
    // however many frames run, until a test advances the clock itself.
    static void Frames(int n)
    {
        for (int i = 0; i < n; ++i)
            engine::main_loop().drain();
    }

    // Counts handler runs, not completions: the gap between served and rec.calls shows work that
    // is done but not yet reported.
    int served = 0;
    // The reply echoes the function name, so a test can tell which request a payload belongs to.
    InProcessTransport transport{[this](const std::string& function, const std::string& json) {
        ++served;
        return R"({"result":1,"method":"echo","function":")" + function + R"(","size":)" +
               std::to_string(json.size()) + "}";
    }};
    TransportRecorder rec;
};

TEST_F(CloudTransportTest, CompletionNeverRunsInsideInvokeNotEvenFromACompletion)
{
    TransportRecorder chained;
    // The outer completion starts a second request from inside the drain. Were its completion run
    // directly, chained.calls would already be 1 at the check inside the lambda.
    transport.Invoke("zaff_start_new", "{}", [&](const InvokeResult& result) {
        rec.Completion()(result);
        transport.Invoke("zaff_coupon", "{}", chained.Completion());
        EXPECT_EQ(chained.calls, 0);
    });
    // The handler has already run within Invoke; only the report is pending, so the request still
    // counts as in flight.
    EXPECT_EQ(served, 1);
    EXPECT_EQ(rec.calls, 0);
    EXPECT_EQ(transport.InFlight(), 1u);

    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    EXPECT_TRUE(rec.last.ok);
    EXPECT_EQ(nlohmann::json::parse(rec.last.payload)["function"], "zaff_start_new");
    EXPECT_EQ(chained.calls, 0);

    // The chained completion was posted during the first drain and waits for the second one. A
    // drain that also ran work added meanwhile would deliver both in one frame.
    Frames(1);
    EXPECT_EQ(chained.calls, 1);
    EXPECT_EQ(transport.InFlight(), 0u);
    // Further empty frames show that a completion is not delivered again.
    Frames(5);
    EXPECT_EQ(rec.calls, 1);
}

TEST_F(CloudTransportTest, InjectedDelayHoldsTheReplyOnTheEngineClock)
{
    // The three fault values are the delay in seconds, whether the request fails, and whether the
    // reply is lost. Here only the delay is set.
    transport.SetFaults({2.0, false, false});
    transport.Invoke("zaff_start_new", "{}", rec.Completion());
    Frames(3);
    // 1.9 s is short of the 2.0 s delay, so three more drains deliver nothing; the next step
    // brings the clock to 2.1 s and one drain is enough.
    engine::clock().advance(1.9);
    Frames(3);
    EXPECT_EQ(rec.calls, 0);
    engine::clock().advance(0.2);
    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    EXPECT_TRUE(rec.last.ok);
}

TEST_F(CloudTransportTest, InjectedFailureNeverReachesTheBackend)
{
    transport.SetFaults({0.0, true, false});
    transport.Invoke("zaff_start_new", "{}", rec.Completion());
    Frames(1);
    // The injected failure replaces the handler call, so the count stays 0 and the completion gets
    // a failure with no payload.
    EXPECT_EQ(served, 0);
    ASSERT_EQ(rec.calls, 1);
    EXPECT_FALSE(rec.last.ok);
    EXPECT_TRUE(rec.last.payload.empty());
}

TEST_F(CloudTransportTest, LostReplyCompletesAsFailureAtTheTimeOut)
{
    transport.SetTimeout(5.0);
    transport.SetFaults({0.0, false, true});
    transport.Invoke("zaff_start_new", "{}", rec.Completion());
    EXPECT_EQ(served, 1); // the backend did its work; only the reply is lost
    Frames(10);
    // 4.9 s lies inside the 5.0 s limit and 4.9 + 0.2 = 5.1 s lies past it. The ten frames before
    // cost no time, as draining does not move the clock.
    engine::clock().advance(4.9);
    Frames(2);
    EXPECT_EQ(rec.calls, 0);
    engine::clock().advance(0.2);
    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    EXPECT_FALSE(rec.last.ok);
    EXPECT_EQ(rec.last.error, "timed out");
    // A timed-out request must leave the in-flight count too, or it would stay pending for good.
    EXPECT_EQ(transport.InFlight(), 0u);
}

TEST_F(CloudTransportTest, ReplySlowerThanTheTimeOutCompletesOnceAsFailure)
{
    transport.SetTimeout(3.0);
    transport.SetFaults({10.0, false, false});
    transport.Invoke("zaff_start_new", "{}", rec.Completion());
    // Exactly 3.0 s is enough: the time-out is due when the limit is reached, not only once it is
    // passed.
    engine::clock().advance(3.0);
    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    EXPECT_FALSE(rec.last.ok);
    // At 13.0 s the reply delayed by 10 s would be due as well. The request has already completed,
    // so the late reply must not call the completion a second time.
    engine::clock().advance(10.0);
    Frames(3);
    EXPECT_EQ(rec.calls, 1);
}

TEST_F(CloudTransportTest, HandlerThatThrowsIsATransportFailure)
{
    // The exception must not escape from Invoke into the caller. It turns into a failed result,
    // delivered on the next frame like any other.
    InProcessTransport broken([](const std::string&, const std::string&) -> std::string {
        throw std::runtime_error("boom");
    });
    broken.Invoke("zaff_start_new", "{}", rec.Completion());
    EXPECT_EQ(rec.calls, 0);
    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    EXPECT_FALSE(rec.last.ok);
}

TEST_F(CloudTransportTest, AnAccountSecretHandedOverIsPresentedFromTheNextRequestOn)
{
    std::vector<std::string> presented;
    int next = 0;
    // SecretHandler is named explicitly to pick the handler form that also receives the presented
    // secret and answers with a Reply holding payload and new secret.
    InProcessTransport secretive(InProcessTransport::SecretHandler(
        [&](const std::string&, const std::string& json, const std::string& secret) {
            presented.push_back(secret);
            // Requests asking for it get a fresh secret, the others none.
            return InProcessTransport::Reply{R"({"result":1})", json == "issue" ? "s" + std::to_string(++next) : ""};
        }));
    engine::testing::TempDir data;
    const auto file = data.path() / AccountSecretStore::FILE_NAME;
    // Set before the first request, so that the secret handed over in its reply has a place to be
    // kept.
    secretive.KeepAccountSecretIn(file);

    secretive.Invoke("zaff_start_new", "issue", rec.Completion());
    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    // The transport keeps the new secret for itself and blanks it in the result that the
    // completion sees.
    EXPECT_TRUE(rec.last.accountSecret.empty());
    secretive.Invoke("zaff_start_new", "plain", rec.Completion());
    Frames(1);
    // A failed exchange hands nothing over and keeps the secret.
    secretive.SetFaults({0.0, true, false});
    // This asks for a new secret, but the injected failure stops it before the handler: next stays
    // at 1 and nothing is added to presented.
    secretive.Invoke("zaff_start_new", "issue", rec.Completion());
    Frames(1);
    secretive.SetFaults({});
    secretive.Invoke("zaff_start_new", "plain", rec.Completion());
    Frames(1);
    // Four requests leave three entries: the first had no secret yet, the second presents s1, the
    // failed one never arrived, and the last presents s1 again.
    EXPECT_EQ(presented, (std::vector<std::string>{"", "s1", "s1"}));
    // A separate store object reads the file afresh, so this checks what is on disk and not the
    // transport's memory.
    EXPECT_EQ(AccountSecretStore(file).Value(), "s1");

    // A new transport on the same data folder, as in the next run.
    InProcessTransport nextRun(InProcessTransport::SecretHandler(
        [&](const std::string&, const std::string&, const std::string& secret) {
            presented.push_back(secret);
            return InProcessTransport::Reply{R"({"result":1})", ""};
        }));
    nextRun.KeepAccountSecretIn(file);
    nextRun.Invoke("zaff_start_new", "plain", rec.Completion());
    Frames(1);
    EXPECT_EQ(presented.back(), "s1");
}

TEST(AccountSecretStoreTest, KeepsOneLineOfPrintableTextAndIgnoresAnythingElse)
{
    engine::testing::TempDir data;
    const auto file = data.path() / AccountSecretStore::FILE_NAME;
    // A missing file is no error; it reads as an empty secret.
    EXPECT_TRUE(AccountSecretStore(file).Value().empty());
    {
        AccountSecretStore store(file);
        EXPECT_TRUE(store.Replace("abc123"));
        // Both refused values leave the earlier one in place. A line break would split the
        // one-line file, and an empty text cannot be used to erase the secret.
        EXPECT_FALSE(store.Replace("two\nlines"));
        EXPECT_FALSE(store.Replace(""));
        EXPECT_EQ(store.Value(), "abc123");
    }
    EXPECT_EQ(AccountSecretStore(file).Value(), "abc123");
    // Owner only: it proves the account.
    const auto perms = std::filesystem::status(file).permissions();
    EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
              std::filesystem::perms::none);
    // The hex escape ends before the s, which is no hex digit, so the text holds one control
    // character. That single character makes the store ignore the whole line rather than keep its
    // printable part.
    ASSERT_TRUE(data.write(AccountSecretStore::FILE_NAME, std::string("bad\x01secret\n")));
    EXPECT_TRUE(AccountSecretStore(file).Value().empty());
}

TEST_F(CloudTransportTest, InProcessTransportServesTheRealBackend)
{
    // The handler captures the shared pointer by value, so the backend lives as long as the
    // transport that calls it.
    auto be = std::make_shared<backend::Backend>(backend::BackendOptions{});
    InProcessTransport real([be](const std::string& function, const std::string& json) { return be->Handle(function, json); });
    real.Invoke("zaff_start_new", R"({"method":"start_first","utc":5,"uid":"100000","did":"p"})", rec.Completion());
    Frames(1);
    ASSERT_EQ(rec.calls, 1);
    ASSERT_TRUE(rec.last.ok);
    EXPECT_EQ(nlohmann::json::parse(rec.last.payload)["regist"], true);
}

TEST_F(CloudTransportTest, ScriptedTransportAnswersInOrderAndTimesOutWhenTheScriptRunsOut)
{
    ScriptedTransport scripted;
    scripted.SetTimeout(1.0);
    // Two scripted answers meet three requests. They are used up in order: a reply, a failure, and
    // nothing for the third, which can end only by the 1.0 s time-out.
    scripted.QueueReply(R"({"result":1,"method":"add_dia"})");
    scripted.QueueFailure();
    TransportRecorder first, second, third;
    scripted.Invoke("zaff_start_new", R"({"method":"add_dia"})", first.Completion());
    scripted.Invoke("zaff_coupon", R"({"method":"coupon_use"})", second.Completion());
    scripted.Invoke("zaff_pvp_new", R"({"method":"pvp_enter"})", third.Completion());
    // Requests are recorded inside Invoke, before any frame has run, and keep their order and
    // exact text.
    ASSERT_EQ(scripted.Requests().size(), 3u);
    EXPECT_EQ(scripted.Requests()[1].function, "zaff_coupon");
    EXPECT_EQ(scripted.Requests()[2].json, R"({"method":"pvp_enter"})");

    Frames(1);
    EXPECT_TRUE(first.last.ok);
    EXPECT_EQ(first.last.payload, R"({"result":1,"method":"add_dia"})");
    EXPECT_EQ(second.calls, 1);
    EXPECT_FALSE(second.last.ok);
    EXPECT_EQ(third.calls, 0);
    engine::clock().advance(1.0);
    Frames(1);
    EXPECT_EQ(third.calls, 1);
    EXPECT_FALSE(third.last.ok);
}

} // namespace
} // namespace platform::testing
