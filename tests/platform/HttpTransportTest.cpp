/*
 * Runs the HTTP transport against a real server on the loopback address, with real sockets and
 * real time. Invoke hands the exchange to a worker thread, and the completion comes back through
 * the main loop, so each test must pump that loop until its recorder is called. Refused addresses,
 * a wrong token, a stopped server and a slow one must all end as a failed result and not as a
 * missing call. The fixture binds its server while it is built and starts it in SetUp, before any
 * request is sent.
 */
#include "TransportRecorder.h"

#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "engine/MainLoop.h"
#include "engine/testing/TempDir.h"
#include "platform/AccountSecretStore.h"
#include "platform/HttpTransport.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace platform::testing {
namespace {

constexpr const char* TOKEN = "launch-token-9b2e";
constexpr const char* START_FIRST = R"({"method":"start_first","utc":5,"uid":"100000","did":"p"})";

// Real time here: the exchange crosses a socket and a worker thread.
class HttpTransportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        engine::main_loop().clear();
        // A failed bind gives no usable port; stopping here keeps the tests from reporting it as a
        // transport failure.
        ASSERT_GT(port, 0);
        ASSERT_TRUE(server.Start());
    }
    void TearDown() override { engine::main_loop().clear(); }

    backend::Backend be{{":memory:", {}}};
    // The server holds on to the backend, so be is declared first: it is built earlier and
    // destroyed later.
    backend::BackendHttpServer server{be, TOKEN};
    // Port 0 lets the system choose a free port, so runs side by side do not collide. The
    // initializer binds during construction, which gives the port to the tests before the server
    // starts.
    int port = server.Bind(0);
    TransportRecorder rec;
};

TEST_F(HttpTransportTest, RequestReachesTheServerAndCompletesOnTheMainLoop)
{
    HttpTransport transport(port, TOKEN);
    transport.Invoke("zaff_start_new", START_FIRST, rec.Completion());
    // Even if the worker is already done, the completion cannot have run, because nothing has
    // drained the main loop since Invoke.
    EXPECT_EQ(rec.calls, 0);
    ASSERT_TRUE(PumpUntil([&] { return rec.calls > 0; }));
    ASSERT_TRUE(rec.last.ok) << rec.last.error;
    const auto reply = nlohmann::json::parse(rec.last.payload);
    EXPECT_EQ(reply["regist"], true);

    // The connection is kept: a second request on the same transport.
    TransportRecorder again;
    // The uid was registered with did p and this transport keeps no secret, so the did other is
    // turned down. The refusal arrives as an ordinary payload and not as a transport error.
    transport.Invoke("zaff_start_new",
                     nlohmann::json{{"method", "start"}, {"uid", reply["uid"]}, {"did", "other"}}.dump(),
                     again.Completion());
    ASSERT_TRUE(PumpUntil([&] { return again.calls > 0; }));
    EXPECT_EQ(nlohmann::json::parse(again.last.payload)["method"], "not_matching_did");
}

TEST_F(HttpTransportTest, TheAccountSecretTravelsInAHeaderAndIsKeptInTheDataFolder)
{
    engine::testing::TempDir data;
    const auto file = data.path() / AccountSecretStore::FILE_NAME;
    std::string uid;
    {
        // The block destroys this transport before the file is read, so the later one can get the
        // secret only from disk.
        HttpTransport transport(port, TOKEN);
        transport.KeepAccountSecretIn(file);
        transport.Invoke("zaff_start_new", START_FIRST, rec.Completion());
        ASSERT_TRUE(PumpUntil([&] { return rec.calls > 0; }));
        ASSERT_TRUE(rec.last.ok) << rec.last.error;
        // The completion never sees it; the reply text does not hold it.
        EXPECT_TRUE(rec.last.accountSecret.empty());
        uid = nlohmann::json::parse(rec.last.payload)["uid"];
    }
    const AccountSecretStore kept(file);
    ASSERT_EQ(kept.Value().size(), 64u);
    EXPECT_EQ(rec.last.payload.find(kept.Value()), std::string::npos);

    // A later run presents it: the account's requests are accepted.
    const std::string save = nlohmann::json{{"method", "start"}, {"uid", uid}, {"did", "p"}}.dump();
    // The next two transports send the same text with the same token. They differ only in
    // KeepAccountSecretIn, so the different answers can come only from the secret.
    HttpTransport later(port, TOKEN);
    later.KeepAccountSecretIn(file);
    TransportRecorder accepted;
    later.Invoke("zaff_start_new", save, accepted.Completion());
    ASSERT_TRUE(PumpUntil([&] { return accepted.calls > 0; }));
    EXPECT_EQ(nlohmann::json::parse(accepted.last.payload)["method"], "startstart");

    // Without it, the same request is the device mismatch.
    HttpTransport stranger(port, TOKEN);
    TransportRecorder refused;
    stranger.Invoke("zaff_start_new", save, refused.Completion());
    ASSERT_TRUE(PumpUntil([&] { return refused.calls > 0; }));
    EXPECT_EQ(nlohmann::json::parse(refused.last.payload)["method"], "not_matching_did");
}

