/*
 * Gives backend tests a fresh Backend and the helpers to register players and send requests.
 * StartFirst and DiaRequest build the JSON; Start and Call pass it to ClientDevices, which
 * presents the secret kept for the request's device and stores a new one from the reply.
 */
#pragma once
// A backend on a private in-memory database with a clock the test moves.
#include "backend/Backend.h"
#include "ClientDevices.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <string>

namespace backend::testing {

class BackendFixture : public ::testing::Test {
protected:
    using json = nlohmann::json;
    static constexpr const char* DEFAULT_ID = "100000";
    static constexpr const char* PHONE = "device-a";

    int64_t now = 1'700'000'000;
    // The callback captures this and reads now when it is called, so a test that changes now moves
    // the backend's time at once.
    Backend backend{{":memory:", [this] { return now; }}};

    ClientDevices devices;

    json Call(const std::string& function, const json& request) { return devices.Call(backend, function, request); }
    json Start(const json& request) { return Call("zaff_start_new", request); }

    static json StartFirst(const std::string& uid, const std::string& did, int64_t utc, int major = 1, int minor = 0)
    {
        return {{"method", "start_first"}, {"utc", utc},          {"uid", uid},         {"platform", "android"},
                {"did", did},              {"platform_id", nullptr}, {"major_ver", major}, {"minor_ver", minor},
                {"nation", "KR"}};
    }

    // Registers a new player on PHONE and returns its uid.
    std::string Register(const std::string& did = PHONE)
    {
        // EXPECT is used because ASSERT cannot leave a function that returns a value. A reply
        // without a uid yields an empty string.
        const json reply = Start(StartFirst(DEFAULT_ID, did, now));
        EXPECT_EQ(reply["result"], 1);
        return reply.value("uid", "");
    }

    // The dia field is sent as 100 whatever balance the server holds.
    static json DiaRequest(const std::string& method, const std::string& uid, int64_t use, int64_t add,
                           int64_t dum = 0, const std::string& trace = "d0", const std::string& did = PHONE)
    {
        return {{"method", method}, {"uid", uid}, {"did", did}, {"pre_check", 1}, {"use_dia", use},
                {"add_dia", add},   {"dia", 100}, {"dum_dia", dum}, {"dia_trace", trace}};
    }
};

} // namespace backend::testing
