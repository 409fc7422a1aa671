// The magic purchases against the in-process backend: open a magic, unlock
// a slot, release a magic; a refused spend changes nothing.
#include "LambdaFixture.h"

#include "backend/Backend.h"
#include "backend/methods/OpenMagicMethod.h"
#include "data/ZUDataManager.h"
#include "server/ZUBackendConnection.h"
#include "shell/screens/PopupCommon.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/ZUDegreeController.h"
#include "weapons/ZUMagicController.h"

namespace server_testing {
namespace {

using Json = engine::json::Json;

// Puts a real in-process backend behind the client, so a purchase is judged twice: by the client
// on the balance it shows and by the server on its own. Tests set the two apart to see which side
// refuses.
class MagicRequests : public LambdaFixture {
protected:
    int64_t now = 1'700'000'000;
    ZUMagicController* magic = nullptr;

    // Launch calls this override, so a launch gets a newly created backend. The clock is read
    // through this fixture whenever the backend asks, which means a change of "now" moves the
    // server's time.
    std::shared_ptr<platform::CloudTransport> MakeTransport() override
    {
        backend::BackendOptions options;
        options.now = [this] { return now; };
        return ZUBackendConnection::InProcess(std::make_shared<backend::Backend>(options));
    }

    // The order matters: the app is launched first, then the player is registered with the server,
    // and then the magic controller is built. Without the registration the server would have no
    // balance to spend from.
    void SetUp() override
    {
        LambdaFixture::SetUp();
        // A registered player: the server knows it with 100 dia.
        User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
        // The notification shows that the start reply arrived, and the absence of "errorCode" that
        // the server accepted the player.
        NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Loader");
        Api().CallStartFirst();
        Settle();
        ASSERT_EQ(rec.got.size(), 1u);
        ASSERT_FALSE(rec.got.back().has("errorCode")) << rec.got.back().debug_string();
        // Brings the client's balance in line with the server's, so both sides start at 100.
        User().AssignToken(TOKEN::DIAMOND, ZUDouble(100), false);

        engine::GameObject& battle = engine::create_object("ZUGameController");
        engine::GameObject& magicGO = engine::create_object("MagicController", &battle);
        magicGO.add_component<ZUDegreeController>();
        magic = &magicGO.add_component<ZUMagicController>();
        magic->Init();
        H().step();
    }

