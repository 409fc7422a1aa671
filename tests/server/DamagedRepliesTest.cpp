// Damaged or hostile replies through the real path (request, transport,
// decoder, dispatcher, handler): none may crash the game, overflow a number,
// or change the player's state from a field that was not checked. The
// fixtures under fixtures/damaged/ are replies the game once handled wrongly.
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <random>

#include "LambdaFixture.h"
#include "collection/ZUDeckReplies.h"
#include "economy/ZUQuestReplies.h"
#include "engine/FileUtil.h"
#include "server/ZUReplyRegistry.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/testing/ZUFixedSaveProvider.h"

namespace server_testing {
namespace {

namespace fs = std::filesystem;
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

// Reads a reply from the damaged fixtures folder. A missing file records a failure under its name
// and yields an empty text, so the calling test runs on instead of dereferencing nothing.
std::string Fixture(const std::string& name)
{
    const auto text = engine::read_file(fs::path(ZU_TEST_SOURCE_DIR) / "tests/server/fixtures/damaged" / name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

// What a reply may change, taken before and after it.
struct Snapshot {
    // A new field also has to be filled in Take, at the same position, and printed in PrintTo; the
    // defaulted comparison picks it up by itself.
    int dia, dum, medal, totalMedal;
    std::string uid, name, code, stored;
    int diffUtc, tShopM, rtimeShopM, tShopR, rtimeShopR;
    bool operator==(const Snapshot&) const = default;
};

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Snapshot. The stored save is printed only as its length: two different saves of equal size look
// alike in a failure message although the comparison tells them apart.
void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "dia " << s.dia << " dum " << s.dum << " medal " << s.medal << " total " << s.totalMedal << " uid "
        << s.uid << " name " << s.name << " code " << s.code << " stored " << s.stored.size() << "B diff "
        << s.diffUtc << " shop " << s.tShopM << "/" << s.rtimeShopM << "/" << s.tShopR << "/" << s.rtimeShopR;
}

// Gives each test a player with known values, a recorder for each of five kinds of notification,
// and Exchange to push one reply through the real path. Tests compare Take() before and after, or
// look at the recorded notifications.
class DamagedReplies : public LambdaFixture {
protected:
    void SetUp() override
    {
        LambdaFixture::SetUp();
        // Saves can be written, so a save a reply should not cause shows.
        live = std::make_shared<ZUFixedSaveProvider>();
        // Has to come before SaveMB below, which must succeed for the set-up to go on.
        SAVELOAD_100::AddSaveProvider(live);
        // The offset is static and outlives the fixture, so it is cleared here and again in
        // TearDown to keep tests from affecting each other.
        ZULocalUser::SetDiffUTC(0);
        User().SetUserId("uid-1");
        User().SetName("Hero");
        User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
        User().AssignToken(TOKEN::MEDAL, ZUDouble(1000), false);
        User().SetArchievement_totalMedal(5000);
        // Reset first, so that exactly 4 unconfirmed dia remain whatever the base fixture left.
        User().ResetDumDia();
        User().AddDumDia(4, ":box4");
        ASSERT_TRUE(User().SaveMB());
        // The number of the request goes into the recorder's name, which gives each of the five
        // its own name.
        for (ZU_REQUEST r : {ZU_REQUEST::ERROR, ZU_REQUEST::START_FIRST, ZU_REQUEST::CHANGE_NAME, ZU_REQUEST::SAVE,
                             ZU_REQUEST::LOAD})
            notes[r] = &Receiver(r, "Rec" + std::to_string(static_cast<int>(r)));
    }
    void TearDown() override
    {
        ZULocalUser::SetDiffUTC(0);
        LambdaFixture::TearDown();
    }

    Snapshot Take()
    {
        ZULocalUser& u = User();
        // The values are matched to the fields of Snapshot by position. Two swapped ints would
        // still compile and only mislabel a failure, so keep the order the same. The "dat100"
        // entry is the stored save, which exposes a save that a reply should not have caused.
        return {u.GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), u.GetDumDia(),
                u.GetToken(TOKEN::MEDAL).GetInt1000ForSecure(), u.GetArchievement_totalMedal(), u.GetUserId(),
                u.GetUserName(), u.GetTmpCode(), H().app().prefs().get_string("dat100"), ZULocalUser::GetDiffUTC(),
                u.loaded_t_shop_m, u.loaded_rtime_shop_m, u.loaded_t_shop_r, u.loaded_rtime_shop_r};
    }

    // Sends the request that the reply answers and lets the reply arrive.
    void Exchange(const std::string& reply)
    {
        // The reply has to be waiting before the request is made, since the request is what
        // fetches it.
        transport->QueueReply(reply);
        // Found by text, not by parsing: a deep reply must reach the game's reader first.
        std::string method;
        // Matches only the compact form without a space after the colon. A reply written otherwise
        // counts as having no method and goes out with the add_dia request.
        const std::string mark = "\"method\":\"";
        // For {"result":1,"method":"save"} the mark is found at 12 and is 10 long, so the name
        // starts at 22; the closing quote is at 26, and 26 - 12 - 10 gives the 4 letters of
        // "save".
        if (const size_t at = reply.find(mark); at != std::string::npos)
            method = reply.substr(at + mark.size(), reply.find('"', at + mark.size()) - at - mark.size());
        // Only these five methods get their own request. Any other reply, such as coupon_use or
        // open_magic, answers an add_dia request and still reaches its own handler, because the
        // reply is dispatched by the method it names.
        if (method == "start_first")
            Api().CallStartFirst();
        else if (method == "change_name")
            Api().CallStartChangeName("NewName");
        else if (method == "save")
            Api().CallSave("U0FWRQ==");
        else if (method == "load")
            Api().CallLoad("CODE1234");
        else if (method == "start_rebirth")
            Api().CallStartRebirth(120, 300, false, 0, 0, 0, "U0FWRQ==");
        else
            Api().CallAddDia(10);
        Settle();
    }

    // The notifications a receiver got.
    std::vector<engine::Value>& Notes(ZU_REQUEST r) { return notes[r]->got; }

    std::shared_ptr<ZUFixedSaveProvider> live;
    // Plain pointers to recorders that Receiver hands out by reference; the map does not own them.
    std::map<ZU_REQUEST, NotifyRecorder*> notes;
};

TEST_F(DamagedReplies, DeepNestingTakesTheErrorPath)
{
    const Snapshot before = Take();
    // The second text opens 300000 arrays and closes only one, so it is both very deep and
    // malformed. Both texts have to fail as an ordinary error and not exhaust the stack.
    for (const std::string& deep : {Fixture("deep-10000.json"),
                                    "{\"result\":1,\"method\":\"add_dia\",\"msgs\":" + std::string(300000, '[') + "]}"}) {
        // Without this the second pass would also count the first pass's notification and the
        // check for exactly one would fail.
        Notes(ZU_REQUEST::ERROR).clear();
        Exchange(deep);
        EXPECT_EQ(Take(), before);
        ASSERT_EQ(Notes(ZU_REQUEST::ERROR).size(), 1u) << "the error path";
        EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::UNKNOWN_SERVER_ERROR));
    }
    // The same in the start-up reply: its error notification.
    transport->QueueReply("{\"result\":1,\"server_dia\":5,\"a\":" + std::string(100000, '[') + "}");
    // Called directly because this reply has no method, so Exchange would send add_dia in its
    // place.
    Api().CallStartFirst();
    Settle();
    ASSERT_EQ(Notes(ZU_REQUEST::START_FIRST).size(), 1u);
    // Code "1" stands for a start-up reply that could not be read at all; one that is readable but
    // has a bad field gives "2", as the table of broken replies below shows.
    EXPECT_EQ(Notes(ZU_REQUEST::START_FIRST)[0]["errorCode"].as_text(), "1");
    EXPECT_EQ(Take(), before);
}

