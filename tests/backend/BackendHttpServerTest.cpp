#include "backend/Backend.h"
#include "backend/BackendHttpServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

namespace backend::testing {
namespace {

using json = nlohmann::json;

class BackendHttpServerTest : public ::testing::Test {
protected:
    static constexpr const char* TOKEN = "test-token-4f1c";

    void SetUp() override
    {
        ASSERT_GT(port, 0);
        ASSERT_TRUE(server.Start());
        client.set_tcp_nodelay(true);
        client.set_read_timeout(5, 0);
    }

    httplib::Result Post(const std::string& function, const std::string& body, const std::string& token = TOKEN)
    {
        httplib::Headers headers;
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
        EXPECT_TRUE(res);
        if (!res)
            return json();
        EXPECT_EQ(res->status, 200);
        if (res->has_header(BackendHttpServer::SECRET_HEADER))
            secret = res->get_header_value(BackendHttpServer::SECRET_HEADER);
        return json::parse(res->body);
    }

    std::string secret;

    Backend backend{{":memory:", [] { return int64_t{1'700'000'000}; }}};
    BackendHttpServer server{backend, TOKEN};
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
    EXPECT_EQ(first["diff_utc"], 10);
    const std::string uid = first["uid"];

    const json mismatch = Invoke({{"method", "start"}, {"uid", uid}, {"did", "phone-2"}, {"pre_check", 1}});
    EXPECT_EQ(mismatch["method"], "not_matching_did");

    EXPECT_EQ(Invoke({{"method", "change_name"}, {"uid", uid}, {"nickname", "q"}})["result"], 103);

    json spend = {{"method", "unlock_magic_slot"}, {"uid", uid}, {"did", "phone-1"}, {"pre_check", 1},
                  {"use_dia", 500}, {"add_dia", 0}, {"dia", 100}, {"dum_dia", 0}, {"dia_trace", "d0"}};
    const json poor = Invoke(spend);
    EXPECT_EQ(poor["result"], 777);
    EXPECT_FALSE(poor.contains("unlock_magic_slot"));
    spend["use_dia"] = -400;
    EXPECT_EQ(Invoke(spend)["error_code"], "wrong_price");
}

TEST_F(BackendHttpServerTest, RefusesMissingOrWrongTokenUnknownFunctionsAndOversizeBodies)
{
    const std::string body = R"({"method":"start_first","utc":1,"uid":"100000","did":"x"})";
    for (const std::string& token : {std::string(), std::string("wrong"), std::string(TOKEN) + "x"}) {
        const auto res = Post("zaff_start_new", body, token);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, 401) << token;
        EXPECT_EQ(res->body.find("regist"), std::string::npos);
    }
    const auto unknown = Post("zaff_other", body);
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);

    const auto big = Post("zaff_start_new", std::string(Backend::MAX_REQUEST_BYTES + 10, ' '));
    ASSERT_TRUE(big);
    EXPECT_EQ(big->status, 413);

    // A function error is still a 200 with the JSON error form.
    const auto bad = Post("zaff_start_new", "{oops");
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->status, 200);
    EXPECT_EQ(json::parse(bad->body)["error_code"], "bad_request");
}

TEST(BackendHttpServerSetupTest, RefusesAnEmptyToken)
{
    Backend backend({":memory:", {}});
    EXPECT_THROW(BackendHttpServer(backend, ""), std::invalid_argument);
}

} // namespace
} // namespace backend::testing