TEST_F(HttpTransportTest, WrongTokenIsATransportFailure)
{
    HttpTransport transport(port, "not-the-token");
    transport.Invoke("zaff_start_new", START_FIRST, rec.Completion());
    ASSERT_TRUE(PumpUntil([&] { return rec.calls > 0; }));
    EXPECT_FALSE(rec.last.ok);
    // The server's 401 becomes a readable error text, while the completion still sees just a
    // failed result.
    EXPECT_NE(rec.last.error.find("refused the token (HTTP 401)"), std::string::npos) << rec.last.error;
    EXPECT_EQ(rec.last.error.find(TOKEN), std::string::npos) << "the token never goes to the log";
}

TEST_F(HttpTransportTest, OnlyTheLoopbackAddressIsAccepted)
{
    // Each address breaks one rule: another host, a name instead of the number, https, an empty
    // port, and a port above 65535.
    for (const char* url : {"http://10.0.0.1:8080", "http://localhost:8080", "https://127.0.0.1:8080",
                            "http://127.0.0.1:", "http://127.0.0.1:99999"}) {
        // A refused address still yields a transport object. The refusal shows up as a failed
        // completion, so callers need no separate check for a bad address.
        auto transport = HttpTransport::FromUrl(url, TOKEN);
        TransportRecorder r;
        transport->Invoke("zaff_start_new", START_FIRST, r.Completion());
        ASSERT_TRUE(PumpUntil([&] { return r.calls > 0; })) << url;
        EXPECT_FALSE(r.last.ok) << url;
    }
    auto good = HttpTransport::FromUrl("http://127.0.0.1:" + std::to_string(port), TOKEN);
    good->Invoke("zaff_start_new", START_FIRST, rec.Completion());
    ASSERT_TRUE(PumpUntil([&] { return rec.calls > 0; }));
    EXPECT_TRUE(rec.last.ok);
}

TEST_F(HttpTransportTest, StoppedServerIsATransportFailure)
{
    // The port was bound and served until now, so the request goes to a valid address where nobody
    // answers.
    server.Stop();
    HttpTransport transport(port, TOKEN);
    transport.Invoke("zaff_start_new", START_FIRST, rec.Completion());
    ASSERT_TRUE(PumpUntil([&] { return rec.calls > 0; }));
    EXPECT_FALSE(rec.last.ok);
}

TEST(HttpTransportTimeOutTest, SlowServerCompletesAsFailureAtTheTimeOut)
{
    engine::main_loop().clear();
    httplib::Server slow;
    // The handler sleeps 800 ms against a limit of 200 ms, which leaves a wide margin for a slow
    // test machine.
    slow.Post(R"(/functions/([a-z_]+)/invoke)", [](const httplib::Request&, httplib::Response& res) {
        std::this_thread::sleep_for(std::chrono::milliseconds(800));
        res.set_content("{}", "application/json");
    });
    const int port = slow.bind_to_any_port("127.0.0.1");
    // listen_after_bind blocks until the server is stopped, so it needs a thread of its own.
    std::thread serving([&] { slow.listen_after_bind(); });
    // PumpUntil serves here as a wait with a limit; a request sent before the server runs would
    // not test slowness.
    ASSERT_TRUE(PumpUntil([&] { return slow.is_running(); }));

    // Declared outside the block so that it outlives the transport whose completion writes into
    // it.
    TransportRecorder rec;
    {
        HttpTransport transport(port, TOKEN);
        transport.SetTimeout(0.2);
        transport.Invoke("zaff_start_new", START_FIRST, rec.Completion());
        ASSERT_TRUE(PumpUntil([&] { return rec.calls > 0; }));
        EXPECT_FALSE(rec.last.ok);
    }
    // The stop must come before the join, since the serving thread returns only once the server is
    // told to end. The count is checked last, after the transport and the server are both done.
    slow.stop();
    serving.join();
    EXPECT_EQ(rec.calls, 1);
}

} // namespace
} // namespace platform::testing