TEST_F(DamagedReplies, NumbersNearTheLimitSaturateInsteadOfOverflowing)
{
    // 2147483647 + 4 unconfirmed: the refusal keeps the unconfirmed on top.
    Exchange(Fixture("add_dia-777-int-max.json"));
    // The two getters differ at the limit: the integer one stops at 2147483646, while the double
    // shows the saturated 2147483647.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), INT_MAX32 - 1) << "the request cap";
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), static_cast<double>(INT_MAX32));
    EXPECT_EQ(User().GetDumDia(), 4);

    // Puts the balance back to 20, so the limit read next can only come from the start-up reply.
    User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
    Exchange(Fixture("start_first-int-max.json"));
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), static_cast<double>(INT_MAX32));

    User().SetArchievement_totalMedal(5000);
    Exchange(Fixture("start_rebirth-reward-int-max.json"));
    // The total is a 32-bit number and saturates: 5000 plus the reward would pass 2147483647, so
    // it stops there. The medal balance has no such limit and becomes 2147484647.
    EXPECT_EQ(User().GetArchievement_totalMedal(), INT_MAX32);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), 1000.0 + INT_MAX32) << "big numbers hold the sum";
}

// How a broken reply shows that it took the error path.
enum class ErrorPath { STRICT_SERVER_ERROR, START_FAILED, NAME_ERROR, SAVE_FAILED, LOAD_FAILED };

