// "open_magic": the server prices the magic itself and says which was opened.
#include "BackendFixture.h"

#include "backend/methods/OpenMagicMethod.h"

namespace backend::testing {
namespace {

// Buys magics with a stated price and checks the reply together with the count that remains.
class OpenMagicTest : public BackendFixture {
protected:
    // The index is passed as json and not as a number, so a test can send a text or null
    // unchanged.
    json Open(const std::string& uid, int64_t use, const json& index, int64_t dum = 0, const std::string& trace = "d0")
    {
        json request = DiaRequest("open_magic", uid, use, 0, dum, trace);
        request["magic_index"] = index;
        return Start(request);
    }
    int64_t ServerDia(const std::string& uid) { return Start(StartFirst(uid, PHONE, now))["server_dia"]; }
};

TEST_F(OpenMagicTest, OpensAtTheMagicsOwnPrice)
{
    const std::string uid = Register(); // 100 dia
    // The 300 dum dia with their trace raise the 100 of a new account to 400, from which the price
    // is taken. Price(3) is dereferenced, so index 3 must have one.
    const json reply = Open(uid, *OpenMagicMethod::Price(3), 3, 300, "d0:tj300");
    EXPECT_EQ(reply["method"], "open_magic");
    ASSERT_EQ(reply["result"], 1) << reply.dump();
    EXPECT_EQ(reply["magic_index"], 3);
    EXPECT_EQ(reply["server_dia"], 100 + 300 - *OpenMagicMethod::Price(3));
}

TEST_F(OpenMagicTest, AnotherMagicsPriceIsRefused)
{
    const std::string uid = Register();
    // Magic 0 costs 100; paying that for magic 7 (500) must not open it.
    const json reply = Open(uid, 100, 7);
    EXPECT_EQ(reply["result"], 0);
    EXPECT_EQ(reply["error_code"], "wrong_price");
    EXPECT_FALSE(reply.contains("magic_index"));
    EXPECT_EQ(ServerDia(uid), 100);
}

TEST_F(OpenMagicTest, TooFewDiaIs777WithoutTheGateKey)
{
    const std::string uid = Register();
    // 200 is accepted as the price of magic 1, so the answer is about the count: 100 does not
    // cover it and stays untouched.
    const json reply = Open(uid, 200, 1);
    EXPECT_EQ(reply["result"], 777);
    EXPECT_EQ(reply["server_dia"], 100);
    EXPECT_FALSE(reply.contains("magic_index"));
}

TEST_F(OpenMagicTest, AnIndexOutsideTheTenIsABadRequest)
{
    const std::string uid = Register();
    // -1 and 10 lie just outside 0..9; the others are not numbers. The 100 offered is the price of
    // magic 0, so a bad index read as 0 would open that one and be noticed.
    for (const json& bad : {json(-1), json(10), json("3x"), json(nullptr)}) {
        const json reply = Open(uid, 100, bad);
        EXPECT_EQ(reply["error_code"], "bad_request") << bad;
        EXPECT_FALSE(reply.contains("magic_index")) << bad;
    }
    EXPECT_EQ(ServerDia(uid), 100);
}

} // namespace
} // namespace backend::testing
