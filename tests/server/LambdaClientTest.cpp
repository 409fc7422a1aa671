// The client's sending, dispatching and failure paths against a scripted
// transport.
#include "LambdaFixture.h"

#include <optional>

#include "engine/Text.h"
#include "engine/Time.h"

namespace server_testing {
namespace {

// A successful reply that names its method, so the client can find the handler. Tests that just
// need a request to complete reuse it, whatever name they asked for.
constexpr const char* NAME_REPLY = R"({"result": 1, "method": "change_name", "nickname": "Bob"})";

// One exchange and its expected outcome: which receiver hears about it, which popup comes up and
// with what message number. The flags and counts are independent, because a reply can show a popup
// without an error note, as the ban and the time-out without result do.
struct ReplyCase {
    const char* name;
    // The reply text; none: the exchange fails.
    std::optional<std::string> reply;
    bool pvpVictoryPending;
    // "change_name" reached its handler.
    bool handled;
    int errorNotes;
    // The one numbered popup expected, POPUP::MAX for none.
    POPUP popup;
    // A negative number skips the message check. Rows that expect no popup use it, and so does the
    // ban, whose popup carries a text instead of a number.
    int message;
};

// Near-identical rows pin down what decides the path. A time-out text with result 0 gives message
// 46 and an error note, but without a result it gives 40 and no note. The "block" code bans when
// result is 0, while with result 1 the handler still runs. Maintenance wins even over result 1.
const ReplyCase kReplyCases[] = {
    {"plain object", std::string(NAME_REPLY), false, true, 0, POPUP::MAX, -1},
    {"string-wrapped object", R"("{\"result\": 1, \"method\": \"change_name\", \"nickname\": \"Bob\"}")", false, true,
     0, POPUP::MAX, -1},
    {"no method", R"({"result": 1})", false, false, 1, POPUP::COMMON, 47},
    {"method not in the table", R"({"result": 1, "method": "no_such_method"})", false, false, 1, POPUP::COMMON, 47},
    {"failed, function timed out", R"({"result": 0, "errorMessage": "Task timed out after 6.01 seconds"})", false,
     false, 1, POPUP::COMMON, 46},
    {"timed out without result", R"({"errorMessage": "Task timed out after 6.01 seconds"})", false, false, 0,
     POPUP::COMMON, 40},
    {"function failure", R"({"errorType": "TypeError", "errorMessage": "boom", "stackTrace": []})", false, false, 1,
     POPUP::COMMON, 40},
    {"ban", R"({"result": 0, "error_code": "block", "method": "change_name"})", false, false, 0,
     POPUP::COMMON_WITH_STRING, -1},
    {"block with success runs the handler", R"({"result": 1, "error_code": "block", "method": "change_name"})", false,
     true, 0, POPUP::MAX, -1},
    {"maintenance", R"({"result": 1, "server_repair": true, "method": "change_name"})", false, false, 0, POPUP::MAX,
     -1},
    {"unreadable reply", "<html>502 Bad Gateway</html>", false, false, 1, POPUP::COMMON, 40},
    {"reply that is not an object", "[1, 2, 3]", false, false, 1, POPUP::COMMON, 40},
    {"transport failure", std::nullopt, false, false, 1, POPUP::COMMON_STRICT, 14},
    {"transport failure with a PVP victory pending", std::nullopt, true, false, 1, POPUP::COMMON_STRICT, 15},
};

class ReplyPaths : public LambdaFixture, public ::testing::WithParamInterface<ReplyCase> {};

// Runs one row from sending to release. Separate receivers for CHANGE_NAME and ERROR show which
// way the reply went, and the checks at the end require the waiting flag, the loading count and
// the overlay to be cleared however the exchange ended.
TEST_P(ReplyPaths, DispatchNotifyAndRelease)
{
    const ReplyCase& c = GetParam();
    NotifyRecorder& names = Receiver(ZU_REQUEST::CHANGE_NAME, "Names");
    NotifyRecorder& errors = Receiver(ZU_REQUEST::ERROR, "Errors");
    // Must be stored before the request fails: the pending victory is what turns message 14 into
    // 15 on the same transport failure.
    if (c.pvpVictoryPending)
        User().SaveTemporarilyPvpVictory();
    if (c.reply)
        transport->QueueReply(*c.reply);
    else
        transport->QueueFailure("connection refused");

    // The overlay is checked between sending and settling, because by the time the frames have run
    // the reply has already taken it down again.
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    EXPECT_TRUE(OverlayShown());
    Settle();

    EXPECT_EQ(names.got.size(), c.handled ? 1u : 0u);
    EXPECT_EQ(errors.got.size(), static_cast<size_t>(c.errorNotes));
    // Runs zero times for rows without error notes; the size check above covers those.
    for (const engine::Value& v : errors.got)
        EXPECT_EQ(v["req"].as_int(), 1);
    // Checks the three popups, not just the expected one, so an extra popup fails the row too.
    // With POPUP::MAX none of them matches, and each must be hidden.
    for (POPUP p : {POPUP::COMMON, POPUP::COMMON_STRICT, POPUP::COMMON_WITH_STRING})
        EXPECT_EQ(Shown(p), p == c.popup) << static_cast<int>(p);
    if (c.message >= 0) {
        EXPECT_EQ(ShownMessage(c.popup), c.message);
    }
    // Released on every path.
    EXPECT_FALSE(Api().IsWaitingResponse());
    EXPECT_EQ(Api().CountLoading(), 0);
    EXPECT_FALSE(OverlayShown());
}

INSTANTIATE_TEST_SUITE_P(Client, ReplyPaths, ::testing::ValuesIn(kReplyCases),
                         [](const ::testing::TestParamInfo<ReplyCase>& info) {
                             // GoogleTest accepts only letters, digits and underscores in a
                             // parameter name, so "plain object" becomes "plain_object". Names
                             // must still differ after this replacement. The cast is needed
                             // because isalnum is undefined for negative char values.
                             std::string n;
                             for (const char* p = info.param.name; *p; ++p)
                                 n += std::isalnum(static_cast<unsigned char>(*p)) ? *p : '_';
                             return n;
                         });

using LambdaClient = LambdaFixture;

// A refused call returns false and leaves no trace: one request on the transport and a loading
// count of 1, not 2.
TEST_F(LambdaClient, SecondRequestWhileWaitingIsDroppedAndSendsNothing)
{
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    EXPECT_FALSE(Api().CallStartChangeName("Eve"));
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Api().CountLoading(), 1);
    EXPECT_TRUE(Api().IsWaitingResponse());