// One row of the table: a label for the trace, the reply, and the path that its failure has to
// take.
struct BrokenReply {
    const char* name;
    std::string reply; // a fixture file name (ending ".json") or the reply itself
    ErrorPath path;
};

const std::string kSoundSave = "KAAAAFNBVkU="; // only a stand-in: the handler passes "data" on untouched

// Texts that hold a number are accepted elsewhere ("12" is a sound dia count), so the text rows
// use words that cannot be read as one. 2147483648 is the first value past 32 bits. An empty name,
// uid or code counts as a missing one. A registration needs its server_dia, while another start-up
// reply may leave it out.
std::vector<BrokenReply> BrokenReplies()
{
    return {
        {"dia count as text", "add_dia-server_dia-text.json", ErrorPath::STRICT_SERVER_ERROR},
        {"dia count null in the rebirth reply", "start_rebirth-server_dia-null.json", ErrorPath::STRICT_SERVER_ERROR},
        {"dia count negative", R"({"result":1,"method":"add_dia","server_dia":-5})", ErrorPath::STRICT_SERVER_ERROR},
        {"dia count past 32 bits", R"({"result":1,"method":"add_dia","server_dia":2147483648})",
         ErrorPath::STRICT_SERVER_ERROR},
        {"dia count fractional", R"({"result":777,"method":"add_dia","server_dia":3.5})", ErrorPath::STRICT_SERVER_ERROR},
        {"registration without uid", "start_first-regist-no-uid.json", ErrorPath::START_FAILED},
        {"registration without nickname", R"({"result":1,"method":"start_first","regist":true,"uid":"u-9","server_dia":1})",
         ErrorPath::START_FAILED},
        {"registration with an empty uid", R"({"result":1,"method":"start_first","regist":true,"uid":"","nickname":"N","server_dia":1})",
         ErrorPath::START_FAILED},
        {"start-up dia count as text", R"({"result":1,"method":"start_first","server_dia":"abc"})", ErrorPath::START_FAILED},
        {"start-up shop field as text",
         R"({"result":1,"method":"start_first","synch":1,"t_shop_m":"x","rtime_shop_m":0,"t_shop_r":0,"rtime_shop_r":0,"server_dia":50})",
         ErrorPath::START_FAILED},
        {"start-up shop field missing", R"({"result":1,"method":"start_first","synch":1,"t_shop_m":3,"rtime_shop_m":0,"t_shop_r":0,"server_dia":50})",
         ErrorPath::START_FAILED},
        {"start-up negative refill time",
         R"({"result":1,"method":"start_first","synch":1,"t_shop_m":3,"rtime_shop_m":-60,"t_shop_r":0,"rtime_shop_r":0})", ErrorPath::START_FAILED},
        {"start-up time offset as text", R"({"result":1,"method":"start_first","diff_utc":"soon","server_dia":50})", ErrorPath::START_FAILED},
        {"start-up time offset null", R"({"result":1,"method":"start_first","diff_utc":null})", ErrorPath::START_FAILED},
        {"accepted name without the name", "change_name-no-nickname.json", ErrorPath::NAME_ERROR},
        {"accepted name that is empty", R"({"result":1,"method":"change_name","nickname":""})", ErrorPath::NAME_ERROR},
        {"upload without a code", "save-no-code.json", ErrorPath::SAVE_FAILED},
        {"upload with an empty code", R"({"method":"save","result":1,"code":""})", ErrorPath::SAVE_FAILED},
        {"negative rebirth reward", "start_rebirth-negative-reward.json", ErrorPath::STRICT_SERVER_ERROR},
        {"rebirth reward as text", R"({"result":1,"method":"start_rebirth","reward":"lots","server_dia":10})",
         ErrorPath::STRICT_SERVER_ERROR},
        {"download without a code", std::string(R"({"result":1,"method":"load","ver":"100","data":")") + kSoundSave + "\"}",
         ErrorPath::LOAD_FAILED},
        // Texts are JSON strings only: a boolean is no name and no code.
        {"accepted name that is a boolean", "change_name-nickname-false.json", ErrorPath::NAME_ERROR},
        {"accepted name that is a number", R"({"result":1,"method":"change_name","nickname":7})", ErrorPath::NAME_ERROR},
        {"upload whose code is a boolean", R"({"method":"save","result":1,"code":true})", ErrorPath::SAVE_FAILED},
        {"download whose code is a boolean",
         std::string(R"({"result":1,"method":"load","ver":"100","code":true,"data":")") + kSoundSave + "\"}",
         ErrorPath::LOAD_FAILED},
        {"registration without server_dia", "start_first-regist-no-server_dia.json", ErrorPath::START_FAILED},
        {"registration whose uid is a boolean",
         R"({"result":1,"method":"start_first","regist":true,"uid":true,"nickname":"N","server_dia":1})",
         ErrorPath::START_FAILED},
    };
}

