#include "TransferFixture.h"

#include "backend/Database.h"

namespace backend::testing {
namespace {

// Another player's device: it knows the victim's uid (shown in PVP and the
// top 100) and holds an account and secret of its own.
constexpr const char* ATTACKER = "attacker-phone";

class AccountSecretTest : public TransferFixture {
protected:
    json As(const std::string& device, const std::string& function, const json& request)
    {
        return devices.Call(*backend, function, request, device);
    }
    json StartAs(const std::string& device, const std::string& uid)
    {
        return As(device, "zaff_start_new", {{"method", "start"}, {"uid", uid}, {"did", device}, {"pre_check", 1}});
    }
    int64_t ServerDia(const std::string& uid)
    {
        Database db(path.string());
        auto st = db.Prepare("SELECT server_dia FROM accounts WHERE uid = ?1");
        st.Bind(1, uid);
        return st.Step() ? st.Int(0) : -1;
    }
};

TEST_F(AccountSecretTest, RegistrationHandsTheDeviceASecretOutsideTheReply)
{
    const BackendReply served = backend->Serve(
        "zaff_start_new", json{{"method", "start_first"}, {"utc", now}, {"uid", "100000"}, {"did", PHONE}}.dump(), {});
    ASSERT_EQ(served.accountSecret.size(), 64u);
    EXPECT_EQ(served.json.find(served.accountSecret), std::string::npos);
    // The server keeps only a hash of it.
    Database db(path.string());
    auto st = db.Prepare("SELECT COUNT(*) FROM accounts WHERE secret_hash = ?1 OR uid = ?1");
    st.Bind(1, served.accountSecret);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Int(0), 0);
}

TEST_F(AccountSecretTest, AUidWithoutItsSecretCannotTakeTheAccountOver)
{
    const std::string victim = Register(PHONE);
    ASSERT_EQ(Register(ATTACKER).size(), 32u);

    // The takeover: upload a save in the victim's name, then load it on
    // another device and spend the code. Every step in the victim's name is
    // refused, with the attacker's own secret or with none.
    const json save = {{"method", "save"}, {"uid", victim}, {"data", SaveText()}, {"ver", 100}};
    for (const std::string& device : {std::string(ATTACKER), std::string("fresh-phone")}) {
        const json refused = As(device, "zaff_saveload", save);
        EXPECT_EQ(refused["method"], "not_matching_did") << device;
        EXPECT_EQ(refused["result"], 0) << device;
        EXPECT_FALSE(refused.contains("code")) << device;
    }
    EXPECT_EQ(CountRows("codes"), 0);

    const json others[] = {
        {{"method", "change_name"}, {"uid", victim}, {"nickname", "Stolen"}},
        {{"method", "start_rebirth"}, {"uid", victim}, {"stage", 10}, {"reward", 50}, {"isDouble", false},
         {"levBuffMedal", 0}, {"maxReinforce", 0}, {"maxLev", 0}, {"data", SaveText()}, {"ver", 100}},
        {{"method", "pre_save"}, {"uid", victim}, {"did", PHONE}, {"pre_check", 1}, {"use_dia", 0}, {"add_dia", 0},
         {"dia", 0}, {"dum_dia", 0}, {"dia_trace", "d0"}},
    };
    for (const json& request : others)
        EXPECT_EQ(As(ATTACKER, "zaff_start_new", request)["method"], "not_matching_did") << request["method"];
    EXPECT_EQ(CountRows("rebirths"), 0);

    // Even naming the victim's bound device does not help without its secret.
    const json start = StartAs(ATTACKER, victim);
    EXPECT_EQ(start["method"], "not_matching_did");
    EXPECT_EQ(As(ATTACKER, "zaff_start_new",
                 {{"method", "start"}, {"uid", victim}, {"did", PHONE}, {"pre_check", 1}})["method"],
              "not_matching_did");

    // The owner plays on, and can still move the game itself.
    EXPECT_EQ(StartOn(victim, PHONE)["method"], "startstart");
    const std::string code = UploadCode(victim, SaveText());
    Register(NEW_PHONE);
    ASSERT_EQ(Load(code)["result"], 1);
    ASSERT_EQ(LoadUsed(code, NEW_PHONE)["result"], 1);
    EXPECT_EQ(StartOn(victim, NEW_PHONE)["method"], "startstart");
    // The old device's secret ended with the move.
    EXPECT_EQ(As(PHONE, "zaff_saveload", save)["method"], "not_matching_did");
}

TEST_F(AccountSecretTest, StartFirstWithoutTheSecretRevealsAndChangesNothing)
{
    const std::string victim = Register(PHONE);
    ASSERT_EQ(StartOn(victim, PHONE)["result"], 1);
    const json probe = As(ATTACKER, "zaff_start_new",
                          {{"method", "start_first"}, {"utc", now + 5}, {"uid", victim}, {"did", ATTACKER},
                           {"platform", "ios"}, {"nation", "ZZ"}});
    // The client goes on to "start", which reports the device mismatch.
    EXPECT_EQ(probe["result"], 1);
    EXPECT_EQ(probe["diff_utc"], 5);
    for (const char* hidden : {"server_dia", "synch", "t_shop_m", "regist", "uid", "nickname"})
        EXPECT_FALSE(probe.contains(hidden)) << hidden;
    EXPECT_TRUE(devices.SecretOf(ATTACKER).empty());

    Database db(path.string());
    auto st = db.Prepare("SELECT platform, nation FROM accounts WHERE uid = ?1");
    st.Bind(1, victim);
    ASSERT_TRUE(st.Step());
    EXPECT_EQ(st.Text(0), "");
    EXPECT_EQ(st.Text(1), "00");
}

TEST_F(AccountSecretTest, AnAccountFromBeforeSecretsGetsOneAtItsNextStart)
{
    const std::string uid = Register(PHONE);
    {
        Database db(path.string());
        auto st = db.Prepare("UPDATE accounts SET secret_hash = NULL WHERE uid = ?1");
        st.Bind(1, uid);
        st.Run();
    }
    // Until then a uid alone does nothing for it: no save to make a code
    // from, no dia spent, no code moved to another device.
    const auto anonymous = [&](const std::string& function, const json& request) {
        return json::parse(backend->Serve(function, request.dump(), {}).json);
    };
    EXPECT_EQ(anonymous("zaff_saveload", {{"method", "save"}, {"uid", uid}, {"data", SaveText()}, {"ver", 100}})
                  ["method"],
              "not_matching_did");
    EXPECT_EQ(anonymous("zaff_start_new", {{"method", "buy_minion_dia"}, {"uid", uid}, {"did", PHONE},
                                           {"use_dia", 10}})["method"],
              "not_matching_did");
    EXPECT_EQ(anonymous("zaff_start_new", {{"method", "get_msg"}, {"uid", uid}})["method"], "not_matching_did");
    EXPECT_EQ(CountRows("codes"), 0);
    // Its device has no secret yet; the device check still holds.
    EXPECT_EQ(backend->Serve("zaff_start_new",
                             json{{"method", "start"}, {"uid", uid}, {"did", ATTACKER}, {"pre_check", 1}}.dump(), {})
                  .accountSecret,
              "");
    const BackendReply started = backend->Serve(
        "zaff_start_new", json{{"method", "start"}, {"uid", uid}, {"did", PHONE}, {"pre_check", 1}}.dump(), {});
    EXPECT_EQ(json::parse(started.json)["method"], "startstart");
    ASSERT_EQ(started.accountSecret.size(), 64u);

    // From now on the secret is needed.
    const std::string save = json{{"method", "save"}, {"uid", uid}, {"data", SaveText()}, {"ver", 100}}.dump();
    EXPECT_EQ(json::parse(backend->Serve("zaff_saveload", save, {}).json)["method"], "not_matching_did");
    EXPECT_EQ(json::parse(backend->Serve("zaff_saveload", save, started.accountSecret).json)["result"], 1);
    // And it is not handed out again.
    EXPECT_EQ(backend
                  ->Serve("zaff_start_new",
                          json{{"method", "start"}, {"uid", uid}, {"did", PHONE}, {"pre_check", 1}}.dump(),
                          started.accountSecret)
                  .accountSecret,
              "");
}

TEST_F(AccountSecretTest, AnotherAccountsSecretIsRefused)
{
    const std::string first = Register(PHONE);
    const std::string second = Register(NEW_PHONE);
    const std::string secondSecret = devices.SecretOf(NEW_PHONE);
    ASSERT_FALSE(secondSecret.empty());
    ASSERT_NE(secondSecret, devices.SecretOf(PHONE));
    const json start = {{"method", "start"}, {"uid", first}, {"did", PHONE}, {"pre_check", 1}};
    for (const std::string& secret : {secondSecret, devices.SecretOf(PHONE) + "0", std::string(300, 'a')}) {
        const json reply = json::parse(backend->Serve("zaff_start_new", start.dump(), secret).json);
        EXPECT_EQ(reply["method"], "not_matching_did");
        EXPECT_EQ(reply["result"], 0);
    }
    EXPECT_EQ(StartOn(first, PHONE)["method"], "startstart");
    EXPECT_EQ(ServerDia(first), 100);
    EXPECT_EQ(StartOn(second, NEW_PHONE)["method"], "startstart");
}

} // namespace
} // namespace backend::testing
