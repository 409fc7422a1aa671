#include "TransferFixture.h"

#include "backend/Database.h"

#include <atomic>
#include <thread>
#include <vector>

namespace backend::testing {
namespace {

// "start" is first served on a reading connection of the database file;
// whatever it must write still reaches the file.
class ReadingRequestsTest : public TransferFixture {
protected:
    json StartWith(const std::string& uid, int major)
    {
        return Start({{"method", "start"}, {"uid", uid}, {"did", PHONE}, {"pre_check", 1}, {"major_ver", major}});
    }
    std::pair<int64_t, int64_t> Visit(const std::string& uid)
    {
        Database db(path.string());
        auto st = db.Prepare("SELECT major_ver, last_seen FROM accounts WHERE uid = ?1");
        st.Bind(1, uid);
        return st.Step() ? std::pair{st.Int(0), st.Int(1)} : std::pair<int64_t, int64_t>{-1, -1};
    }
};

TEST_F(ReadingRequestsTest, ChangesAStartBringsAreWrittenAndRepeatsWriteNothing)
{
    const std::string uid = Register();
    EXPECT_EQ(StartWith(uid, 1)["method"], "startstart");
    EXPECT_EQ(Visit(uid), (std::pair<int64_t, int64_t>{1, now}));
    EXPECT_EQ(StartWith(uid, 1)["method"], "startstart");
    EXPECT_EQ(StartWith(uid, 2)["method"], "startstart");
    EXPECT_EQ(Visit(uid), (std::pair<int64_t, int64_t>{2, now}));
    now += 1;
    EXPECT_EQ(StartWith(uid, 2)["method"], "startstart");
    EXPECT_EQ(Visit(uid), (std::pair<int64_t, int64_t>{2, now}));
}

TEST_F(ReadingRequestsTest, ReadersSeeWhatTheWriterAndTheAdminCommandCommitted)
{
    const std::string uid = Register();
    ASSERT_EQ(StartWith(uid, 1)["method"], "startstart");
    {
        // The admin command is a second process on the same file.
        Backend admin({path.string(), [this] { return now; }});
        admin.SetServerRepair(true);
    }
    EXPECT_EQ(StartWith(uid, 1)["server_repair"], true);
    backend->SetServerRepair(false);
    EXPECT_EQ(StartWith(uid, 1)["method"], "startstart");
    ASSERT_TRUE(backend->SetBanned(uid, true));
    EXPECT_EQ(StartWith(uid, 1)["error_code"], "block");
}

TEST_F(ReadingRequestsTest, StartsFromManyThreadsAtOnceAreAllServed)
{
    struct Player {
        std::string uid, device, secret;
    };
    std::vector<Player> players;
    for (int i = 0; i < 8; ++i) {
        const std::string device = "phone-" + std::to_string(i);
        const std::string uid = Register(device);
        players.push_back({uid, device, devices.SecretOf(device)});
    }
    std::atomic<int> served{0};
    std::vector<std::thread> threads;
    for (const Player& p : players) {
        threads.emplace_back([&, p] {
            for (int i = 0; i < 200; ++i) {
                // A new version now and then, so some starts must write.
                const json request = {{"method", "start"}, {"uid", p.uid}, {"did", p.device}, {"pre_check", 1},
                                      {"major_ver", 1 + i / 20}};
                const json reply = json::parse(backend->Serve("zaff_start_new", request.dump(), p.secret).json);
                served += reply.value("method", "") == "startstart" ? 1 : 0;
            }
        });
    }
    for (auto& t : threads)
        t.join();
    EXPECT_EQ(served, 8 * 200);
    for (const Player& p : players)
        EXPECT_EQ(Visit(p.uid).first, 10);
}

} // namespace
} // namespace backend::testing