TEST_F(DamagedReplies, BrokenRepliesTakeTheErrorPathAndChangeNothing)
{
    for (const BrokenReply& c : BrokenReplies()) {
        SCOPED_TRACE(c.name);
        // All recorders are emptied, not just the one this case expects, so a late or repeated
        // notification of an earlier case cannot satisfy this one.
        for (auto& [req, rec] : notes)
            rec->got.clear();
        // A popup left open by the previous case would make a strict server error appear to be
        // shown when it was not.
        Popups().ClosePopupIfAlive(POPUP::COMMON_STRICT);
        const size_t sentBefore = transport->Requests().size();
        // Taken anew for each case, so a change made by one reply is reported once and not again
        // for each later row.
        const Snapshot before = Take();

        // Replies written in place end in a brace, so the ending tells the two apart. The length
        // test comes first because size() - 5 would wrap around for a shorter text.
        const bool isFile = c.reply.size() > 5 && c.reply.compare(c.reply.size() - 5, 5, ".json") == 0;
        Exchange(isFile ? Fixture(c.reply) : c.reply);

        EXPECT_EQ(Take(), before) << "nothing changed";
        // Exactly one more request means the one Exchange made. An accepted download would be
        // followed by load_used, so a second request shows that the broken reply was taken as
        // sound.
        EXPECT_EQ(transport->Requests().size(), sentBefore + 1) << "no follow-up request (load_used)";
        // Expects a single notification and returns it. When there is none it returns an empty
        // value, since calling back() on an empty vector is undefined.
        auto onlyNote = [&](ZU_REQUEST r) -> engine::Value {
            EXPECT_EQ(Notes(r).size(), 1u);
            return Notes(r).empty() ? engine::Value() : Notes(r).back();
        };
        switch (c.path) {
        case ErrorPath::STRICT_SERVER_ERROR:
            EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::UNKNOWN_SERVER_ERROR));
            break;
        case ErrorPath::START_FAILED:
            EXPECT_EQ(onlyNote(ZU_REQUEST::START_FIRST)["errorCode"].as_text(), "2");
            break;
        case ErrorPath::NAME_ERROR:
            // The expected code is 0, so the -1 given to as_int keeps a missing code from passing
            // as a match.
            EXPECT_EQ(onlyNote(ZU_REQUEST::CHANGE_NAME)["code"].as_int(-1), 0);
            break;
        case ErrorPath::SAVE_FAILED:
            EXPECT_EQ(onlyNote(ZU_REQUEST::SAVE)["errorCode"].as_text(), "-1");
            break;
        case ErrorPath::LOAD_FAILED:
            EXPECT_EQ(onlyNote(ZU_REQUEST::LOAD)["errorCode"].as_text(), "-1");
            break;
        }
    }
}