    // Dia the player got locally (offer wall) and the server has yet to confirm.
    void GrantUnconfirmed(int dia)
    {
        // Raises the shown balance and records the same amount as pending under a tag built from
        // it, ":tj300" for 300. The next spend can then count on 100 + 300 = 400 at the server; a
        // raised balance with nothing pending is refused, as the refusal tests show.
        User().AddToken(TOKEN::DIAMOND, ZUDouble(dia));
        User().AddDumDia(dia, ":tj" + std::to_string(dia));
    }
    int Dia() { return static_cast<int>(User().GetToken(TOKEN::DIAMOND).GetDouble()); }
    // Confirms the shown dia popup.
    void ConfirmDiaPopup()
    {
        engine::GameObject* popup = Popups().FindShowedPopup(POPUP::COMMON_DIAMOND);
        ASSERT_NE(popup, nullptr);
        // The click sends the purchase, and the frames that follow bring the reply, so callers can
        // check the outcome right away.
        ASSERT_TRUE(popup->get<PopupCommonDia>()->_btnConfirm->click());
        Settle();
    }
    // A snapshot of the opened flags of the whole list, for comparing before and after a refusal.
    std::vector<bool> Opened()
    {
        std::vector<bool> out;
        for (const auto& r : magic->GetAllMagicDatas())
            out.push_back(r->_isOpened);
        return out;
    }
};

// Client and server hold their prices separately. If they drifted apart, the popup would show one
// price and the server charge another.
TEST_F(MagicRequests, TheServersOpenPriceIsTheGamesOpenPrice)
{
    for (int i = 0; i < Defs::TOTAL_MAGICS; ++i)
        EXPECT_EQ(backend::OpenMagicMethod::Price(i), ZUDataManager::Instance().GetMagicInfo(i).OpenCost()) << i;
    // Indexes outside the table give a result that tests false instead of a price.
    EXPECT_FALSE(backend::OpenMagicMethod::Price(-1));
    EXPECT_FALSE(backend::OpenMagicMethod::Price(10));
}

// A click just puts up the popup with the price; the magic opens when the server's reply comes.
// The spend also settles the pending 300, so the unconfirmed amount ends at 0.
TEST_F(MagicRequests, OpenAfterConfirmingThePrice)
{
    GrantUnconfirmed(300);
    magic->ClickOpen(1);
    const int price = ZUDataManager::Instance().GetMagicInfo(1).OpenCost();
    ASSERT_TRUE(Shown(POPUP::COMMON_DIAMOND));
    EXPECT_EQ(ShownItemId(POPUP::COMMON_DIAMOND), static_cast<uint32_t>(price));
    EXPECT_FALSE(magic->IsOpened(1)) << "nothing changes before the reply";
    ConfirmDiaPopup();
    EXPECT_TRUE(magic->IsOpened(1));
    EXPECT_FALSE(Shown(POPUP::COMMON_DIAMOND));
    EXPECT_EQ(Dia(), 400 - price);
    EXPECT_EQ(User().GetDumDia(), 0);
}

// With 5000 shown, the client's own check passes and the request goes out. The server, which has
// 100, refuses, and its balance replaces the client's.
TEST_F(MagicRequests, ARefusedOpenChangesNothing)
{
    // The client believes it has the dia; the server knows better.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(5000), false);
    const std::vector<bool> before = Opened();
    magic->ClickOpen(1);
    ConfirmDiaPopup();
    EXPECT_EQ(Opened(), before);
    EXPECT_EQ(Dia(), 100);
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

// These refusals come from the client. The message appears in the COMMON popup, where a refusal by
// the server uses COMMON_STRICT.
TEST_F(MagicRequests, OpenIsRefusedOutOfOrderAndWithTooFewDia)
{
    GrantUnconfirmed(900);
    magic->ClickOpen(2); // magic 1 is still closed
    EXPECT_FALSE(Shown(POPUP::COMMON_DIAMOND));
    EXPECT_TRUE(H().log_contains("cannot open before magic 1"));
    magic->ClickOpen(0); // already open
    EXPECT_FALSE(Shown(POPUP::COMMON_DIAMOND));

    // The balance falls while the price popup is up: the confirm checks again.
    magic->ClickOpen(1);
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(10), false);
    ConfirmDiaPopup();
    EXPECT_FALSE(magic->IsOpened(1));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

// A slot costs 500, so the balance goes 1300, 800, 300. The further 1000 makes a third unlock
// affordable, which leaves the limit of two as the reason it is not charged.
TEST_F(MagicRequests, UnlockUpToTwoSlotsThenNothingIsSent)
{
    GrantUnconfirmed(1200);
    magic->UnlockMagicSlot();
    Settle();
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 1);
    EXPECT_EQ(Dia(), 1300 - 500);
    magic->UnlockMagicSlot();
    Settle();
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 2);
    EXPECT_EQ(Dia(), 300);

    GrantUnconfirmed(1000);
    magic->UnlockMagicSlot();
    Settle();
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 2);
    EXPECT_EQ(Dia(), 1300) << "a third unlock must not be charged";
}

// The 600 shown covers the 500 for a slot, but the server's 100 does not. The unlock index stays
// at 0 and the balance drops to the server's figure.
TEST_F(MagicRequests, ARefusedUnlockChangesNothing)
{
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(600), false);
    magic->UnlockMagicSlot();
    Settle();
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 0);
    EXPECT_EQ(Dia(), 100);
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

