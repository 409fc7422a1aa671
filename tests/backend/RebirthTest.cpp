#include "StageSaves.h"
#include "TransferFixture.h"

#include "backend/TransferCodes.h"
#include "backend/methods/StartRebirthMethod.h"
#include "backend/methods/TransferAttemptLimit.h"
#include "data/RebirthMedals.h"
#include "engine/Checksum.h"

namespace backend::testing {
namespace {

class RebirthTest : public TransferFixture {
protected:
    // The medals a rebirth at `stage` earns without medal-buff purchases.
    static int64_t Fair(int32_t stage, bool isDouble = false)
    {
        return RebirthMedals::Asked(RebirthMedals::For(stage, 0), isDouble);
    }
    static json Rebirth(const std::string& uid, int64_t stage, int64_t reward, const std::string& data)
    {
        return {{"method", "start_rebirth"}, {"uid", uid},       {"stage", stage},       {"reward", reward},
                {"isDouble", false},         {"levBuffMedal", 2}, {"maxReinforce", 15}, {"maxLev", 120},
                {"data", data},              {"ver", 100}};
    }
    // With the dia fields, as the client sends a double rebirth.
    static json DoubleRebirth(const std::string& uid, int64_t reward, const std::string& data, int64_t use = 500,
                              int64_t dum = 0, const std::string& did = PHONE)
    {
        json request = {{"method", "start_rebirth"}, {"uid", uid},       {"did", did},       {"pre_check", 1},
                        {"use_dia", use},            {"add_dia", 0},     {"dia", 600},       {"dum_dia", dum},
                        {"dia_trace", "d" + std::to_string(dum)}};
        json plain = Rebirth(uid, 30, reward, data);
        for (const auto& [key, value] : plain.items())
            if (!request.contains(key))
                request[key] = value;
        request["isDouble"] = true;
        return request;
    }
    // The account's save at `stage`.
    static std::string At(const std::string& uid, int32_t stage, uint8_t seed = 1)
    {
        return Base64(StageSaveBytes(uid, stage, seed));
    }
    int64_t ServerDia(const std::string& uid)
    {
        return Start({{"method", "start_first"}, {"utc", now}, {"uid", uid}, {"did", PHONE}})["server_dia"];
    }
};

TEST_F(RebirthTest, APlainRebirthIsFreeAndItsSaveLoadsByARebirthCode)
{
    const std::string uid = Register();
    const std::string before = At(uid, 42, 7);
    json reply = Start(Rebirth(uid, 42, Fair(42), before));
    EXPECT_EQ(reply["method"], "start_rebirth");
    EXPECT_EQ(reply["result"], 1);
    EXPECT_EQ(reply["reward"], 150);
    // No dia fields were sent, so no count may overwrite the client's.
    EXPECT_FALSE(reply.contains("server_dia"));
    EXPECT_EQ(ServerDia(uid), 100);

    const auto issued = backend->IssueRebirthCodes(uid);
    ASSERT_EQ(issued.size(), 1u);
    EXPECT_EQ(issued[0].stage, 42);
    EXPECT_EQ(issued[0].at, now);
    const std::string code = issued[0].code;
    EXPECT_EQ(TransferCodes::Normalize(code), code);

    // An ordinary load is sent to the rebirth road, with nothing else.
    json asTransfer = Load(code);
    EXPECT_EQ(asTransfer, json({{"method", "load"}, {"result", 1}, {"bfbca695", 1}}));

    json loaded = LoadRebirth(code);
    EXPECT_EQ(loaded["method"], "load_rebirth");
    EXPECT_EQ(loaded["result"], 1);
    EXPECT_EQ(loaded["data"], before);
    EXPECT_EQ(loaded["ver"], 100);
    EXPECT_EQ(loaded["code"], code);
    // Spent, and the device binding is left alone.
    EXPECT_EQ(LoadRebirth(code)["errorCode"], "code_used");
    EXPECT_EQ(StartOn(uid, PHONE)["method"], "startstart");
}

TEST_F(RebirthTest, ADoubleRebirthCosts500DiaSettledByTheServer)
{
    const std::string uid = Register(); // 100 dia
    json poor = Start(DoubleRebirth(uid, 200, At(uid, 30)));
    EXPECT_EQ(poor["result"], 777);
    EXPECT_EQ(poor["server_dia"], 100);
    EXPECT_FALSE(poor.contains("reward"));

    json forged = Start(DoubleRebirth(uid, 200, At(uid, 30), 0));
    EXPECT_EQ(forged["result"], 0);
    EXPECT_EQ(forged["error_code"], "wrong_price");
    EXPECT_FALSE(forged.contains("reward"));
    EXPECT_TRUE(backend->IssueRebirthCodes(uid).empty());

    // 400 unconfirmed dia the trace accounts for make up the price.
    json paid = Start(DoubleRebirth(uid, 200, At(uid, 30), 500, 400));
    EXPECT_EQ(paid["result"], 1);
    EXPECT_EQ(paid["server_dia"], 0);
    EXPECT_EQ(paid["reward"], 200);
    EXPECT_EQ(ServerDia(uid), 0);
    EXPECT_EQ(backend->IssueRebirthCodes(uid).size(), 1u);
}

TEST_F(RebirthTest, RefusedRebirthsKeepNoSaveAndSpendNothing)
{
    const std::string uid = Register();
    json wrongDevice = DoubleRebirth(uid, 200, At(uid, 30), 500, 400, "someone-else");
    EXPECT_EQ(Start(wrongDevice)["method"], "not_matching_did");
    json plainFromElsewhere = Rebirth(uid, 5, 10, At(uid, 5));
    plainFromElsewhere["did"] = "someone-else";
    EXPECT_EQ(Start(plainFromElsewhere)["method"], "not_matching_did");

    json badSave = DoubleRebirth(uid, 200, "bm90IGEgc2F2ZQ==", 500, 400);
    json wrongData = Start(badSave);
    EXPECT_EQ(wrongData["result"], 0);
    EXPECT_EQ(wrongData["error_code"], "wrong_data");
    json missing = Rebirth(uid, 5, 10, At(uid, 5));
    missing.erase("isDouble");
    EXPECT_EQ(Start(missing)["error_code"], "bad_request");
    json negative = Rebirth(uid, -1, 10, At(uid, 5));
    EXPECT_EQ(Start(negative)["error_code"], "bad_request");

    EXPECT_EQ(ServerDia(uid), 100);
    EXPECT_TRUE(backend->IssueRebirthCodes(uid).empty());
    EXPECT_EQ(CountRows("rebirths"), 0);
}

TEST_F(RebirthTest, CodesOfOneKindDoNotOpenTheOtherRoad)
{
    const std::string uid = Register();
    ASSERT_EQ(Start(Rebirth(uid, 40, Fair(40), At(uid, 40, 1)))["result"], 1);
    const std::string rebirthCode = backend->IssueRebirthCodes(uid).at(0).code;
    const std::string transferCode = UploadCode(uid, SaveText(2));

    EXPECT_EQ(LoadRebirth(transferCode)["errorCode"], "not_exist_code");
    Register(NEW_PHONE);
    EXPECT_EQ(LoadUsed(rebirthCode)["errorCode"], "not_exist_code");
    EXPECT_EQ(Load(transferCode)["data"], SaveText(2));
    EXPECT_EQ(LoadRebirth(rebirthCode)["data"], At(uid, 40, 1));
}

TEST_F(RebirthTest, IssuingAgainEndsEarlierCodesAndOnlyTheNewestSavesAreKept)
{
    const std::string uid = Register();
    ASSERT_EQ(Start(Rebirth(uid, 31, Fair(31), At(uid, 31, 1)))["result"], 1);
    const std::string first = backend->IssueRebirthCodes(uid).at(0).code;
    const int64_t total = TransferCodes::KEPT_REBIRTHS + 2;
    for (int32_t n = 2; n <= total; ++n) {
        now += 60;
        ASSERT_EQ(Start(Rebirth(uid, 30 + n, Fair(30 + n), At(uid, 30 + n, static_cast<uint8_t>(n))))["result"], 1);
    }
    EXPECT_EQ(LoadRebirth(first)["errorCode"], "not_exist_code");

    const auto issued = backend->IssueRebirthCodes(uid);
    ASSERT_EQ(static_cast<int64_t>(issued.size()), TransferCodes::KEPT_REBIRTHS);
    for (size_t i = 0; i < issued.size(); ++i)
        EXPECT_EQ(issued[i].stage, 30 + total - static_cast<int64_t>(i));
    EXPECT_EQ(CountRows("rebirths"), TransferCodes::KEPT_REBIRTHS);
    const int32_t oldest = static_cast<int32_t>(total + 1 - static_cast<int64_t>(issued.size()));
    EXPECT_EQ(LoadRebirth(issued.back().code)["data"], At(uid, 30 + oldest, static_cast<uint8_t>(oldest)));
    EXPECT_TRUE(backend->IssueRebirthCodes("no-such-uid").empty());
}

TEST_F(RebirthTest, RebirthCodeGuessesAreCappedButNotForTheCodesOwnAccount)
{
    const std::string uid = Register();
    ASSERT_EQ(Start(Rebirth(uid, 40, Fair(40), At(uid, 40)))["result"], 1);
    const std::string code = backend->IssueRebirthCodes(uid).at(0).code;
    // A caller without an account's secret gets no lookups at all.
    EXPECT_EQ(LoadRebirth(code, "no-secret")["errorCode"], "bad_request");
    Register("guesser");
    for (int i = 0; i < TransferAttemptLimit::MAX_FAILURES; ++i)
        ASSERT_EQ(LoadRebirth("ABCDEFGH23", "guesser")["errorCode"], "not_exist_code");
    // Even the right code is refused to the guesser, so a hit cannot be told.
    EXPECT_EQ(LoadRebirth(code, "guesser")["errorCode"], "too_many_attempts");
    // The owner's device, which presents the account's secret, is not held up.
    EXPECT_EQ(LoadRebirth(code, PHONE)["result"], 1);
    now += TransferAttemptLimit::WINDOW_SECONDS;
    EXPECT_EQ(LoadRebirth(code, "guesser")["errorCode"], "code_used");
}

} // namespace
} // namespace backend::testing

