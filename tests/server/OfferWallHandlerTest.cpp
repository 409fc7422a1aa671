// The offer wall's balance turned into diamonds: once, for what the service
// spent, saved, and settled later as unconfirmed dia.
#include "ServicesFixture.h"

namespace services_test {
namespace {

// Drives the offer-wall handler against the small server in the services fixture, where a balance
// becomes diamonds through two exchanges: the handler asks for the balance, then asks to spend
// what it was told. The player is credited once the spend is accepted, both in diamonds and in
// unconfirmed dia. A test sets wallBalance before TapJoy(), whose step sends the first ask, and
// Settle() lets the remaining exchanges finish. SetUp gives the player an account id, because the
// default id is not asked about.
class OfferWallHandlerTest : public ServicesFixture {
protected:
    void SetUp() override
    {
        ServicesFixture::SetUp();
        AllowSaving();
        User().SetUserId("account-1");
    }
    int Diamonds() { return static_cast<int>(User().GetToken(TOKEN::DIAMOND).GetDouble()); }
};

TEST_F(OfferWallHandlerTest, ABalanceIsSpentWholeAndCreditedOnceAndSaved)
{
    const int before = Diamonds();
    wallBalance = 25;
    TapJoy();
    Settle();
    EXPECT_EQ(Diamonds(), before + 25);
    EXPECT_EQ(User().GetDumDia(), 25);
    const std::string trace = User().GetDiaTraceStr();
    // The trace ends with the latest grant, a tag and its amount; ":tj25" is five characters long,
    // hence the 5.
    EXPECT_EQ(trace.substr(trace.size() - 5), ":tj25") << trace;
    EXPECT_EQ(wallBalance, 0);
    ASSERT_TRUE(Prefs().has("dat100")) << "the grant is saved";
    ASSERT_TRUE(Prefs().flush());

    // The saved state holds the grant: a new run reads it back.
    Launch();
    EXPECT_EQ(Diamonds(), before + 25);
    EXPECT_EQ(User().GetDumDia(), 25);
}

TEST_F(OfferWallHandlerTest, ANothingBalanceStartsNoSpending)
{
    const int before = Diamonds();
    ZUTapJoyHandler& handler = TapJoy();
    Settle();
    EXPECT_EQ(wallBalanceAnswers, 1);
    EXPECT_FALSE(handler.IsSpending());
    EXPECT_EQ(Diamonds(), before);
    EXPECT_EQ(User().GetDumDia(), 0);
}

TEST_F(OfferWallHandlerTest, TwoBalanceAnswersInARowGrantOnlyOnce)
{
    const int before = Diamonds();
    wallBalance = 40;
    ZUTapJoyHandler& handler = TapJoy();
    // A dismissal asks again while the start's answer is being spent.
    H().step();
    // The 40 is being spent but not yet credited here, so the next ask meets a spend in flight.
    // Both asks are answered, yet the credit must be 40 and not 80.
    ASSERT_TRUE(handler.IsSpending());
    handler.OfferWall()->GetBalance();
    Settle();
    EXPECT_EQ(wallBalanceAnswers, 2);
    EXPECT_EQ(Diamonds(), before + 40);
    EXPECT_EQ(User().GetDumDia(), 40);
}

TEST_F(OfferWallHandlerTest, ARefusedSpendGrantsNothingAndTheNextAskTriesAgain)
{
    wallBalance = 30;
    ZUTapJoyHandler& handler = TapJoy();
    // Spent elsewhere after the start's answer: the service refuses the 30.
    wallBalance = 12;
    Settle();
    EXPECT_EQ(User().GetDumDia(), 0) << "a refused spend grants nothing";
    EXPECT_FALSE(handler.IsSpending());
    // The refusal has ended the spending state, so this ask can lead to a new spend, now for the
    // 12 that is left.
    handler.OfferWall()->GetBalance();
    Settle();
    EXPECT_EQ(User().GetDumDia(), 12);
}

TEST_F(OfferWallHandlerTest, ANewPlayerWithoutAnAccountIsNotAskedAbout)
{
    User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
    wallBalance = 9;
    TapJoy();
    Settle();
    EXPECT_EQ(wallBalanceAnswers, 0);
    EXPECT_EQ(User().GetDumDia(), 0);
}

TEST_F(OfferWallHandlerTest, TheWallButtonShowsTheWaitingPopupUntilTheContentComesAndTheDismissalAsksAgain)
{
    ZUTapJoyHandler& handler = TapJoy();
    Settle();
    ASSERT_EQ(wallBalanceAnswers, 1);
    // Set after the first answer of 0, so the 5 credited below can come only from the ask at
    // dismissal.
    wallBalance = 5;
    handler.ShowOfferWallTapJoy();
    EXPECT_TRUE(Shown(POPUP::WAITING));
    Settle();
    EXPECT_FALSE(Shown(POPUP::WAITING));
    EXPECT_TRUE(Shown(POPUP::COMMON_WITH_STRING)) << "the player is told the wall holds no offers";
    EXPECT_EQ(wallBalanceAnswers, 2) << "asked again when the wall is dismissed";
    EXPECT_EQ(User().GetDumDia(), 5);

    handler.OfferWall()->SetContent(false);
    handler.ShowOfferWallTapJoy();
    Settle();
    EXPECT_TRUE(Shown(POPUP::WAITING)) << "no content: the waiting popup stays for the player to close";
}

} // namespace
} // namespace services_test
