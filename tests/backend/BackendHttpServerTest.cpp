/*
 * Drives the HTTP server over real loopback sockets, from ordinary account requests to connections
 * that stall or keep sending. The fixture holds a backend, a server and an httplib client; Post
 * sends a raw body with a chosen token, while Invoke carries the account secret from one reply
 * into the next request. RawConnection speaks TCP directly for what an ordinary client would not
 * send. The slow-client tests build their own server, because they need few workers and a short
 * deadline.
 */
#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"

#include <arpa/inet.h>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <httplib.h>
#include <memory>
#include <netinet/in.h>
#include <nlohmann/json.hpp>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace backend::testing {
namespace {

using json = nlohmann::json;

class BackendHttpServerTest : public ::testing::Test {
protected:
    static constexpr const char* TOKEN = "test-token-4f1c";

    void SetUp() override
    {
        // The port was bound while the members were built, so Start comes after Bind. A failed
        // ASSERT here keeps the test body from running.
        ASSERT_GT(port, 0);
        ASSERT_TRUE(server.Start());
        client.set_tcp_nodelay(true);
        client.set_read_timeout(5, 0);
    }

    httplib::Result Post(const std::string& function, const std::string& body, const std::string& token = TOKEN)
    {
        httplib::Headers headers;
        // An empty token sends no Authorization header at all, which is a different case from a
        // wrong token.
        if (!token.empty())
            headers.emplace("Authorization", "Bearer " + token);
        return client.Post(("/functions/" + function + "/invoke").c_str(), headers, body, "application/json");
    }

    // Presents and keeps the account secret as the game's transport does.
    json Invoke(const json& request)
    {
        httplib::Headers headers = {{"Authorization", std::string("Bearer ") + TOKEN}};
        if (!secret.empty())
            headers.emplace(BackendHttpServer::SECRET_HEADER, secret);
        const auto res = client.Post("/functions/zaff_start_new/invoke", headers, request.dump(), "application/json");
        // EXPECT with an early return stands in for ASSERT, which cannot be used in a function
        // that returns a value.
        EXPECT_TRUE(res);
        if (!res)
            return json();
        EXPECT_EQ(res->status, 200);
        if (res->has_header(BackendHttpServer::SECRET_HEADER))
            secret = res->get_header_value(BackendHttpServer::SECRET_HEADER);
        return json::parse(res->body);
    }

    std::string secret;