TEST_F(DamagedReplies, ACouponWithoutAUsableKindPaysNothing)
{
    // COUPON_USE is not among the recorders made in SetUp, so this test adds its own.
    NotifyRecorder& rec = Receiver(ZU_REQUEST::COUPON_USE, "Coupons");
    const double gold = User().GetToken(TOKEN::GOLD).GetDouble();
    for (const std::string& reply :
         {Fixture("coupon_use-no-token.json"),
          std::string(R"({"result":1,"method":"coupon_use","token":"gold","value":500,"coupon":"GOLD500"})"),
          std::string(R"({"result":1,"method":"coupon_use","token":null,"value":500,"coupon":"GOLD500"})"),
          std::string(R"({"result":1,"method":"coupon_use","token":false,"value":500,"coupon":"GOLD500"})"),
          std::string(R"({"result":1,"method":"coupon_use","token":0,"value":"lots","coupon":"GOLD500"})")}) {
        SCOPED_TRACE(reply);
        rec.got.clear();
        // Sent as the answer to an add_dia request, yet the coupon handler receives it, as the
        // recorded notification proves.
        Exchange(reply);
        EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), gold);
        ASSERT_EQ(rec.got.size(), 1u);
        // A missing, textual, null or false kind must not be read as 0, because 0 is the gold kind
        // and would pay out. A textual value is refused in the same way.
        EXPECT_EQ(rec.got[0]["errorCode"].as_int(-1), 5);
        EXPECT_EQ(User().GetLastCoupon(), "0");
    }
    // A gold coupon that names its kind pays.
    rec.got.clear();
    // The counterpart of the refusals: kind 0 with a numeric value adds 500 gold, which shows that
    // the cases above failed because of their bad fields and not because coupons never pay here.
    Exchange(R"({"result":1,"method":"coupon_use","token":0,"value":500,"coupon":"GOLD500X"})");
    EXPECT_EQ(User().GetToken(TOKEN::GOLD).GetDouble(), gold + 500);
    ASSERT_EQ(rec.got.size(), 1u);
    EXPECT_FALSE(rec.got[0].has("errorCode"));
}

TEST_F(DamagedReplies, AChargedPurchaseWithoutItsItemShowsTheServerError)
{
    // The quests and the collection own these two.
    ZUQuestReplies::Register(ZUReplyRegistry::Current());
    // Both sets of handlers have to be registered before the first exchange, or the replies below
    // would find no owner.
    ZUDeckReplies::Register(ZUReplyRegistry::Current());
    for (const char* reply : {R"({"result":1,"method":"open_magic","server_dia":15})",
                              R"({"result":1,"method":"release_magic_slot","server_dia":15,"magic_index":"x"})",
                              R"({"result":1,"method":"unlock_magic_slot","server_dia":15})",
                              R"({"result":1,"method":"auto_quest","server_dia":15})",
                              R"({"result":1,"method":"withdraw_medal","server_dia":15})"}) {
        SCOPED_TRACE(reply);
        Notes(ZU_REQUEST::ERROR).clear();
        // The popup and the recorder are both cleared on each pass, so each reply has to show its
        // own error.
        Popups().ClosePopupIfAlive(POPUP::COMMON);
        Exchange(reply);
        EXPECT_EQ(Notes(ZU_REQUEST::ERROR).size(), 1u) << "waiting screens are released";
        EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::UNKNOWN_SERVER_ERROR));
    }
    // Refused purchases keep their own notice.
    Notes(ZU_REQUEST::ERROR).clear();
    Popups().ClosePopupIfAlive(POPUP::COMMON);
    // The item is missing here too, but result 777 is judged first: the player sees the
    // not-enough-dia message in the strict popup and no ERROR notification is sent.
    Exchange(R"({"result":777,"method":"open_magic","server_dia":15})");
    EXPECT_TRUE(Notes(ZU_REQUEST::ERROR).empty());
    EXPECT_EQ(ShownMessage(POPUP::COMMON_STRICT), static_cast<int>(PopupCommon::DESC::NOT_ENOUGH_DIA));
}