    // Queued after "Bob" was sent, so this reply is left for the later "Eve" request.
    transport->QueueReply(NAME_REPLY);
    // One second past the default time-out, enough for the unanswered request to expire and free
    // the client.
    H().advance(platform::CloudTransport::DEFAULT_TIMEOUT_SECONDS + 1.0);
    EXPECT_FALSE(Api().IsWaitingResponse());
    EXPECT_FALSE(OverlayShown());
    // The first request had no scripted answer: it ended by time-out.
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), 14);
    // Idle again: the next request goes out.
    EXPECT_TRUE(Api().CallStartChangeName("Eve"));
    Settle();
    // The two requests are "Bob" and the second "Eve"; the refused one was not kept for later.
    EXPECT_EQ(transport->Requests().size(), 2u);
}

// With its last argument true, the call goes out without raising the waiting flag or the loading
// count. Its completion must not lower them either, or it would release a request that is still
// under way.
TEST_F(LambdaClient, PingTouchesNeitherBusyFlagNorOverlay)
{
    transport->QueueReply(NAME_REPLY);
    ASSERT_TRUE(Api().CallLambda(ZULambdaAPI::AWS_FUNC_START, R"({"method":"ping"})", true));
    EXPECT_FALSE(Api().IsWaitingResponse());
    EXPECT_EQ(Api().CountLoading(), 0);
    // A counted request sent meanwhile keeps its flag when the ping completes.
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    // Frames are stepped by hand. The ping was sent first and takes the one queued reply, while
    // the name change has none and must still be waiting at the checks below.
    H().step();
    H().step();
    EXPECT_TRUE(Api().IsWaitingResponse());
    EXPECT_EQ(Api().CountLoading(), 1);
}

