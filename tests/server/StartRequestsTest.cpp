// "start_first", "start" and "change_name" against the real in-process
// backend; the start-up reply's branches against scripted replies.
#include "LambdaFixture.h"

#include "backend/Backend.h"
#include "server/ZUBackendConnection.h"

namespace server_testing {
namespace {

using Json = engine::json::Json;

// Follows the start-up requests from call to notification. StartRequests runs them against a real
// backend held by the fixture, so accounts made in one launch are known in the next and a second
// device can be played by launching again with another id. StartReplies and StartReplyDetails use
// scripted replies for branches that are awkward to provoke on a server. In both, a receiver is
// registered before the call, Settle() lets the exchange finish, and the notification and the
// player's state are then compared.
class StartRequests : public LambdaFixture {
protected:
    // One server for every run of the app in a test.
    std::shared_ptr<backend::Backend> server = std::make_shared<backend::Backend>(backend::BackendOptions{});

    std::shared_ptr<platform::CloudTransport> MakeTransport() override
    {
        // A new connection to the same server, which is what carries accounts across launches.
        return ZUBackendConnection::InProcess(server);
    }

    static engine::AppConfig Device(const std::string& id, const std::string& version = "1.4.7")
    {
        engine::AppConfig config;
        config.device_id = id;
        config.version = version;
        return config;
    }

    // Sends "start_first" and returns its notification.
    engine::Value StartFirst()
    {
        NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Loader");
        Api().CallStartFirst();
        Settle();
        EXPECT_EQ(rec.got.size(), 1u);
        // An empty value stands in when nothing arrived, so the caller's checks fail instead of
        // back() being read from an empty vector.
        return rec.got.empty() ? engine::Value() : rec.got.back();
    }

    // A new player's account; returns its uid.
    std::string Register()
    {
        // The default id marks a player without an account; the server answers it with a
        // registration and a new uid.
        User().SetUserId(std::string(ZULocalUser::DEFAULT_USER_ID));
        const engine::Value note = StartFirst();
        EXPECT_FALSE(note.has("errorCode")) << note.debug_string();
        return User().GetUserId();
    }

