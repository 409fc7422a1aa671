// The coupon popup: what a typed code does, and what each outcome shows.
#include "server/MailCouponFixture.h"

#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ui/LogConsole.h"
#include "server/screens/CouponSettings.h"

namespace server_testing {
namespace {

// Types codes on the popup's keypad and confirms them, then reads the outcome from the labels, the
// player's tokens and the requests the transport recorded. SetUp() has the popup open with nothing
// typed before a test starts. Where a request is expected, its reply is queued before Confirm(),
// and Settle() then lets that reply take effect. Tests about an outcome alone pass it to
// NotifyRequest() and send nothing.
class CouponPopupTest : public MailCouponFixture {
protected:
    void SetUp() override
    {
        MailCouponFixture::SetUp();
        ASSERT_NE(Show(POPUP::OPTION_COUPON), nullptr);
    }
    std::string P(const std::string& child) { return PathOf(POPUP::OPTION_COUPON, "Panel/" + child); }
    // Each character is one click: '<' presses KeyBack, '#' presses KeyReset, and others press the
    // key named after them. "#GOLD500X" therefore clears the code first and then types eight
    // characters. Letters must be capitals, since the key name is built from the character as it
    // stands.
    void Type(const std::string& keys)
    {
        for (char c : keys) {
            const std::string key = c == '<' ? "KeyBack" : c == '#' ? "KeyReset" : std::string("Key_") + c;
            ASSERT_TRUE(H().click(P("Keypad/" + key))) << key << " " << H().last_error();
        }
    }
    void Confirm() { ASSERT_TRUE(H().click(P("BtnConfirm"))) << H().last_error(); }
    // The "<hidden>" result keeps a hidden warning apart from one that is shown with an empty
    // text.
    std::string Warning() { return H().active(P("Warnning")) ? H().text(P("Warnning")) : std::string("<hidden>"); }
    std::string Typed() { return H().text(P("CurrCoupon")); }
};

TEST_F(CouponPopupTest, CodesOfOneToSixCharactersAreRefusedWithoutARequestAndSevenAreSent)
{
    Confirm();
    EXPECT_EQ(Warning(), En("uiCouponEmpty"));
    // Six characters are one short of what is sent. Typing also takes down the warning that the
    // empty confirm left.
    Type("ABCDEF");
    EXPECT_EQ(Typed(), "ABCDEF");
    EXPECT_EQ(Warning(), "<hidden>");
    Confirm();
    EXPECT_EQ(Warning(), En("uiCouponError0"));
    EXPECT_TRUE(transport->Requests().empty());

    transport->QueueReply(R"({"method":"coupon_use","result":0,"errorCode":"expired_coupon"})");
    // The refused six letters are still typed, so one more key makes ABCDEFG, the shortest code
    // that is sent.
    Type("G");
    Confirm();
    // The request is recorded during Confirm(), before its reply is handled. ASSERT stops the test
    // here if there is none, because the next line reads element 0.
    ASSERT_EQ(transport->Requests().size(), 1u);
    EXPECT_NE(transport->Requests()[0].json.find(R"("cpid":"ABCDEFG")"), std::string::npos);
    Settle();
    // The server's word "expired_coupon" ends in the same message as error number 1.
    EXPECT_EQ(Warning(), En("uiCouponError1"));
    // After an error the code stays, for correction.
    EXPECT_EQ(Typed(), "ABCDEFG");
}

// The keyboard types on the keypad: letters as capitals, digits, Backspace;
// other characters are not keys. Not while another popup lies on top.
TEST_F(CouponPopupTest, TheKeyboardTypesOnTheKeypadOfTheTopPopup)
{
    // The letters a, b and c arrive as capitals and '-' is dropped, which leaves AB1C.
    H().app().input().type_text("ab1-c");
    H().step();
    EXPECT_EQ(Typed(), "AB1C");
    // Two backspaces take the C and the 1 from AB1C, and the z then makes ABZ.
    H().app().input().type_text("\b\bz");
    H().step();
    EXPECT_EQ(Typed(), "ABZ");
    Popups().Show(POPUP::WAITING, 0, engine::Value(int32_t{0}));
    H().step();
    H().app().input().type_text("Q");
    H().step();
    EXPECT_EQ(Typed(), "ABZ") << "a popup on top takes the keyboard away";
}

TEST_F(CouponPopupTest, ErrorNumbersShowTheirMessages)
{
    // Numbers 2 and 4 share one message, and 99, which has no message of its own, gets that of 5.
    const std::pair<int, const char*> cases[] = {{0, "uiCouponError0"}, {1, "uiCouponError1"},
                                                 {2, "uiAlreadyUsedCoupon"}, {3, "uiCouponError3"},
                                                 {4, "uiAlreadyUsedCoupon"}, {5, "uiCouponError5"},
                                                 {99, "uiCouponError5"}};
    for (const auto& [number, key] : cases) {
        Api().NotifyRequest(ZU_REQUEST::COUPON_USE,
                            engine::Value(engine::ValueMap{{"req", int32_t{11}}, {"errorCode", int32_t{number}}}));
        EXPECT_EQ(Warning(), En(key)) << number;
    }
}

TEST_F(CouponPopupTest, TheLastUsedCodeIsRefusedWithoutARequestAndZeroWhileNoneWasUsed)
{
    // A single character would be too short, yet the answer is "already used". The comparison with
    // the last code, "0" while there is none, thus comes before the length check.
    Type("0");
    Confirm();
    EXPECT_EQ(Warning(), En("uiAlreadyUsedCoupon"));
    // The leading '#' makes sure that nothing of the earlier "0" stands before the new code.
    Type("#GOLD500X");
    transport->QueueReply(R"({"method":"coupon_use","result":1,"token":0,"value":500,"coupon":"GOLD500X"})");
    Confirm();
    Settle();
    EXPECT_EQ(H().text(P("LastCoupon")), "GOLD500X");
    Type("GOLD500X");
    Confirm();
    EXPECT_EQ(Warning(), En("uiAlreadyUsedCoupon"));
    // The one request is the first GOLD500X; neither the "0" nor the repeat was sent.
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Typed(), "") << "a used code does not stay typed";