    // The order of these members matters: the server refers to the backend, Bind needs the server,
    // and the client needs the bound port. Destruction runs the other way, so the backend outlives
    // the server.
    Backend backend{{":memory:", [] { return int64_t{1'700'000'000}; }}};
    BackendHttpServer server{backend, TOKEN};
    // Port 0 lets the system pick a free port, so test runs side by side do not collide.
    int port = server.Bind(0);
    httplib::Client client{BackendHttpServer::HOST, port};
};

TEST_F(BackendHttpServerTest, AccountAndDiaRequestsOverHttp)
{
    const json first = Invoke({{"method", "start_first"}, {"utc", 1'700'000'010}, {"uid", "100000"},
                               {"platform", "android"}, {"did", "phone-1"}, {"platform_id", nullptr},
                               {"major_ver", 1}, {"minor_ver", 2}, {"nation", "KR"}});
    ASSERT_EQ(first["result"], 1);
    ASSERT_EQ(first["regist"], true);
    // The client's 1'700'000'010 minus the backend's fixed 1'700'000'000.
    EXPECT_EQ(first["diff_utc"], 10);
    const std::string uid = first["uid"];

    const json mismatch = Invoke({{"method", "start"}, {"uid", uid}, {"did", "phone-2"}, {"pre_check", 1}});
    EXPECT_EQ(mismatch["method"], "not_matching_did");

    EXPECT_EQ(Invoke({{"method", "change_name"}, {"uid", uid}, {"nickname", "q"}})["result"], 103);

    // The new account holds 100 dia, so a price of 500 is answered as too few dia.
    json spend = {{"method", "unlock_magic_slot"}, {"uid", uid}, {"did", "phone-1"}, {"pre_check", 1},
                  {"use_dia", 500}, {"add_dia", 0}, {"dia", 100}, {"dum_dia", 0}, {"dia_trace", "d0"}};
    const json poor = Invoke(spend);
    EXPECT_EQ(poor["result"], 777);
    EXPECT_FALSE(poor.contains("unlock_magic_slot"));
    // Subtracting -400 would raise the balance to 500, so a negative price has to be refused as a
    // price and not merely compared with the balance.
    spend["use_dia"] = -400;
    EXPECT_EQ(Invoke(spend)["error_code"], "wrong_price");
}

TEST_F(BackendHttpServerTest, RefusesMissingOrWrongTokenUnknownFunctionsAndOversizeBodies)
{
    const std::string body = R"({"method":"start_first","utc":1,"uid":"100000","did":"x"})";
    // No token, a wrong one, and the right one with a character added, which a comparison of the
    // prefix alone would accept.
    for (const std::string& token : {std::string(), std::string("wrong"), std::string(TOKEN) + "x"}) {
        const auto res = Post("zaff_start_new", body, token);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401) << token;
        EXPECT_EQ(res->body.find("regist"), std::string::npos);
    }
    const auto unknown = Post("zaff_other", body);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    // The body is blanks only, ten bytes over the limit. Had it been parsed, it would have come
    // back as a 200 with an error, so the 413 shows that size decided first.
    const auto big = Post("zaff_start_new", std::string(Backend::MAX_REQUEST_BYTES + 10, ' '));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);

    // A function error is still a 200 with the JSON error form.
    const auto bad = Post("zaff_start_new", "{oops");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 200);
    EXPECT_EQ(json::parse(bad->body)["error_code"], "bad_request");
}

// A client that speaks raw bytes, as an attacker would.
class RawConnection {
public:
    explicit RawConnection(int port)
    {
        m_fd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_port = htons(static_cast<uint16_t>(port));
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        m_connected = ::connect(m_fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        // The 5 s timeouts keep a blocked send or read from hanging the whole test run.
        timeval tv{5, 0};
        ::setsockopt(m_fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        ::setsockopt(m_fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
    }
    ~RawConnection() { ::close(m_fd); }
    // The object owns its descriptor, and a copy would close it a second time.
    RawConnection(const RawConnection&) = delete;
    RawConnection& operator=(const RawConnection&) = delete;

    bool Connected() const { return m_connected; }
    // True only when all bytes were taken; a partial send counts as a failure. MSG_NOSIGNAL makes
    // a write to a closed connection return an error instead of raising SIGPIPE, which would end
    // the test process.
    bool Send(const std::string& bytes)
    {
        return ::send(m_fd, bytes.data(), bytes.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(bytes.size());
    }
    // Everything until the server closes the connection (or 5 s pass).
    std::string ReadToClose()
    {
        std::string got;
        char buffer[4096];
        for (;;) {
            const ssize_t n = ::recv(m_fd, buffer, sizeof buffer, 0);
            // Zero means the server closed the connection, a negative value an error or the
            // timeout. Either way the bytes received so far are returned.
            if (n <= 0)
                return got;
            got.append(buffer, static_cast<size_t>(n));
        }
    }

private:
    int m_fd = -1;
    bool m_connected = false;
};

// The server runs inside the test process, so its buffers are part of this figure. The second
// number in statm is the resident page count, which the page size turns into bytes.
size_t ResidentBytes()
{
    std::ifstream statm("/proc/self/statm");
    size_t pages = 0;
    size_t resident = 0;
    statm >> pages >> resident;
    return resident * static_cast<size_t>(::sysconf(_SC_PAGESIZE));
}

// The blank line that ends the head is left out, so a test can still add an Authorization header
// before it.
const std::string CHUNKED_HEAD = "POST /functions/zaff_start_new/invoke HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                                 "Transfer-Encoding: chunked\r\nContent-Type: application/json\r\n";

// Pushes up to `total` bytes of chunks; the bytes the server took.
size_t PushChunks(RawConnection& conn, size_t total)
{
    const size_t chunk = 64 * 1024;
    char size[32];
    // 65536 is 10000 in hex, so a piece is 7 bytes of size line, 65536 blanks and 2 closing bytes,
    // 65545 in all.
    std::snprintf(size, sizeof size, "%zx\r\n", chunk);
    const std::string piece = std::string(size) + std::string(chunk, ' ') + "\r\n";
    size_t sent = 0;
    // A failed or partial send ends the loop and is not counted. The closing zero-size chunk is
    // not sent, so the server cannot wait for the end of the body before it answers.
    while (sent < total && conn.Send(piece))
        sent += piece.size();
    return sent;
}

TEST_F(BackendHttpServerTest, ChunkedBodiesAreCutOffWithoutGrowingMemory)
{
    constexpr size_t PUSHED = 64u << 20;
    const size_t before = ResidentBytes();
    {
        // No token: refused before the body is read.
        RawConnection conn(port);
        ASSERT_TRUE(conn.Connected());
        ASSERT_TRUE(conn.Send(CHUNKED_HEAD + "\r\n"));
        const size_t taken = PushChunks(conn, PUSHED);
        // Socket buffers can still take some chunks after the refusal, so the bound is 16 of the
        // 64 MiB and not zero.
        EXPECT_LT(taken, PUSHED / 4);
        EXPECT_NE(conn.ReadToClose().find(" 401 "), std::string::npos);
    }
    {
        // With the token: the cap holds for chunked bodies as for sized ones.
        RawConnection conn(port);
        ASSERT_TRUE(conn.Send(CHUNKED_HEAD + "Authorization: Bearer " + TOKEN + "\r\n\r\n"));
        const size_t taken = PushChunks(conn, PUSHED);
        EXPECT_LT(taken, PUSHED / 4);
        EXPECT_NE(conn.ReadToClose().find(" 413 "), std::string::npos);
    }
    // Holding either body whole would add up to 64 MiB; the 16 MiB allowed here leaves room for
    // ordinary growth.
    EXPECT_LT(ResidentBytes(), before + (16u << 20));
    // The server still serves.
    EXPECT_EQ(Invoke({{"method", "start_first"}, {"utc", 1}, {"uid", "100000"}, {"did", "d"}})["result"], 1);
}

TEST(BackendHttpServerSlowClientTest, TricklingClientsAreCutOffAndOthersAreServed)
{
    ConnectionLimits limits = BackendHttpServer::DefaultLimits();
    limits.workers = 4;
    // At a byte every 50 ms a trickler gets about six bytes out in 300 ms, while the 56 bytes of
    // its head alone would need 2.8 s.
    limits.requestDeadline = std::chrono::milliseconds(300);
    Backend backend({":memory:", [] { return int64_t{1'700'000'000}; }});
    BackendHttpServer server(backend, "t", limits);
    const int port = server.Bind(0);
    ASSERT_GT(port, 0);
    ASSERT_TRUE(server.Start());

    // Three times as many tricklers as workers, each sending a header byte
    // every 50 ms for as long as the server listens.
    std::vector<std::unique_ptr<RawConnection>> slow;
    for (int i = 0; i < 12; ++i)
        slow.push_back(std::make_unique<RawConnection>(port));
    std::atomic<bool> stop{false};
    // Nothing between here and the join may return early, since destroying a std::thread that was
    // not joined ends the program. The request loop below therefore counts answers instead of
    // asserting each one.
    std::thread trickle([&] {
        const std::string head = "POST /functions/zaff_start_new/invoke HTTP/1.1\r\nX-Slow: ";
        for (size_t i = 0; !stop; ++i) {
            // Once the head is out, every further byte lengthens the X-Slow value, so the header
            // does not end. Failed sends on connections already cut are ignored.
            for (auto& conn : slow)
                conn->Send(i < head.size() ? std::string(1, head[i]) : std::string("a"));
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
    });

    httplib::Client client(BackendHttpServer::HOST, port);
    client.set_read_timeout(5, 0);
    const httplib::Headers headers = {{"Authorization", "Bearer t"}};
    const std::string body = R"({"method":"start_first","utc":1,"uid":"100000","did":"d"})";
    int answered = 0;
    // The client does not keep connections alive by default, so each request opens a new one and
    // has to win a worker from the tricklers.
    for (int i = 0; i < 8; ++i) {
        const auto res = client.Post("/functions/zaff_start_new/invoke", headers, body, "application/json");
        answered += res && res->status == 200 ? 1 : 0;
    }
    // The thread has to finish before the connections are read below and before the vector is
    // destroyed.
    stop = true;
    trickle.join();
    EXPECT_EQ(answered, 8);
    // The tricklers were let go.
    for (auto& conn : slow)
        EXPECT_EQ(conn->ReadToClose().find("regist"), std::string::npos);
    server.Stop();
}

TEST(BackendHttpServerSlowClientTest, SilentConnectionsMakeWayForRealRequestsAndAreCutAtTheDeadline)
{
    ConnectionLimits limits = BackendHttpServer::DefaultLimits();
    limits.workers = 8;
    // If each silent connection held a worker to its deadline, 40 of them on 8 workers would take
    // five rounds of 1.5 s. That is 7.5 s, longer than the client's 5 s read timeout.
    limits.requestDeadline = std::chrono::milliseconds(1500);
    Backend backend({":memory:", [] { return int64_t{1'700'000'000}; }});
    BackendHttpServer server(backend, "t", limits);
    const int port = server.Bind(0);
    ASSERT_GT(port, 0);
    ASSERT_TRUE(server.Start());

    // Many more silent connections than workers, no token, no byte sent.
    std::vector<std::unique_ptr<RawConnection>> silent;
    for (int i = 0; i < 40; ++i)
        silent.push_back(std::make_unique<RawConnection>(port));
    // Gives the server time to take up the silent connections before the first real request
    // arrives.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    httplib::Client client(BackendHttpServer::HOST, port);
    client.set_read_timeout(5, 0);
    const httplib::Headers headers = {{"Authorization", "Bearer t"}};
    const std::string body = R"({"method":"start_first","utc":1,"uid":"100000","did":"d"})";
    const auto began = std::chrono::steady_clock::now();
    int answered = 0;
    for (int i = 0; i < 8; ++i) {
        const auto res = client.Post("/functions/zaff_start_new/invoke", headers, body, "application/json");
        answered += res && res->status == 200 ? 1 : 0;
    }
    EXPECT_EQ(answered, 8);
    // Well before the silent ones' own deadline ran out.
    EXPECT_LT(std::chrono::steady_clock::now() - began, limits.requestDeadline);

    // Each silent connection is closed without an answer by its deadline.
    for (auto& conn : silent)
        EXPECT_EQ(conn->ReadToClose(), "");
    // ReadToClose also returns on its own 5 s timeout, so the elapsed time is what shows that the
    // server did the closing: 1.5 s plus 2 s stays below 5 s.
    EXPECT_LT(std::chrono::steady_clock::now() - began, limits.requestDeadline + std::chrono::seconds(2));
    server.Stop();
}

TEST_F(BackendHttpServerTest, AKeepAliveConnectionServesManyRequests)
{
    // One connection, reused: more requests than the library's default cap
    // of five per connection.
    std::atomic<int> accepted{0};
    client.set_keep_alive(true);
    // The callback runs for each socket the client opens, so it counts connections and not
    // requests. It replaces the library's own callback and so applies the defaults itself. It has
    // to be set before the first request opens a socket.
    client.set_socket_options([&](socket_t sock) {
        httplib::default_socket_options(sock);
        ++accepted;
    });
    for (int i = 0; i < 50; ++i)
        ASSERT_EQ(Invoke({{"method", "start_first"}, {"utc", 1}, {"uid", "100000"}, {"did", "d"}})["result"], 1);
    EXPECT_EQ(accepted, 1);
}

TEST(BackendHttpServerSetupTest, RefusesAnEmptyToken)
{
    // No request is served here, so the clock can stay empty. The constructor itself refuses the
    // token, before a port could be bound.
    Backend backend({":memory:", {}});
    EXPECT_THROW(BackendHttpServer(backend, ""), std::invalid_argument);
}

} // namespace
} // namespace backend::testing
