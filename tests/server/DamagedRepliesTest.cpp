// Damaged or hostile replies through the real path (request, transport,
// decoder, dispatcher, handler): none may crash the game, overflow a number,
// or change the player's state from a field that was not checked. The
// fixtures under fixtures/damaged/ are replies the game once handled wrongly.
#include <filesystem>
#include <functional>
#include <limits>
#include <map>

#include "LambdaFixture.h"
#include "engine/FileUtil.h"
#include "shell/screens/PopupCommon.h"
#include "state/SAVELOAD_100.h"
#include "state/testing/ZUFixedSaveProvider.h"

namespace server_testing {
namespace {

namespace fs = std::filesystem;
constexpr int32_t INT_MAX32 = std::numeric_limits<int32_t>::max();

std::string Fixture(const std::string& name)
{
    const auto text = engine::read_file(fs::path(ZU_TEST_SOURCE_DIR) / "tests/server/fixtures/damaged" / name);
    EXPECT_TRUE(text) << name;
    return text.value_or("");
}

// What a reply may change, taken before and after it.
struct Snapshot {
    int dia, dum, medal, totalMedal;
    std::string uid, name, code, stored;
    int diffUtc, tShopM, rtimeShopM, tShopR, rtimeShopR;
    bool operator==(const Snapshot&) const = default;
};

void PrintTo(const Snapshot& s, std::ostream* os)
{
    *os << "dia " << s.dia << " dum " << s.dum << " medal " << s.medal << " total " << s.totalMedal << " uid "
        << s.uid << " name " << s.name << " code " << s.code << " stored " << s.stored.size() << "B diff "
        << s.diffUtc << " shop " << s.tShopM << "/" << s.rtimeShopM << "/" << s.tShopR << "/" << s.rtimeShopR;
}

class DamagedReplies : public LambdaFixture {
protected:
    void SetUp() override
    {
        LambdaFixture::SetUp();
        // Saves can be written, so a save a reply should not cause shows.
        live = std::make_shared<ZUFixedSaveProvider>();
        SAVELOAD_100::AddSaveProvider(live);
        ZULocalUser::SetDiffUTC(0);
        User().SetUserId("uid-1");
        User().SetName("Hero");
        User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
        User().AssignToken(TOKEN::MEDAL, ZUDouble(1000), false);
        User().SetArchievement_totalMedal(5000);
        User().ResetDumDia();
        User().AddDumDia(4, ":box4");
        ASSERT_TRUE(User().SaveMB());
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
        return {u.GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), u.GetDumDia(),
                u.GetToken(TOKEN::MEDAL).GetInt1000ForSecure(), u.GetArchievement_totalMedal(), u.GetUserId(),
                u.GetUserName(), u.GetTmpCode(), H().app().prefs().get_string("dat100"), ZULocalUser::GetDiffUTC(),
                u.loaded_t_shop_m, u.loaded_rtime_shop_m, u.loaded_t_shop_r, u.loaded_rtime_shop_r};
    }

    // Sends the request that the reply answers and lets the reply arrive.
    void Exchange(const std::string& reply)
    {
        transport->QueueReply(reply);
        const auto parsed = engine::json::parse(reply);
        const std::string method = parsed && parsed->is_object() ? engine::json::get_text(*parsed, "method") : "";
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
    std::map<ZU_REQUEST, NotifyRecorder*> notes;
};

TEST_F(DamagedReplies, DeepNestingTakesTheErrorPath)
{
    const Snapshot before = Take();
    for (const std::string& deep : {Fixture("deep-10000.json"),
                                    "{\"result\":1,\"method\":\"add_dia\",\"msgs\":" + std::string(300000, '[') + "]}"}) {
        Notes(ZU_REQUEST::ERROR).clear();
        Exchange(deep);
        EXPECT_EQ(Take(), before);
        ASSERT_EQ(Notes(ZU_REQUEST::ERROR).size(), 1u) << "the error path";
        EXPECT_EQ(ShownMessage(POPUP::COMMON), static_cast<int>(PopupCommon::DESC::UNKNOWN_SERVER_ERROR));
    }
    // The same in the start-up reply: its error notification.
    transport->QueueReply("{\"result\":1,\"server_dia\":5,\"a\":" + std::string(100000, '[') + "}");
    Api().CallStartFirst();
    Settle();
    ASSERT_EQ(Notes(ZU_REQUEST::START_FIRST).size(), 1u);
    EXPECT_EQ(Notes(ZU_REQUEST::START_FIRST)[0]["errorCode"].as_text(), "1");
    EXPECT_EQ(Take(), before);
}

TEST_F(DamagedReplies, NumbersNearTheLimitSaturateInsteadOfOverflowing)
{
    // 2147483647 + 4 unconfirmed: the refusal keeps the unconfirmed on top.
    Exchange(Fixture("add_dia-777-int-max.json"));
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetInt1000ForSecure(), INT_MAX32 - 1) << "the request cap";
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), static_cast<double>(INT_MAX32));
    EXPECT_EQ(User().GetDumDia(), 4);

    User().AssignToken(TOKEN::DIAMOND, ZUDouble(20), false);
    Exchange(Fixture("start_first-int-max.json"));
    EXPECT_EQ(User().GetToken(TOKEN::DIAMOND).GetDouble(), static_cast<double>(INT_MAX32));

    User().SetArchievement_totalMedal(5000);
    Exchange(Fixture("start_rebirth-reward-int-max.json"));
    EXPECT_EQ(User().GetArchievement_totalMedal(), INT_MAX32);
    EXPECT_EQ(User().GetToken(TOKEN::MEDAL).GetDouble(), 1000.0 + INT_MAX32) << "big numbers hold the sum";
}

} // namespace
} // namespace server_testing