    // The server's word that a code is used empties it too; other errors keep it.
    Type("USEDELSE");
    Api().NotifyRequest(ZU_REQUEST::COUPON_USE,
                        engine::Value(engine::ValueMap{{"req", int32_t{11}}, {"errorCode", int32_t{4}}}));
    EXPECT_EQ(Typed(), "");
    Type("TYPO");
    Api().NotifyRequest(ZU_REQUEST::COUPON_USE,
                        engine::Value(engine::ValueMap{{"req", int32_t{11}}, {"errorCode", int32_t{0}}}));
    EXPECT_EQ(Typed(), "TYPO");
}

TEST_F(CouponPopupTest, AGoldCouponAddsTheGoldShowsTheAmountAndEmptiesTheCode)
{
    // The balance is read first so that the check holds for whatever gold the player starts with.
    const auto gold = User().GetToken(TOKEN::GOLD).GetInt1000ForSecure();
    Type("GOLDGOLD");
    transport->QueueReply(R"({"method":"coupon_use","result":1,"token":0,"value":500,"coupon":"GOLDGOLD"})");
    Confirm();
    Settle();
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetInt1000ForSecure(), gold + 500);
    // The message is built from the reply's value, 500, and the name text of its token, "token_0".
    EXPECT_EQ(Warning(), engine::text::format(En("uiCouponGet"), 500, En("token_0")));
    EXPECT_EQ(Typed(), "");
    EXPECT_EQ(User().GetLastCoupon(), "GOLDGOLD");
}