// Releasing costs 10 dia, from 100 to 90. The second call finds the magic on no slot and costs
// nothing.
TEST_F(MagicRequests, ReleaseTakesTheMagicOffItsSlot)
{
    ASSERT_TRUE(magic->IsOnDeck(0));
    magic->ReleaseMagicSlot(0);
    Settle();
    EXPECT_FALSE(magic->IsOnDeck(0));
    EXPECT_EQ(Dia(), 90);

    // A magic on no slot: nothing is sent.
    magic->ReleaseMagicSlot(0);
    Settle();
    EXPECT_EQ(Dia(), 90);
}

TEST_F(MagicRequests, ARefusedReleaseChangesNothing)
{
    // Ten releases at 10 dia use up the server's 100. The magic is put back on slot 0 after a
    // release so that the next one has something to take off.
    for (int i = 0; i < 10; ++i) {
        magic->ReleaseMagicSlot(0);
        Settle();
        ASSERT_TRUE(magic->SelectMagicSlot(0, 0) || !magic->IsOnDeck(0));
    }
    // The server has 0 now; the client is told it has more.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(50), false);
    ASSERT_TRUE(magic->IsOnDeck(0));
    magic->ReleaseMagicSlot(0);
    Settle();
    EXPECT_TRUE(magic->IsOnDeck(0));
    // The refusal also replaces the 50 the client believed in with the server's 0.
    EXPECT_EQ(Dia(), 0);
}

// A reply fed straight to the client, plus the method that tells which effect to look for once the
// result is changed to 1.
struct GateCase {
    const char* name;
    const char* method;
    const char* reply;
};

// Replies that carry their gate key but whose spend failed: nothing opens,
// unlocks or leaves its slot.
const GateCase kGateCases[] = {
    {"open_refused", "open_magic", R"({"method":"open_magic","result":777,"server_dia":5,"magic_index":3})"},
    {"open_failed", "open_magic", R"({"method":"open_magic","result":0,"magic_index":3})"},
    {"unlock_refused", "unlock_magic_slot",
     R"({"method":"unlock_magic_slot","result":777,"server_dia":5,"unlock_magic_slot":true})"},
    {"release_failed", "release_magic_slot",
     R"({"method":"release_magic_slot","result":2,"magic_index":0})"},
};

// Uses the scripted-transport fixture, but nothing is sent: the replies go directly into
// ResponseDict.
class GateCases : public LambdaFixture, public ::testing::WithParamInterface<GateCase> {};

// The key that names the effect, such as "magic_index", must not be enough by itself; the result
// has to be 1 as well. The second half replays the reply with that one field changed, which shows
// that the result alone held the effect back.
TEST_P(GateCases, AFailedSpendWithItsGateKeyChangesNothing)
{
    engine::GameObject& battle = engine::create_object("ZUGameController");
    engine::GameObject& magicGO = engine::create_object("MagicController", &battle);
    magicGO.add_component<ZUDegreeController>();
    auto& magic = magicGO.add_component<ZUMagicController>();
    magic.Init();
    H().step();
    const auto dict = engine::json::parse(GetParam().reply);
    ASSERT_TRUE(dict);
    Api().ResponseDict(*dict);
    // The three effects are checked for each reply, so a reply acting on the wrong one is caught
    // too.
    EXPECT_FALSE(magic.IsOpened(3));
    EXPECT_EQ(magic.GetUnlocakMagicIndex(), 0);
    EXPECT_TRUE(magic.IsOnDeck(0));

    // The same replies with result 1 do apply.
    Json ok = *dict;
    ok["result"] = 1;
    Api().ResponseDict(ok);
    const std::string method = GetParam().method;
    // Magic 3 opens here without magics 1 and 2 having been opened: the order is enforced on the
    // click, not on the reply.
    if (method == "open_magic")
        EXPECT_TRUE(magic.IsOpened(3));
    else if (method == "unlock_magic_slot")
        EXPECT_EQ(magic.GetUnlocakMagicIndex(), 1);
    else
        EXPECT_FALSE(magic.IsOnDeck(0));
}

// The names go to GoogleTest unchanged, so a new row must use letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Magic, GateCases, ::testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace server_testing