// Unlike a second name change, a dia grant made while the client waits is accepted: CallAddDia
// returns true, the grant is held in the queue and it goes out once the first reply is in. The
// scripted replies are used in sending order.
TEST_F(LambdaClient, GrantWaitsForTheAwaitedRequestInsteadOfBeingLost)
{
    transport->QueueReply(NAME_REPLY);
    transport->QueueReply(R"({"result": 1, "method": "add_dia", "server_dia": 60, "add_dia": 10})");
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    ASSERT_TRUE(Api().CallAddDia(10));
    EXPECT_EQ(transport->Requests().size(), 1u);
    EXPECT_EQ(Api().QueuedCount(), 1u);
    Settle();
    ASSERT_EQ(transport->Requests().size(), 2u);
    const auto sent = engine::json::parse(transport->Requests()[1].json);
    ASSERT_TRUE(sent);
    EXPECT_EQ(engine::json::get_text(*sent, "method"), "add_dia");
    EXPECT_EQ(engine::json::get_int(*sent, "add_dia"), 10);
    // The balance ends at the server's total of 60, not at the 10 that was granted.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 60);
    EXPECT_EQ(Api().QueuedCount(), 0u);
    EXPECT_FALSE(OverlayShown());
}

// Covers three rules of the receiver list: registering an object twice counts once, an inactive
// object stays registered but is not told, and a destroyed one drops out. That leaves "Twice" and
// "Hidden", hence 2.
TEST_F(LambdaClient, RegistrationsAreUniqueSkipInactiveAndDropDestroyed)
{
    engine::GameObject& obj = engine::create_object("Twice");
    NotifyRecorder& twice = obj.add_component<NotifyRecorder>();
    Api().RegistNotifyRequest(ZU_REQUEST::LOAD, &obj);
    Api().RegistNotifyRequest(ZU_REQUEST::LOAD, &obj);
    NotifyRecorder& hidden = Receiver(ZU_REQUEST::LOAD, "Hidden");
    hidden.game_object().set_active(false);
    NotifyRecorder& gone = Receiver(ZU_REQUEST::LOAD, "Gone");
    engine::destroy(&gone.game_object());
    EXPECT_EQ(Api().CountNotifyReceivers(ZU_REQUEST::LOAD), 2u);

    // The number is sent as text here and as an integer further down; both reach the receiver and
    // read back as 13.
    Api().NotifyRequest(ZU_REQUEST::LOAD, engine::Value(engine::ValueMap{{"req", std::string("13")}}));
    ASSERT_EQ(twice.got.size(), 1u);
    EXPECT_EQ(twice.got[0]["req"].as_int(), 13);
    EXPECT_TRUE(hidden.got.empty());

    // Shown again, the hidden receiver is still registered.
    hidden.game_object().set_active(true);
    Api().NotifyRequest(ZU_REQUEST::LOAD, engine::Value(engine::ValueMap{{"req", 13}}));
    EXPECT_EQ(hidden.got.size(), 1u);
    EXPECT_EQ(twice.got.size(), 2u);
    // Other numbers are not told.
    Api().NotifyRequest(ZU_REQUEST::SAVE, engine::Value(engine::ValueMap{{"req", 12}}));
    EXPECT_EQ(twice.got.size(), 2u);
}

// The support number has to be in the settings before the ban reply arrives. It belongs in the
// popup text for the player but must stay out of the log.
TEST_F(LambdaClient, BanMessageCarriesTheSupportNumberAsPlainText)
{
    ZULambdaSettings settings;
    settings.supportPhoneNumber = "02-1234-5678";
    ZULambdaAPI::SetSettings(settings);
    transport->QueueReply(R"({"result": 0, "error_code": "block", "method": "change_name"})");
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    Settle();
    engine::GameObject* popup = Popups().FindShowedPopup(POPUP::COMMON_WITH_STRING);
    ASSERT_NE(popup, nullptr);
    const std::string text = popup->get<PanelParam>()->GetParamObj().as_text();
    EXPECT_NE(text.find("02-1234-5678"), std::string::npos);
    EXPECT_NE(text.find("블럭처리"), std::string::npos);
    // The brackets of the message would otherwise read as markup.
    EXPECT_TRUE(NoMarkup(text));
    EXPECT_FALSE(H().log_contains("02-1234-5678"));
}

// Result 1 would normally run the handler, so the unchanged user name shows that the maintenance
// flag was looked at first.
TEST_F(LambdaClient, MaintenanceStopsTheGameAndDisablesSaving)
{
    transport->QueueReply(R"({"result": 1, "server_repair": true, "method": "change_name"})");
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    Settle();
    EXPECT_TRUE(User().IsDisableSaveData());
    // The time scale is read after one more frame.
    H().step();
    EXPECT_EQ(engine::app().time().time_scale(), 0.0f);
    // Maintenance comes first: the handler does not run.
    EXPECT_NE(User().GetUserName(), "Bob");
}

