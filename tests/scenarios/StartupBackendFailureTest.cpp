// A zubackend that cannot be used stops the start with the network notice,
// never the unknown-error one, and the log says what was wrong.
#include "StartupFixture.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "backend/BackendHttpServer.h"
#include "shell/startup/LogPopupStartError.h"

namespace scenarios {
namespace {

// A loopback port with no listener.
int ClosedPort()
{
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

class StartupBackendFailure : public StartupFixture {
protected:
    void StartWith(const std::string& url, const std::string& token)
    {
        ZUBackendOptions options;
        options.backendUrl = url;
        options.token = token;
        Launch(ZUBackendConnection::MakeTransport(options));
        WalkThroughIntro();
        // The HTTP answer comes in real time: frames are paced so that it can
        // arrive long before the start's own time-out (15 game seconds).
        const auto stopped = [this] { return H().active(NET_ERROR) || H().active(UNKNOWN_ERROR); };
        for (int frame = 0; frame < 600 && !stopped(); ++frame) {
            H().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ASSERT_TRUE(stopped()) << H().dump_tree();
        EXPECT_TRUE(H().active(NET_ERROR));
        EXPECT_FALSE(H().active(UNKNOWN_ERROR));
        auto* notice = H().get<LogPopupStartError>(NET_ERROR);
        ASSERT_TRUE(notice);
        EXPECT_FALSE(notice->_desc->text().empty()) << "the notice says what to do";
    }
    void TearDown() override
    {
        ZULambdaAPI::SetTransport(nullptr);
        StartupFixture::TearDown();
    }
};

TEST_F(StartupBackendFailure, NoBackendListening)
{
    const int port = ClosedPort();
    StartWith("http://127.0.0.1:" + std::to_string(port), "t");
    EXPECT_TRUE(H().log_contains("could not be reached"));
}

TEST_F(StartupBackendFailure, WrongToken)
{
    backend::Backend server({});
    backend::BackendHttpServer http(server, "the-right-one");
    ASSERT_GT(http.Bind(0), 0);
    ASSERT_TRUE(http.Start());
    StartWith("http://127.0.0.1:" + std::to_string(http.Port()), "a-guess");
    EXPECT_TRUE(H().log_contains("refused the token (HTTP 401)"));
    ZULambdaAPI::SetTransport(nullptr);
    http.Stop();
}

TEST_F(StartupBackendFailure, AddressOffThisMachine)
{
    StartWith("http://192.0.2.1:8080", "t");
    EXPECT_TRUE(H().log_contains("not http://127.0.0.1:PORT"));
}

} // namespace
} // namespace scenarios