TEST_F(DamagedReplies, SoundRepliesStillChangeWhatTheyCarry)
{
    Exchange(R"({"result":1,"method":"start_first","regist":true,"uid":"u-2","nickname":"Guest2","server_dia":30})");
    EXPECT_EQ(User().GetUserId(), "u-2");
    EXPECT_EQ(User().GetUserName(), "Guest2");
    // The server's count replaces the balance: 30, not 30 plus the 4 unconfirmed dia from SetUp.
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 30);

    // "3" as text is read as the number 3. The time offset may be negative, unlike the refill
    // times, which are refused below zero.
    Exchange(R"({"result":1,"method":"start_first","synch":1,"t_shop_m":"3","rtime_shop_m":60,"t_shop_r":2,"rtime_shop_r":0,"diff_utc":-30})");
    EXPECT_EQ(User().loaded_t_shop_m, 3);
    EXPECT_EQ(User().loaded_rtime_shop_m, 60);
    EXPECT_EQ(ZULocalUser::GetDiffUTC(), -30);

    Exchange(R"({"result":1,"method":"change_name","nickname":"Brave"})");
    EXPECT_EQ(User().GetUserName(), "Brave");
    Exchange(R"({"result":1,"method":"save","code":"ABCD123456"})");
    EXPECT_EQ(User().GetTmpCode(), "ABCD123456");

    // Restates the starting values so the sums can be read here: 1000 + 300 gives 1300 medals and
    // 5000 + 300 gives a total of 5300.
    User().AssignToken(TOKEN::MEDAL, ZUDouble(1000), false);
    User().SetArchievement_totalMedal(5000);
    Exchange(R"({"result":1,"method":"start_rebirth","reward":300,"server_dia":"12"})");
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetInt1000ForSecure(), 1300);
    EXPECT_EQ(User().GetArchievement_totalMedal(), 5300);
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), 12);

    Notes(ZU_REQUEST::LOAD).clear();
    Exchange(R"({"result":1,"method":"load","ver":"100","data":"QUJD","code":"CODE1234"})");
    ASSERT_EQ(Notes(ZU_REQUEST::LOAD).size(), 1u);
    EXPECT_EQ(Notes(ZU_REQUEST::LOAD)[0]["code"].as_text(), "CODE1234");
}

// Seeded mutations of sound replies of every kind: each either takes an
// error path or leaves every balance in its range, and a success notice
// always carries what its screen needs. Meant for the sanitizer build too.
class ReplyFuzz : public DamagedReplies {
protected:
    using Json = engine::json::Json;

