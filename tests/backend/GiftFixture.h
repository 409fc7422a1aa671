/*
 * Gives gift and coupon tests a player's and an administrator's view of the same data. Two
 * objects, a Backend and a GiftAdmin, open one temporary database and read one clock, so a test
 * creates something through `admin` and then plays the client through Call or Start. Accounts come
 * from Register, and `devices` supplies their secrets on later requests. The files are removed
 * before and after a test, so it starts from an empty database.
 */
#pragma once
// A backend and its administrator on one temporary database file, as
// `zubackend` and `zubackend admin` share it, with a clock the test moves.
#include "backend/Backend.h"
#include "backend/GiftAdmin.h"
#include "ClientDevices.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <unistd.h>

namespace backend::testing {

class GiftFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;
    // Sent by a client that has no account yet; the uid to use afterwards is the one in the reply.
    static constexpr const char* DEFAULT_ID = "100000";
    static constexpr const char* PHONE = "device-a";

    // Both clocks read this member through `this`, so changing it takes effect at once in the
    // backend and the administrator.
    int64_t now = 1'700'000'000;
    std::filesystem::path path;
    std::unique_ptr<Backend> backend;
    std::unique_ptr<GiftAdmin> admin;

    // The process id and test name in the path keep tests from sharing a file, and leftovers of an
    // aborted run are deleted before anything opens it.
    GiftFixture()
        : path(std::filesystem::temp_directory_path() /
               ("zu-gift-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".sqlite"))
    {
        RemoveFiles();
        backend = std::make_unique<Backend>(BackendOptions{path.string(), [this] { return now; }});
        admin = std::make_unique<GiftAdmin>(path.string(), [this] { return now; });
    }
    ~GiftFixture() override
    {
        // Both connections must be closed before their files are deleted.
        admin.reset();
        backend.reset();
        RemoveFiles();
    }

    void RemoveFiles()
    {
        for (const char* suffix : {"", "-wal", "-shm"})
            std::filesystem::remove(path.string() + suffix);
    }

    // Each device keeps the secret its account was handed.
    ClientDevices devices;

    json Call(const std::string& function, const json& request) { return devices.Call(*backend, function, request); }
    json Start(const json& request) { return Call("zaff_start_new", request); }

    std::string Register(const std::string& did = PHONE)
    {
        const json reply = Start({{"method", "start_first"}, {"utc", now},          {"uid", DEFAULT_ID},
                                  {"platform", "android"}, {"did", did},         {"platform_id", nullptr},
                                  {"major_ver", 1},        {"minor_ver", 0},     {"nation", "KR"}});
        EXPECT_EQ(reply["result"], 1);
        return reply.value("uid", "");
    }
    // Logs in again with the existing uid, so the count is the server's own. `did` must be the
    // device the account was registered with.
    int64_t ServerDia(const std::string& uid, const std::string& did = PHONE)
    {
        return Start({{"method", "start_first"}, {"utc", now},      {"uid", uid},        {"platform", "android"},
                      {"did", did},              {"platform_id", nullptr}, {"major_ver", 1}, {"minor_ver", 0},
                      {"nation", "KR"}})["server_dia"];
    }
    // Here the amount is the grant, and the spending is fixed at 0. The backend fixture's function
    // of the same name takes the spending in that position.
    static json DiaRequest(const std::string& method, const std::string& uid, int64_t add,
                           const std::string& did = PHONE)
    {
        return {{"method", method}, {"uid", uid}, {"did", did}, {"pre_check", 1}, {"use_dia", 0},
                {"add_dia", add},   {"dia", 0},   {"dum_dia", 0}, {"dia_trace", "d0"}};
    }
};

} // namespace backend::testing