    int ChangeName(const std::string& nickname)
    {
        NotifyRecorder& rec = Receiver(ZU_REQUEST::CHANGE_NAME, "ChangeName");
        // Drops answers of earlier renames, so the count of one below is about this call.
        rec.got.clear();
        EXPECT_TRUE(Api().CallStartChangeName(nickname));
        Settle();
        EXPECT_EQ(rec.got.size(), 1u);
        // -1 matches none of the codes the tests expect: 1 for accepted, 103 for length, 104 for
        // taken.
        if (rec.got.empty())
            return -1;
        EXPECT_EQ(rec.got.back()["req"].as_int(), 3);
        return rec.got.back()["code"].as_int();
    }
};

TEST_F(StartRequests, NewPlayerIsRegisteredWithAFreshUid)
{
    Launch(Device("device-a"));
    const std::string uid = Register();
    EXPECT_NE(uid, ZULocalUser::DEFAULT_USER_ID);
    EXPECT_FALSE(uid.empty());
    EXPECT_TRUE(User().GetIsSynchServer());
    EXPECT_FALSE(User().GetUserName().empty());
    EXPECT_EQ(User().GetDumDia(), 0);
    // Known now: a second start keeps the account.
    const engine::Value note = StartFirst();
    // The whole notification is compared, so an extra member such as errorCode would fail it. The
    // req here is the text "2", not a number.
    EXPECT_EQ(note, engine::Value(engine::ValueMap{{"req", "2"}}));
    EXPECT_EQ(User().GetUserId(), uid);
}

TEST_F(StartRequests, StartFirstSendsItsKeysInOrder)
{
    // Kept before Launch, which puts the connection from MakeTransport in place; the scripted
    // transport is set again afterwards so the request can be read.
    auto scripted = transport;
    Launch(Device("device-a", "2.3.15"));
    ZULambdaAPI::SetTransport(scripted);
    scripted->QueueReply(R"({"result": 1, "method": "start_first"})");
    StartFirst();
    ASSERT_EQ(scripted->Requests().size(), 1u);
    const Json req = *engine::json::parse(scripted->Requests()[0].json);
    std::vector<std::string> keys;
    for (auto it = req.begin(); it != req.end(); ++it)
        keys.push_back(it.key());
    // The comparison relies on the Json type keeping members in the order they were written;
    // sorted by name, "did" would come first.
    EXPECT_EQ(keys, (std::vector<std::string>{"method", "utc", "uid", "platform", "did", "platform_id", "major_ver",
                                              "minor_ver", "nation"}));
    // From version 2.3.15 the second and third numbers are sent, 3 and 15; the leading 2 is not
    // part of either member.
    EXPECT_EQ(req["major_ver"], 3);
    EXPECT_EQ(req["minor_ver"], 15);
    EXPECT_EQ(req["did"], "device-a");
    EXPECT_TRUE(req["platform_id"].is_null());
    EXPECT_EQ(req["platform"], "android");
    // The start-up request shows no overlay and leaves nothing counted.
    EXPECT_FALSE(OverlayShown());
    EXPECT_EQ(Api().CountLoading(), 0);
    EXPECT_FALSE(Api().IsWaitingResponse());
}

TEST_F(StartRequests, ASaveTheStartCannotBeMadeFromIsSetAsideAndTheStartGoesOn)
{
    Launch(Device("device-a"));
    // Loaded from a save, with a user id that is not UTF-8.
    H().app().prefs().set_string("dat100", "stand-in");
    // The bytes FF and FE never occur in UTF-8, so the request's JSON cannot be built with this
    // id.
    User().SetUserId("\xff\xfe-id");
    const engine::Value note = StartFirst();
    EXPECT_FALSE(note.has("errorCode")) << "registered as a new player: " << note.debug_string();
    EXPECT_NE(User().GetUserId(), "\xff\xfe-id");
    EXPECT_EQ(User().GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED) << "the shell tells the player";
    EXPECT_TRUE(User().IsSaveHeldAfterFailedLoad());
    // The save is kept under another key, so registering anew does not destroy it.
    EXPECT_EQ(H().app().prefs().get_string("dat100_bad_0"), "stand-in");
    EXPECT_TRUE(H().app().log().contains(spdlog::level::err, "cannot be made"));
}

TEST_F(StartRequests, ChangeNameAcceptedRefusedForLengthAndTaken)
{
    Launch(Device("device-a"));
    Register();
    EXPECT_EQ(ChangeName("Alice"), 1);
    EXPECT_EQ(User().GetUserName(), "Alice");

    // A second player on another device.
    Launch(Device("device-b"));
    Register();
    const std::string before = User().GetUserName();
    EXPECT_EQ(ChangeName("A"), 103);
    // Names are compared without regard to case: "alice" clashes with the "Alice" registered from
    // the first device.
    EXPECT_EQ(ChangeName("alice"), 104);
    // A refusal keeps the player's name.
    EXPECT_EQ(User().GetUserName(), before);
}

TEST_F(StartRequests, AccountOnAnotherDeviceGetsTheMismatchNotice)
{
    Launch(Device("device-a"));
    const std::string uid = Register();

    // The same account started on another device.
    Launch(Device("device-b"));
    User().SetUserId(uid);
    const engine::Value note = StartFirst();
    // start_first passes on the wrong device; the mismatch comes with the "start" request that
    // follows.
    EXPECT_FALSE(note.has("errorCode"));
    ASSERT_TRUE(Api().CallStartStart());
    Settle();
    EXPECT_TRUE(Shown(POPUP::NOT_MATCHING_DEVICE));
    EXPECT_FALSE(Shown(POPUP::COMMON));
}

TEST_F(StartRequests, StartOnTheBoundDeviceIsAccepted)
{
    Launch(Device("device-a"));
    Register();
    NotifyRecorder& errors = Receiver(ZU_REQUEST::ERROR, "Errors");
    ASSERT_TRUE(Api().CallStartStart());
    Settle();
    EXPECT_FALSE(Shown(POPUP::NOT_MATCHING_DEVICE));
    EXPECT_FALSE(Shown(POPUP::COMMON));
    EXPECT_TRUE(errors.got.empty());
}

// One scripted reply with the notification and balances it must lead to. The two balances show how
// server_dia is applied: 30 with 4 unconfirmed gives 34 and keeps the 4, while a registration or a
// reset gives 30 and clears them. Replies without server_dia leave 0 and 4.
struct StartReplyCase {
    const char* name;
    // Reply text; none: the exchange fails.
    std::optional<std::string> reply;
    engine::ValueMap note;
    int diamond;
    int dum;
};

// Before each: 4 unconfirmed dia, balance 0.
const StartReplyCase kStartReplies[] = {
    {"registration", R"({"result": 1, "regist": true, "uid": "u-1", "nickname": "Guest1", "server_dia": 30})",
     {{"req", "2"}}, 30, 0},
    {"server count plus unconfirmed", R"({"result": 1, "server_dia": 30})", {{"req", "2"}}, 34, 4},
    {"server count with reset", R"({"result": 1, "server_dia": 30, "reset_dum_dia": 1})", {{"req", "2"}}, 30, 0},
    {"update required", R"({"result": 1, "update_must": true})", {{"req", "2"}, {"update_must", "1"}}, 0, 4},
    {"update advised", R"({"result": 1, "update_need": true, "update_must": false})",
     {{"req", "2"}, {"update_need", "1"}}, 0, 4},
    {"failed start ignores the update flag", R"({"result": 0, "update_must": true})",
     {{"req", "2"}, {"errorCode", "2"}}, 0, 4},
    {"no result", R"({"method": "start_first"})", {{"req", "2"}, {"errorCode", "2"}}, 0, 4},
    // No answer at all is a network failure: the network notice with its text.
    {"transport failure", std::nullopt,
     {{"req", "2"},
      {"errorCode", "1"},
      {"errorMsg", "Cannot connect to the network. Please check your connection and try again."}},
     0, 4},
};

class StartReplies : public LambdaFixture, public ::testing::WithParamInterface<StartReplyCase> {};

TEST_P(StartReplies, Notification)
{
    const StartReplyCase& c = GetParam();
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(0), false);
    // Reset first, so that exactly 4 are unconfirmed. Adding them must not raise the balance,
    // since the rows without server_dia expect it to be 0 still.
    User().ResetDumDia();
    User().AddDumDia(4, ":box4");
    if (c.reply)
        transport->QueueReply(*c.reply);
    else
        transport->QueueFailure();
    NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Loader");
    Api().CallStartFirst();
    Settle();
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_EQ(rec.got[0], engine::Value(c.note)) << rec.got[0].debug_string();
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), c.diamond);
    EXPECT_EQ(User().GetDumDia(), c.dum);
}

