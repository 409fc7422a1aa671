// The transport chosen at start: in-process on the data folder, or HTTP to a
// zubackend on this machine with its token.
#include "LambdaFixture.h"

#include <arpa/inet.h>
#include <chrono>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <cstdlib>
#include <thread>

#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"
#include "engine/testing/TempDir.h"
#include "server/ZUBackendConnection.h"

namespace server_testing {
namespace {

class BackendConnection : public LambdaFixture {
protected:
    // Sends "start_first" from a new player and waits in real time (HTTP
    // replies come from another thread) for its notification.
    engine::Value StartFirstOver(std::shared_ptr<platform::CloudTransport> t)
    {
        ZULambdaAPI::SetTransport(std::move(t));
        NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Loader");
        User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
        Api().CallStartFirst();
        EXPECT_TRUE(H().run_until(
            [&] {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
                return !rec.got.empty();
            },
            3000));
        return rec.got.empty() ? engine::Value() : rec.got.back();
    }
};

TEST_F(BackendConnection, HttpWithTokenFromTheEnvironment)
{
    backend::Backend server({});
    backend::BackendHttpServer http(server, "secret-token");
    ASSERT_GT(http.Bind(0), 0);
    ASSERT_TRUE(http.Start());
    ::setenv(ZUBackendConnection::TOKEN_ENV, "secret-token", 1);
    ZUBackendOptions options;
    options.backendUrl = "http://127.0.0.1:" + std::to_string(http.Port());
    const engine::Value note = StartFirstOver(ZUBackendConnection::MakeTransport(options));
    ::unsetenv(ZUBackendConnection::TOKEN_ENV);
    EXPECT_EQ(note, engine::Value(engine::ValueMap{{"req", "2"}}));
    EXPECT_NE(User().GetUserId(), ZULocalUser::DEFAULT_USER_ID);
    EXPECT_FALSE(H().log_contains("secret-token"));
    // The client's keep-alive connection closes first, so the server stops at once.
    ZULambdaAPI::SetTransport(nullptr);
    http.Stop();
}

TEST_F(BackendConnection, HttpWithAWrongTokenFailsTheStart)
{
    backend::Backend server({});
    backend::BackendHttpServer http(server, "secret-token");
    ASSERT_GT(http.Bind(0), 0);
    ASSERT_TRUE(http.Start());
    ZUBackendOptions options;
    options.backendUrl = "http://127.0.0.1:" + std::to_string(http.Port());
    options.token = "guess";
    const engine::Value note = StartFirstOver(ZUBackendConnection::MakeTransport(options));
    // A network problem (the network notice), and the log says which.
    EXPECT_EQ(note["errorCode"].as_text(), "1");
    EXPECT_TRUE(H().log_contains("refused the token (HTTP 401)"));
    EXPECT_TRUE(H().log_contains("ZU_BACKEND_TOKEN"));
    EXPECT_FALSE(H().log_contains("guess"));
    EXPECT_EQ(User().GetUserId(), ZULocalUser::DEFAULT_USER_ID);
    // The client's keep-alive connection closes first, so the server stops at once.
    ZULambdaAPI::SetTransport(nullptr);
    http.Stop();
}

TEST_F(BackendConnection, AddressOffThisMachineIsRefused)
{
    ZUBackendOptions options;
    options.backendUrl = "http://192.0.2.1:8080";
    options.token = "t";
    const engine::Value note = StartFirstOver(ZUBackendConnection::MakeTransport(options));
    EXPECT_EQ(note["errorCode"].as_text(), "1");
    EXPECT_TRUE(H().log_contains("not http://127.0.0.1:PORT"));
}

TEST_F(BackendConnection, ABackendThatIsNotRunningIsANetworkFailureNamedInTheLog)
{
    // A port that was free a moment ago and has no listener now.
    int port = 0;
    {
        const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
        ASSERT_GE(fd, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t len = sizeof addr;
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
        ASSERT_EQ(::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len), 0);
        port = ntohs(addr.sin_port);
        ::close(fd);
    }
    ZUBackendOptions options;
    options.backendUrl = "http://127.0.0.1:" + std::to_string(port);
    options.token = "t";
    const engine::Value note = StartFirstOver(ZUBackendConnection::MakeTransport(options));
    EXPECT_EQ(note["errorCode"].as_text(), "1");
    EXPECT_TRUE(H().log_contains("could not be reached"));
    EXPECT_TRUE(H().log_contains(std::to_string(port)));
}

TEST_F(BackendConnection, InProcessAccountsLiveInTheDataFolder)
{
    engine::testing::TempDir dir;
    ZUBackendOptions options;
    options.dataFolder = dir.path();
    StartFirstOver(ZUBackendConnection::MakeTransport(options));
    const std::string uid = User().GetUserId();
    ASSERT_NE(uid, ZULocalUser::DEFAULT_USER_ID);
    EXPECT_TRUE(std::filesystem::exists(dir.path() / ZUBackendConnection::DATABASE_FILE));

    // Another run of the game finds the account: it is not registered again.
    ZULambdaAPI::SetTransport(ZUBackendConnection::MakeTransport(options));
    NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Again");
    User().SetName("kept");
    Api().CallStartFirst();
    Settle();
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_FALSE(rec.got[0].has("errorCode"));
    EXPECT_EQ(User().GetUserId(), uid);
    EXPECT_EQ(User().GetUserName(), "kept");
}

TEST_F(BackendConnection, DefaultIsInProcess)
{
    ZULambdaAPI::SetTransport(nullptr);
    NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Loader");
    Api().CallStartFirst();
    Settle();
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_FALSE(rec.got[0].has("errorCode"));
    EXPECT_NE(User().GetUserId(), ZULocalUser::DEFAULT_USER_ID);
}

} // namespace
} // namespace server_testing