namespace backend::testing {
namespace {

class RebirthRewardTest : public TransferFixture {
protected:
    json Ask(const std::string& uid, int64_t stage, int64_t reward)
    {
        return Start({{"method", "start_rebirth"}, {"uid", uid}, {"stage", stage}, {"reward", reward},
                      {"isDouble", false}, {"levBuffMedal", 0}, {"maxReinforce", 1}, {"maxLev", 1},
                      {"data", Base64(StageSaveBytes(uid, static_cast<int32_t>(stage)))}, {"ver", 100}});
    }
    void BuyMedalBuffs(const std::string& uid, int64_t count)
    {
        Database db(path.string());
        auto st = db.Prepare("INSERT INTO shop_purchases(uid, shop_index, count) VALUES(?1, 6, ?2)");
        st.Bind(1, uid).Bind(2, count);
        st.Run();
    }
};

TEST_F(RebirthRewardTest, TheServerPaysOnlyTheMedalsItComputesItself)
{
    const std::string uid = Register();
    // The first rebirth is the tutorial's: it may ask its fixed 1000, once.
    EXPECT_EQ(Ask(uid, 35, 1000)["reward"], 1000);
    EXPECT_EQ(Ask(uid, 35, 1000)["error_code"], "wrong_reward");
    // Stage 35: 100 medals; stage 52: 215; more or less is refused.
    EXPECT_EQ(Ask(uid, 35, 100)["reward"], 100);
    EXPECT_EQ(Ask(uid, 35, 101)["error_code"], "wrong_reward");
    // Twice the medals only for the double rebirth that paid its dia.
    EXPECT_EQ(Ask(uid, 35, 200)["error_code"], "wrong_reward");
    EXPECT_EQ(Ask(uid, 52, 215)["reward"], 215);
    EXPECT_EQ(Ask(uid, 52, 236)["error_code"], "wrong_reward");
    // The bonus counts the purchases the server sold, not what the client says.
    BuyMedalBuffs(uid, 1);
    EXPECT_EQ(Ask(uid, 52, 215)["error_code"], "wrong_reward");
    EXPECT_EQ(Ask(uid, 52, 236)["reward"], 236);
    // Before stage 30 there is no rebirth.
    EXPECT_EQ(Ask(uid, 29, 0)["error_code"], "too_early");
    EXPECT_EQ(CountRows("rebirths"), 4);
}

} // namespace
} // namespace backend::testing