    // Each base is a valid object, which Mutate relies on when it dereferences the parse result
    // without a check.
    static std::vector<std::string> Bases()
    {
        return {
            R"({"result":1,"method":"add_dia","server_dia":70,"add_dia":10})",
            R"({"result":777,"method":"add_dia","server_dia":40})",
            R"({"result":1,"method":"start_first","regist":true,"uid":"u-5","nickname":"G5","server_dia":30,"diff_utc":5})",
            R"({"result":1,"method":"start_first","synch":1,"t_shop_m":1,"rtime_shop_m":60,"t_shop_r":2,"rtime_shop_r":0,"server_dia":9,"reset_dum_dia":1})",
            R"({"result":1,"method":"change_name","nickname":"Brave"})",
            R"({"result":1,"method":"save","code":"ABCD123456"})",
            R"({"result":1,"method":"load","ver":"100","data":"QUJD","code":"CODE1234"})",
            R"({"result":1,"method":"start_rebirth","reward":300,"server_dia":12})",
            R"({"result":1,"method":"pre_save","pre_save":1,"server_dia":15})",
        };
    }
    // Picks a value at or past a limit, or of the wrong type. The lowest 32-bit number is written
    // as -2147483647 - 1 because the literal 2147483648 does not fit an int, and negating it would
    // give a wider type.
    static Json Odd(std::mt19937& gen)
    {
        static const Json pool[] = {Json(2147483647), Json(2147483648LL), Json(-2147483647 - 1), Json(-1), Json(0),
                                    Json(9223372036854775807LL), Json(18446744073709551615ULL), Json(1e300), Json(-0.5),
                                    Json("abc"), Json(""), Json("2147483647"), Json("-7"), Json(nullptr), Json(true),
                                    Json::array(), Json::object(), Json("1e9")};
        return pool[std::uniform_int_distribution<size_t>(0, std::size(pool) - 1)(gen)];
    }
    // One to three changes of fields, or of the text itself.
    static std::string Mutate(const std::string& base, std::mt19937& gen)
    {
        Json j = *engine::json::parse(base);
        // The keys are collected once, before any change, so a later change can pick a key that
        // was already erased and put it back with an odd value.
        std::vector<std::string> keys;
        for (auto it = j.begin(); it != j.end(); ++it)
            keys.push_back(it.key());
        const int changes = std::uniform_int_distribution<int>(1, 3)(gen);
        for (int n = 0; n < changes; ++n) {
            const std::string& key = keys[std::uniform_int_distribution<size_t>(0, keys.size() - 1)(gen)];
            switch (std::uniform_int_distribution<int>(0, 3)(gen)) {
            // The method is neither erased nor replaced by a field change, so the reply keeps
            // reaching the handler it was written for.
            case 0:
                if (key != "method")
                    j.erase(key);
                break;
            case 1:
                if (key != "method")
                    j[key] = Odd(gen);
                break;
            case 2:
                // One draw in three makes the reply a refusal with 777, the others a success with
                // 1.
                j["result"] = std::uniform_int_distribution<int>(0, 2)(gen) == 0 ? Json(777) : Json(1);
                break;
            default: {
                // Mostly fields that belong to other kinds of reply, to show that a handler copes
                // with a field it does not expect.
                static const char* extras[] = {"server_dia", "reward", "code", "nickname", "uid", "regist", "synch",
                                               "diff_utc", "reset_dum_dia", "server_repair", "error_code"};
                j[extras[std::uniform_int_distribution<size_t>(0, std::size(extras) - 1)(gen)]] = Odd(gen);
            }
            }
        }
        // About one text in ten then gets one character replaced by a printable one (32 to 126).
        // The length stays the same, and the result may no longer be JSON or may name an unknown
        // method.
        std::string text = j.dump();
        // Now and then damage the text itself.
        if (std::uniform_int_distribution<int>(0, 9)(gen) == 0 && !text.empty())
            text[std::uniform_int_distribution<size_t>(0, text.size() - 1)(gen)] =
                static_cast<char>(std::uniform_int_distribution<int>(32, 126)(gen));
        return text;
    }
    // Checks what has to hold after any reply, accepted or refused, so the caller need not know
    // which mutation was made.
    void ExpectInRange(const std::string& reply)
    {
        ZULocalUser& u = User();
        // Read as a double because the integer getter is capped and would hide a balance above the
        // limit.
        const double dia = u.GetToken(TOKEN::DIAMOND).GetDouble();
        EXPECT_GE(dia, 0.0) << reply;
        EXPECT_LE(dia, static_cast<double>(INT_MAX32)) << reply;
        EXPECT_GE(u.GetDumDia(), 0) << reply;
        EXPECT_GE(u.GetToken(TOKEN::MEDAL).GetDouble(), 1000.0) << "medals never taken: " << reply;
        EXPECT_GE(u.GetArchievement_totalMedal(), 5000) << reply;
        EXPECT_FALSE(u.GetUserId().empty()) << reply;
        EXPECT_FALSE(u.GetUserName().empty()) << reply;
        for (int v : {u.loaded_t_shop_m, u.loaded_rtime_shop_m, u.loaded_t_shop_r, u.loaded_rtime_shop_r})
            EXPECT_GE(v, 0) << reply;
        for (ZU_REQUEST r : {ZU_REQUEST::SAVE, ZU_REQUEST::LOAD}) {
            for (const engine::Value& note : Notes(r)) {
                // Notes that carry either of these keys are skipped; any other one counts as a
                // success and needs a code that is not empty.
                if (!note.has("errorCode") && !note.has("bfbca695")) {
                    EXPECT_FALSE(note["code"].as_text().empty()) << "a success without its code: " << reply;
                }
            }
        }
    }
};

TEST_F(ReplyFuzz, MutatedRepliesTakeTheErrorPathOrStayInRange)
{
    constexpr int CASES_PER_KIND = 2000;
    // A fixed seed repeats the same replies on each run with the same standard library. The
    // distributions are not specified exactly, so another library may draw different ones.
    std::mt19937 gen(33u);
    for (const std::string& base : Bases()) {
        // Nine bases with 2000 mutations each make 18000 exchanges. The player's state carries
        // over from one to the next, so a failure can depend on earlier replies as well as on the
        // one printed.
        for (int i = 0; i < CASES_PER_KIND; ++i) {
            const std::string reply = Mutate(base, gen);
            for (auto& [req, rec] : notes)
                rec->got.clear();
            Exchange(reply);
            ExpectInRange(reply);
            if (HasFailure())
                return; // one reply is enough to look at
            // Back to a known start now and then, so sums near the limit stay possible.
            if (i % 50 == 0) {
                // Happens at i = 0, 50, 100 and so on, 40 times for each base. Without it a
                // balance that once reached the limit could stay there and hide later additions.
                User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
                User().SetArchievement_totalMedal(std::max(User().GetArchievement_totalMedal(), 5000));
            }
            Popups().ClosePopupIfAlive(POPUP::COMMON_STRICT);
            Popups().ClosePopupIfAlive(POPUP::COMMON);
        }
    }
}

} // namespace
} // namespace server_testing