INSTANTIATE_TEST_SUITE_P(Start, StartReplies, ::testing::ValuesIn(kStartReplies),
                         [](const ::testing::TestParamInfo<StartReplyCase>& info) {
                             std::string n;
                             // Characters that GoogleTest refuses in a name become underscores:
                             // "transport failure" runs as "transport_failure".
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

using StartReplyDetails = LambdaFixture;

TEST_F(StartReplyDetails, UnreadableReplyCarriesTheReadersMessage)
{
    transport->QueueReply("not json at all");
    NotifyRecorder& rec = Receiver(ZU_REQUEST::START_FIRST, "Loader");
    Api().CallStartFirst();
    Settle();
    ASSERT_EQ(rec.got.size(), 1u);
    // An unreadable reply is reported with code 1, like a failed exchange, and not with the 2 of a
    // reply whose result is missing or 0.
    EXPECT_EQ(rec.got[0]["errorCode"].as_text(), "1");
    EXPECT_FALSE(rec.got[0]["errorMsg"].as_text().empty());
}

TEST_F(StartReplyDetails, SynchAndTimeOffsetAreTaken)
{
    transport->QueueReply(R"({"result": 1, "diff_utc": -120, "synch": 1, "t_shop_m": 1, "rtime_shop_m": 0,
        "t_shop_r": 0, "rtime_shop_r": 1800})");
    Api().CallStartFirst();
    Settle();
    EXPECT_EQ(ZULocalUser::GetDiffUTC(), -120);
    EXPECT_TRUE(User().GetIsSynchServer());
    EXPECT_EQ(User().loaded_t_shop_m, 1);
    EXPECT_EQ(User().loaded_t_shop_r, 0);
    EXPECT_EQ(User().loaded_rtime_shop_r, 1800);
    // The offset is static and outlives the fixture, so it is put back to 0 for the tests that run
    // after this one.
    ZULocalUser::SetDiffUTC(0);
}

TEST_F(StartReplyDetails, MismatchModelIsShownWithoutMarkup)
{
    // The model name comes from the reply with colour tags around it; the popup's text must keep
    // "Pixel" and lose the tags.
    transport->QueueReply(R"({"result": 0, "method": "not_matching_did", "dmodel": "<color=red>Pixel</color>"})");
    ASSERT_TRUE(Api().CallStartStart());
    Settle();
    engine::GameObject* popup = Popups().FindShowedPopup(POPUP::NOT_MATCHING_DEVICE);
    ASSERT_NE(popup, nullptr);
    const std::string shown = popup->get<PanelParam>()->GetParamObj().as_text();
    EXPECT_TRUE(NoMarkup(shown));
    EXPECT_NE(shown.find("Pixel"), std::string::npos);
}

} // namespace
} // namespace server_testing