TEST_F(CouponPopupTest, ADiamondCouponShowsItsMessageOnlyAfterTheServerConfirmsTheDia)
{
    Type("DIAMOND1");
    // The replies are used in order: the first answers the coupon, the second the coupon_dia
    // request that follows from it.
    transport->QueueReply(R"({"method":"coupon_use","result":1,"token":2,"value":300,"coupon":"DIAMOND1"})");
    transport->QueueReply(R"({"method":"coupon_dia","result":1,"server_dia":420,"add_dia":300})");
    Confirm();
    // This stops once the second request is out but before its reply is handled, the only moment
    // that can show the message is not given early.
    ASSERT_TRUE(H().run_until([&] { return transport->Requests().size() == 2; }));
    EXPECT_EQ(Warning(), "<hidden>");
    Settle();
    EXPECT_EQ(CountRequests("coupon_dia"), 1u);
    // The balance becomes the server_dia of the reply, 420, and is not worked out here by adding
    // 300.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 420);
    EXPECT_EQ(Warning(), engine::text::format(En("uiCouponGet"), 300, En("token_2")));
    EXPECT_EQ(Typed(), "");
}

TEST_F(CouponPopupTest, ADiamondConfirmationWithoutItsAmountShowsNothingAndKeepsTheCode)
{
    Type("DIAMOND2");
    transport->QueueReply(R"({"method":"coupon_use","result":1,"token":2,"value":300,"coupon":"DIAMOND2"})");
    // This reply succeeds but has no add_dia, so the popup neither announces an amount nor treats
    // the code as used up.
    transport->QueueReply(R"({"method":"coupon_dia","result":1,"server_dia":100})");
    Confirm();
    Settle();
    EXPECT_EQ(Warning(), "<hidden>");
    EXPECT_EQ(Typed(), "DIAMOND2");
}

TEST_F(CouponPopupTest, AMinionCouponGivesATableMinionWithoutAskingForRoomAndShowsIt)
{
    // Fixes the next random draw, so the minion is known beforehand: with 13 the table gives 135.
    engine::rng().queue_int(13);
    Type("MINION01");
    transport->QueueReply(R"({"method":"coupon_use","result":1,"token":100,"value":1,"coupon":"MINION01"})");
    Confirm();
    Settle();
    EXPECT_EQ(deck->given, std::vector<int>{135});
    engine::GameObject* fx = Popups().FindShowedPopup(POPUP::FX_GET_MINION);
    ASSERT_NE(fx, nullptr);
    EXPECT_EQ(fx->get<PanelParam>()->GetParamIndex(), 135);
    EXPECT_EQ(Typed(), "");

    // Every draw lands in the table.
    for (int i = 0; i < 50; ++i)
        Api().NotifyRequest(ZU_REQUEST::COUPON_USE,
                            engine::Value(engine::ValueMap{{"req", int32_t{11}}, {"token", int32_t{100}}}));
    for (int m : deck->given)
        EXPECT_NE(std::find(PopupOptionCoupon::COUPON_MINIONS.begin(), PopupOptionCoupon::COUPON_MINIONS.end(), m),
                  PopupOptionCoupon::COUPON_MINIONS.end())
            << m;
}

TEST_F(CouponPopupTest, TheConsoleCodeTogglesTheConsoleOnlyWhenConfigured)
{
    Type("CONSOLE123");
    // A refusal keeps the code typed, so the later confirms need no typing.
    transport->QueueReply(R"({"method":"coupon_use","result":0,"errorCode":"can_not_find"})");
    Confirm();  // no console code set: an ordinary coupon
    Settle();
    EXPECT_EQ(transport->Requests().size(), 1u);

    CouponSettings::Current().consoleCode = "CONSOLE123";
    Confirm();
    engine::LogConsole* console = H().get<engine::LogConsole>("Camera_main");
    ASSERT_NE(console, nullptr);
    EXPECT_TRUE(console->visible());
    // The console code stays typed after it matches, so confirming again hides the console. The
    // request count stays at the one sent before the code was configured.
    Confirm();
    EXPECT_FALSE(console->visible());
    EXPECT_EQ(transport->Requests().size(), 1u);
}

} // namespace
} // namespace server_testing