namespace backend::testing {
namespace {

class RebirthStageTest : public TransferFixture {
protected:
    json Ask(const std::string& uid, int64_t stage, const std::string& data)
    {
        return Start({{"method", "start_rebirth"}, {"uid", uid}, {"stage", stage},
                      {"reward", RebirthMedals::Asked(RebirthMedals::For(static_cast<int32_t>(stage), 0), false)},
                      {"isDouble", false}, {"levBuffMedal", 0}, {"maxReinforce", 1}, {"maxLev", 1},
                      {"data", data}, {"ver", 100}});
    }
};

TEST_F(RebirthStageTest, TheStageIsTheOneOfTheAccountsOwnSave)
{
    const std::string uid = Register();
    const std::string other = Register(NEW_PHONE);
    // Claimed further than the save stands: refused, however fair the medals.
    EXPECT_EQ(Ask(uid, 120, Base64(StageSaveBytes(uid, 57)))["error_code"], "wrong_stage");
    // Another account's save, or a save without a readable stage.
    EXPECT_EQ(Ask(uid, 57, Base64(StageSaveBytes(other, 57)))["error_code"], "wrong_data");
    EXPECT_EQ(Ask(uid, 57, SaveText())["error_code"], "wrong_data");
    EXPECT_EQ(CountRows("rebirths"), 0);
    // The save's own stage, or less, is taken; the server keeps that stage.
    const int64_t fair = RebirthMedals::Asked(RebirthMedals::For(57, 0), false);
    EXPECT_EQ(Ask(uid, 57, Base64(StageSaveBytes(uid, 57)))["reward"], fair);
    // The game's saves carry a checksum trailer.
    EXPECT_EQ(Ask(uid, 40, Base64(engine::checksum::seal(StageSaveBytes(uid, 57))))["result"], 1);
    EXPECT_EQ(backend->IssueRebirthCodes(uid).at(0).stage, 40);
}

} // namespace
} // namespace backend::testing