TEST_F(LambdaClient, FunctionFailureLogsItsStack)
{
    // The J delimiter is required: the text contains go() followed by a quote, which would end a
    // raw string without a delimiter.
    transport->QueueReply(R"J({"errorType": "TypeError", "errorMessage": "x is undefined",
        "stackTrace": [["index.js", 12, "handler", "x.y"], ["lib.js", 3, "run", "go()"]]})J");
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    Settle();
    // The elements of a stack entry are read by position as file, line, function and source text.
    // Entries follow one another with no separator, so the second "stack filename" comes straight
    // after "x.y".
    EXPECT_TRUE(H().log_contains("Error API type: TypeError msg : x is undefined, stackTrace : "
                                 "stack filename:index.js, line:12, funcName:handler, str:x.y"
                                 "stack filename:lib.js, line:3, funcName:run, str:go()"));
}

TEST_F(LambdaClient, UnreadableReplyIsLoggedWithoutItsSecrets)
{
    // The closing brace is missing, so parsing fails although the start looks like a good reply.
    // The failure must be logged without quoting the reply text.
    transport->QueueReply(R"({"result": 1, "method": "load", "code": "SECRETCODE", "data": "QUJD")");
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    Settle();
    EXPECT_TRUE(H().log_contains(" Exception: "));
    EXPECT_FALSE(H().log_contains("SECRETCODE"));
    EXPECT_EQ(ShownMessage(POPUP::COMMON), 40);
}

// After the destroy, Instance() returns null and logs the reason. Api() dereferences that pointer,
// so it must not be used past this point.
TEST_F(LambdaClient, WithoutLambdaComponentInstanceIsNullAndLogged)
{
    engine::destroy(&Api().game_object());
    H().step();
    EXPECT_EQ(ZULambdaAPI::Instance(), nullptr);
    EXPECT_TRUE(H().log_contains("needs one active ZULambdaAPI"));
}

} // namespace
} // namespace server_testing

namespace server_testing {
namespace {

// The same client object must still be there after the load, with its receiver list intact.
TEST_F(LambdaClient, ClientAndItsRegistrationsSurviveASceneLoad)
{
    ZULambdaAPI* before = &Api();
    NotifyRecorder& rec = Receiver(ZU_REQUEST::CHANGE_NAME, "Kept");
    // The receiver's own object would otherwise go with the old scene, leaving the kept
    // registration nobody to tell.
    engine::keep_across_loads(&rec.game_object());
    ASSERT_TRUE(H().load_scene("Start"));
    ASSERT_EQ(ZULambdaAPI::Instance(), before);
    Api().NotifyRequest(ZU_REQUEST::CHANGE_NAME, engine::Value(engine::ValueMap{{"req", 3}, {"code", 1}}));
    EXPECT_EQ(rec.got.size(), 1u);
}

} // namespace
} // namespace server_testing

namespace server_testing {
namespace {

// With the last argument true, a call made while the client is busy returns true and is tried
// again later instead of being dropped.
TEST_F(LambdaClient, WaitingCallRetriesUntilTheClientIsFree)
{
    platform::TransportFaults slow;
    // The first reply comes at 1 s and the retry at 2 s. At 1.5 s the client is free but nothing
    // new has been sent; at 2.5 s the second request is out.
    slow.delaySeconds = 1.0;
    transport->SetFaults(slow);
    transport->QueueReply(NAME_REPLY);
    transport->QueueReply(NAME_REPLY);
    ASSERT_TRUE(Api().CallStartChangeName("Bob"));
    ASSERT_TRUE(Api().RequestLamba(ZULambdaAPI::AWS_FUNC_START, R"({"method":"change_name","uid":"u"})", false, true));
    EXPECT_EQ(transport->Requests().size(), 1u);
    // The first try was refused; the retry comes 2 s later, once free.
    H().advance(1.5);
    EXPECT_EQ(transport->Requests().size(), 1u);
    H().advance(1.0);
    EXPECT_EQ(transport->Requests().size(), 2u);
    Settle();
    EXPECT_FALSE(Api().IsWaitingResponse());
}

} // namespace
} // namespace server_testing
