#include "GiftFixture.h"

namespace backend::testing {
namespace {

class TutorialGiftTest : public GiftFixture {
protected:
    static json Gift(const std::string& uid, int64_t step, int64_t dia = 500)
    {
        json request = DiaRequest("add_dia", uid, dia);
        request["tuto"] = step;
        return request;
    }
};

TEST_F(TutorialGiftTest, EachStepsGiftIsGrantedOncePerAccount)
{
    const std::string uid = Register(); // 100 dia
    const json first = Start(Gift(uid, 0));
    EXPECT_EQ(first["result"], 1);
    EXPECT_EQ(first["add_dia"], 500);
    EXPECT_EQ(ServerDia(uid), 600);

    // The second press (or a replay after a lost reply) adds nothing.
    const json again = Start(Gift(uid, 0));
    EXPECT_NE(again["result"], 1);
    EXPECT_FALSE(again.contains("add_dia"));
    EXPECT_EQ(ServerDia(uid), 600);

    // Another step has its own gift; another account its own steps.
    EXPECT_EQ(Start(Gift(uid, 20))["add_dia"], 500);
    EXPECT_EQ(ServerDia(uid), 1100);
    const std::string other = Register("device-b");
    EXPECT_EQ(Start(DiaRequest("add_dia", other, 0, "device-b")).value("result", 0), 1);
    json otherGift = Gift(other, 0);
    otherGift["did"] = "device-b";
    EXPECT_EQ(Start(otherGift)["add_dia"], 500);
}

TEST_F(TutorialGiftTest, StepsWithoutAGiftAndOtherAmountsAreRefused)
{
    const std::string uid = Register();
    struct Case {
        int64_t step;
        int64_t dia;
    };
    // The stage-30 step pays a rebirth, text-only steps nothing; the gift is 500.
    for (const Case c : {Case{3, 500}, Case{4, 500}, Case{12, 500}, Case{21, 500}, Case{22, 500}, Case{-1, 500},
                         Case{0, 700}, Case{0, 5000}}) {
        const json reply = Start(Gift(uid, c.step, c.dia));
        EXPECT_NE(reply["result"], 1) << c.step << " " << c.dia;
        EXPECT_FALSE(reply.contains("add_dia"));
    }
    EXPECT_EQ(ServerDia(uid), 100);
    // A plain "add_dia" cannot take a tutorial gift's place either.
    EXPECT_NE(Start(DiaRequest("add_dia", uid, 500))["result"], 1);
    EXPECT_EQ(ServerDia(uid), 100);
}

} // namespace
} // namespace backend::testing
