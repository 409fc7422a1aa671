/*
 * Checks the save writer and reader against each other and each on its own. The round trip fills
 * the user and the live state with telling values, saves, restarts the App and compares what was
 * loaded. The writer tests open the bytes from BuildSave directly, or look at the preference entry
 * after a save that succeeds, is refused or is cut short. The reader tests put RawSave or
 * BuildSave bytes under the save's key and let ZULocalUser or LoadUserData read them. ZULocalUser
 * reads the save when its instance is first asked for in an App, so an entry has to be set before
 * that or loaded by an explicit call.
 */
#include <gtest/gtest.h>

#include "engine/Checksum.h"

#include <limits>

#include "data/Formula.h"
#include "engine/LogCapture.h"
#include "state/SaveFixture.h"
#include "state/ZUSaveDump.h"

#include <nlohmann/json.hpp>

using save_test::FullLive;
using save_test::RawSave;
using save_test::START_UTC;

namespace {

class SaveTest : public save_test::SaveFixture {
protected:
    // Every local-user field the save keeps, set to values no new player has.
    static void FillUser(ZULocalUser& u)
    {
        // Each token gets its own amount, token 5 for example 5007, so two swapped balances cannot
        // pass.
        for (int t = 0; t < ZULocalUser::NUM_TOKENS; ++t)
            u.AssignToken(static_cast<TOKEN>(t), ZUDouble(1000 * t + 7), false);
        // Replaces the loop's value for gold. The number is odd and above 2^53, so a double cannot
        // hold its last digit; it survives only if the save keeps the balance as text.
        u.AssignToken(TOKEN::GOLD, ZUDouble("012,345,678,901,234,567"), false);
        u.AssignSubToken(SUB_TOKEN::DECK_MINION, 3);
        u.AssignSubToken(SUB_TOKEN::INVEN_MINION, 4);
        u.AssignSubToken(SUB_TOKEN::INVEN_RELIC, 5);
        // Odd numbers from 1 to 83 for 42 items, so none equals the zero of an item that was lost.
        for (int i = 0; i < ZULocalUser::NUM_SHOP_ITEMS; ++i)
            u.SetNumBuyShopItem(i, 2 * i + 1);
        for (int i = 0; i < ZULocalUser::NUM_TUTORIALS; ++i)
            u.SetTutorialDone(static_cast<TUTORIAL_INDEX>(i), i % 3 == 0);
        // The first and last slots are equipped, with ids that FullLive gives to its relics 3 and
        // 9. Slot 1 is open and the others stay locked, so the three states all pass through the
        // save.
        u.AssignGearRelic(0, STATUS_GEAR::EQUIPED, 500003);
        u.AssignGearRelic(1, STATUS_GEAR::OPEN, 0);
        u.AssignGearRelic(9, STATUS_GEAR::EQUIPED, 500009);
        u.SetUserId("u-8f3a");
        u.SetName("Player One");
        u.SetLastCoupon("COUPON77");
        u.SetCurrentFloor(321);
        u.SetMaxThisTimeStage(400);
        u.SetLastMaxStage(250);
        u.SetScore_maxStage(777);
        u.SetLevel_RebirthStage50(6);
        u.SetLevel_QuestBuff(4);
        u.SetArchievement_totalReinforce(11);
        u.SetArchievement_totalRev(12);
        u.SetArchievement_totalMedal(13);
        u.SetArchievement_totalRebirth(14);
        u.SetLastOpenDungeonNum(3);
        u.SetLocalLeagueNum(8);
        u.SetNumberInvitedFriends(9);
        u.SetDumDia(55);
    }
};

TEST_F(SaveTest, FullRoundTripKeepsEveryField)
{
    // A thousand items make the reversed order and the wrapped values show over a long list.
    auto live = FullLive(1000);
    {
        ZULocalUser& u = ZULocalUser::Instance();
        FillUser(u);
        SAVELOAD_100::AddSaveProvider(live);
        ASSERT_TRUE(u.SaveMB());
    }
    StartApp(); // the next run
    ZULocalUser& u = ZULocalUser::Instance();
    // LOADED and not merely something other than FAILED: a restored backup would give another
    // result.
    ASSERT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);

    // Balances: texts for currencies, whole counts for tickets.
    EXPECT_EQ(u.GetToken(TOKEN::GOLD).GetData(), ZUDouble("012,345,678,901,234,567").GetData());
    // A guard on the comparison above, which would also pass if both sides had parsed to zero.
    EXPECT_GT(u.GetToken(TOKEN::GOLD).GetDouble(), 1.2e16);
    // Starts at 1 because gold, token 0, got its own value and was checked above.
    for (int t = 1; t < ZULocalUser::NUM_TOKENS; ++t)
        EXPECT_EQ(u.GetToken(static_cast<TOKEN>(t)).GetDouble(), 1000.0 * t + 7) << "token " << t;
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::DUNGEON_TICKET), live->dungeonTicketEndTime);
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::MINION_TICKET), live->minionShopEndTime);
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::RELIC_TICKET), live->relicShopEndTime);
    // FullLive sets no end time for this ticket; what is saved is a fixed 1234.0.
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::PVP_TICKET), 1234.0);

    // Dungeons and the search.
    ASSERT_EQ(u.GetNumLoadedDungeonInfo(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& d = live->dungeons[static_cast<size_t>(i)];
        EXPECT_EQ(*u.GetLoadedDungeonInfo(i), ZUDungeonInfo(d.isOpen, d.endTime, d.data._difficulty, d.data._progress));
    }
    EXPECT_DOUBLE_EQ(u.GetLoadedSearchDugeonInfo(), live->searchEndTime);

    // Quests, with a closed, not automated quest saved without its timer.
    EXPECT_EQ(u.GetLoadedQuestNextAutoIndex(), 3);
    // The clock has not moved since the App started, so the time of saving is START_UTC itself.
    EXPECT_DOUBLE_EQ(u.GetLoadedQuestLastTime(), START_UTC);
    struct Q { bool opened, doing; int lev; double time; };
    // Opened or automated quests keep flag and time. The fourth was running until START_UTC + 99
    // in the live state, but is neither, so it comes back idle with time 0.
    const Q quests[] = {{true, true, 5, START_UTC + 30.5}, {true, false, 2, START_UTC}, {false, true, 1, START_UTC + 60.25},
                        {false, false, 0, 0.0}, {false, false, 0, 0.0}};
    for (int i = 0; i < 5; ++i) {
        const FB_ZU_SAVE::FBQuestInfo* q = u.GetLoadedQuestInfo(i);
        ASSERT_NE(q, nullptr);
        EXPECT_EQ(q->IsOpened(), quests[i].opened) << i;
        EXPECT_EQ(q->IsDoing(), quests[i].doing) << i;
        EXPECT_EQ(q->Lev(), quests[i].lev) << i;
        EXPECT_DOUBLE_EQ(q->Time(), quests[i].time) << i;
    }
    // One past the last quest: the getter answers null and does not read beyond the list.
    EXPECT_EQ(u.GetLoadedQuestInfo(5), nullptr);

    // Owned items come back in the reverse of the collection's order; shops keep theirs.
    const auto& minions = u.GetLoadedMinionData();
    ASSERT_EQ(minions.size(), 1000u);
    // The first minion loaded is the last one saved, id 1999, and the last one loaded is id 1000.
    for (size_t i = 0; i < 1000; ++i)
        EXPECT_EQ(minions[i], live->minions[999 - i]) << i;
    EXPECT_EQ(u.GetLoadedShopMinionData(), live->minionShop);
    const auto& relics = u.GetLoadedRelicData();
    ASSERT_EQ(relics.size(), 1000u);
    for (size_t i = 0; i < 1000; ++i) {
        const ZUItem& r = live->relics[999 - i];
        // Rebuilt as a ZUItem so that one comparison covers all five fields; relic 0 here is id
        // 500999.
        EXPECT_EQ((ZUItem{relics[i].Id(), relics[i].Index(), relics[i].Rank(), relics[i].Reinforce(), relics[i].IsOnDeck()}), r) << i;
    }
    EXPECT_EQ(u.GetLoadedShopRelicData(), live->relicShop);
    EXPECT_EQ(u._gearRelics[0], (ZUGearRelic{STATUS_GEAR::EQUIPED, 500003}));
    EXPECT_EQ(u._gearRelics[1], (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    EXPECT_EQ(u._gearRelics[9], (ZUGearRelic{STATUS_GEAR::EQUIPED, 500009}));
    // Never assigned by FillUser, so it shows that an untouched slot is not opened by the trip.
    EXPECT_EQ(u._gearRelics[2], (ZUGearRelic{STATUS_GEAR::LOCKED, 0}));

    // User.
    EXPECT_EQ(u.GetUserId(), "u-8f3a");
    EXPECT_EQ(u.GetUserName(), "Player One");
    EXPECT_EQ(u.GetLastCoupon(), "COUPON77");
    EXPECT_EQ(u.GetCurrentFloor(), 321);
    EXPECT_EQ(u.GetMaxThisTimeStage(), 400);
    EXPECT_EQ(u.GetSubToken(SUB_TOKEN::DECK_MINION), 3);
    EXPECT_EQ(u.GetSubToken(SUB_TOKEN::INVEN_MINION), 4);
    EXPECT_EQ(u.GetSubToken(SUB_TOKEN::INVEN_RELIC), 5);
    EXPECT_EQ(u.GetArchievement_totalReinforce(), 11);
    EXPECT_EQ(u.GetArchievement_totalRev(), 12);
    EXPECT_EQ(u.GetArchievement_totalMedal(), 13);
    EXPECT_EQ(u.GetArchievement_totalRebirth(), 14);
    EXPECT_EQ(u.GetScore_maxStage(), 777);
    EXPECT_EQ(u.GetLastMaxStage(), 250);
    EXPECT_EQ(u.GetLevel_RebirthStage50(), 6);
    EXPECT_EQ(u.GetLevel_QuestBuff(), 4);
    EXPECT_EQ(u.GetLastOpenDungeonNum(), 3);
    EXPECT_EQ(u.GetLocalLeagueNum(), 8);
    EXPECT_EQ(u.GetNumberInvitedFriends(), 9);
    EXPECT_EQ(u.GetDumDia(), 55);
    // The same 55 as above, written with a leading d.
    EXPECT_EQ(u.GetDiaTraceStr(), "d55");
    for (int i = 0; i < ZULocalUser::NUM_SHOP_ITEMS; ++i)
        EXPECT_EQ(u.GetNumBuyShopItem(i), 2 * i + 1);
    for (int i = 0; i < ZULocalUser::NUM_TUTORIALS; ++i)
        EXPECT_EQ(u.GetTutorialDone(static_cast<TUTORIAL_INDEX>(i)), i % 3 == 0);
    // The 32-bit buff times lose their fractions; the doubles keep them.
    EXPECT_EQ(u.GetLoadedShopSpeed2Time(), static_cast<int>(START_UTC) + 100);
    EXPECT_EQ(u.GetLoadedShopPowerup10Time(), static_cast<int>(START_UTC) + 200);
    EXPECT_DOUBLE_EQ(u.GetLoadedShopGetGoldTime(), START_UTC + 300.75);
    EXPECT_DOUBLE_EQ(u.GetLoadedShopSpeed5(), START_UTC + 400.25);
    EXPECT_DOUBLE_EQ(u.GetLoadedTimeAttendReward(), START_UTC + 7000.5);
    EXPECT_DOUBLE_EQ(u.GetLoadedLastUpdateTime(), START_UTC);

    // Magic: the live cooldown, never negative.
    ASSERT_EQ(u.GetLoadedMagicData().size(), 10u);
    // The expected times are 0 for magic 0, whose live time is -3, then 4, 11 and so on up to 60.
    // The 999 from the record must not appear.
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(*u.GetLoadedMagicData()[static_cast<size_t>(i)],
                  ZUMagicData(i, i % 2 == 0, i + 1, i < 3 ? i : -1, std::max(i * 7 - 3, 0)));
    EXPECT_EQ(u.GetLoadedUnlockMagicIndex(), 2);

    // Daily quests and their period.
    EXPECT_DOUBLE_EQ(u.GetLoadedDailyQuestTime(), START_UTC + 3600.5);
    for (int i = 0; i < 3; ++i) {
        const FB_ZU_SAVE::FBDailyQuestInfo* d = u.GetLoadedDailyQuestInfo(i);
        ASSERT_NE(d, nullptr);
        const DailyQuest& e = live->dailyQuests[static_cast<size_t>(i)];
        // The save keeps the done mark as a number, hence the comparison with 1 before it goes
        // into the bool.
        EXPECT_EQ((DailyQuest{d->Mindex0(), d->Mindex1(), d->Mindex2(), d->Mindex3(), d->Num0(), d->Num1(), d->Num2(),
                              d->Num3(), d->RewardDia(), d->RewardGold(), d->RewardHonor(), d->Progress0(),
                              d->Progress1(), d->Progress2(), d->Progress3(), d->IsDone() == 1}),
                  e);
    }
    EXPECT_EQ(u.GetLoadedDailyQuestInfo(3), nullptr);
    EXPECT_EQ(u.GetNumLoadedKakaoFriend(), 0);
}

TEST_F(SaveTest, WriterFollowsTheSaveRules)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(2);
    // Above both caps, so 7 becomes 5 and 12 becomes 9.
    live->dungeons[0].data = ZUDungeonData{100, 7, 12};
    live->dungeons[1].data = ZUDungeonData{101, -1, -3};
    live->speed2EndTime = 3.0e9;  // past 2038
    // C++ leaves the conversion of NaN or of 3.0e9 to a 32-bit int undefined, so the writer has to
    // settle both before the cast: NaN gives 0, and the large time gives 2,147,483,647.
    live->powerup10EndTime = std::numeric_limits<double>::quiet_NaN();

    const std::vector<uint8_t> bytes = SAVELOAD_100::BuildSave(u, *live);
    // The bytes carry the checksum trailer at their end and must still verify as a FlatBuffer,
    // whose root is found from the front.
    flatbuffers::Verifier v(bytes.data(), bytes.size());
    ASSERT_TRUE(FB_ZU_SAVE::VerifySaveBuffer(v));
    // Points into bytes, which therefore has to live as long as s is used.
    const FB_ZU_SAVE::Save* s = FB_ZU_SAVE::GetSave(bytes.data());

    EXPECT_EQ(s->version(), 100);
    EXPECT_EQ(s->signature(), SAVELOAD_100::SIGNATURE);
    const auto* dungeons = s->dungeon()->dungeonList();
    EXPECT_EQ(dungeons->Get(0)->Difficulty(), 5);
    EXPECT_EQ(dungeons->Get(0)->Progress(), 9);
    // BuildSave changes the state it is given, so the game goes on with the same values that a
    // reload would bring.
    EXPECT_EQ(live->dungeons[0].data, (ZUDungeonData{100, 5, 9})) << "capped in the live record too";
    EXPECT_EQ(dungeons->Get(1)->Difficulty(), -1) << "values below 0 pass";
    EXPECT_EQ(dungeons->Get(1)->Progress(), -3);
    EXPECT_EQ(s->user()->speed2Time(), std::numeric_limits<int32_t>::max()) << "clamped, not wrapped";
    EXPECT_EQ(s->user()->powerup10Time(), 0);
    EXPECT_EQ(s->user()->levPvpTicket(), 0);
    // The accessor returns the default 0 for an absent field too, so only this check shows that
    // the writer leaves the field out.
    EXPECT_FALSE(flatbuffers::IsFieldPresent(s->user(), FB_ZU_SAVE::FBUser::VT_LEVPVPTICKET));
    EXPECT_EQ(s->tutoial()->size(), 22u);
    EXPECT_EQ(s->user()->numBuyShopItem()->size(), 42u);
    EXPECT_EQ(s->relic()->equipGear()->size(), 10u);
    // An empty list and a missing one are different things to a reader; the writer has to produce
    // the empty one.
    ASSERT_NE(s->kakaos()->kakaoFriendsList(), nullptr);
    EXPECT_EQ(s->kakaos()->kakaoFriendsList()->size(), 0u);
    EXPECT_EQ(s->token()->ticketPVP()->Time(), 1234.0);
    EXPECT_EQ(s->magic()->magicList()->Get(0)->Time(), 0) << "a negative cooldown is saved as 0";
}

TEST_F(SaveTest, NothingIsWrittenBeforeTheBattleControllerIsReady)
{
    prefs().set_string("dat100", "previous");
    // Starts as true, so the false below can only come from the writer.
    bool ok = true;
    EXPECT_EQ(SAVELOAD_100::SaveUserData(ok, true), "");
    EXPECT_FALSE(ok);
    EXPECT_EQ(Stored(), "previous");
    EXPECT_TRUE(SAVELOAD_100::CheckNullError());

    auto live = FullLive(1);
    SAVELOAD_100::AddSaveProvider(live);
    EXPECT_FALSE(SAVELOAD_100::CheckNullError());
    // Registering did not make the writer an owner, so dropping this pointer ends the provider,
    // and the writer is back to having nothing to read from.
    live.reset(); // the battle controller went away
    EXPECT_TRUE(SAVELOAD_100::CheckNullError());
    SAVELOAD_100::SaveUserData(ok, false);
    EXPECT_FALSE(ok);
}

TEST_F(SaveTest, ASuccessfulSaveIsOnDiskAndClearsTheTransferMark)
{
    // Any value but 0 would do; it lets the end of the test see the mark change.
    prefs().set_int("imtmp_0", 100);
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(3);
    SAVELOAD_100::AddSaveProvider(live);
    // Starts as false, so a writer that forgot to report success would fail the test.
    bool ok = false;
    const std::string text = SAVELOAD_100::SaveUserData(ok, true);
    ASSERT_TRUE(ok);
    EXPECT_EQ(text, Stored());
    EXPECT_EQ(OnDisk("dat100"), text) << "flushed at once";
    EXPECT_TRUE(SAVELOAD_100::Verify(text).ok);
    EXPECT_EQ(SAVELOAD_100::SaveUserData(ok, false), "") << "the text only on request";

    EXPECT_TRUE(u.SaveMB());
    // The default of -1 tells an entry set to 0 from one that was removed.
    EXPECT_EQ(prefs().get_int("imtmp_0", -1), 0);
}

TEST_F(SaveTest, DisabledSavingWritesNothing)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(1);
    SAVELOAD_100::AddSaveProvider(live);
    // Set with a live provider in place, so the refusal is due to the switch alone, and the same
    // call succeeds once it is turned back.
    u.DisableSaveData();
    EXPECT_FALSE(u.SaveMB());
    EXPECT_EQ(Stored(), "");
    u.AbleSaveData();
    EXPECT_TRUE(u.SaveMB());
    EXPECT_NE(Stored(), "");
}

TEST_F(SaveTest, ACrashDuringAWriteLeavesTheOlderSaveWhole)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(50);
    SAVELOAD_100::AddSaveProvider(live);
    ASSERT_TRUE(u.SaveMB());
    const std::string older = OnDisk("dat100");

    // Makes the second save differ from the first, so a write that landed would be visible in the
    // text and in the floor loaded.
    u.SetCurrentFloor(999);
    // The new file is completed under its temporary name and then renamed over the old one;
    // returning false stops between the two steps, and the old file stays untouched.
    prefs().set_before_rename_hook([] { return false; }); // the process dies before the rename
    EXPECT_FALSE(u.SaveMB()) << "a write that did not land is not a success";
    // An empty hook lets flushes through again, so the restart is not affected by the simulated
    // crash.
    prefs().set_before_rename_hook({});

    StartApp();
    EXPECT_EQ(Stored(), older);
    ZULocalUser& next = ZULocalUser::Instance();
    EXPECT_EQ(next.GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
    // The floor at the time of the first save; 999 existed only in memory and in the write that
    // failed.
    EXPECT_EQ(next.GetCurrentFloor(), 1);
}

TEST_F(SaveTest, ReaderFillsWhatASaveLacksAndIgnoresWhatOverflows)
{
    // Short in magics (3 of 10), dungeons (2 of 5) and gear slots (4 of 10), but long in purchases
    // (100 for 42) and tutorials (60 for 22). The short lists must be filled up with defaults and
    // the extra entries ignored.
    RawSave raw;
    raw.magics = 3;
    raw.dungeons = 2;
    raw.buys = 100;
    raw.tutorials = 60;
    raw.gears = {{1, 0}, {0, 9}, {1, 44}, {-1, 0}};
    // Set in memory only; that is enough, as the user below is created in this same App and reads
    // the entry then.
    prefs().set_string("dat100", raw.Base64());

    ZULocalUser& u = ZULocalUser::Instance();
    ASSERT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
    ASSERT_EQ(u.GetLoadedMagicData().size(), 10u);
    // Magics 0 to 2 came from the save; the rest get the locked default.
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(*u.GetLoadedMagicData()[static_cast<size_t>(i)], ZUMagicData(i, false, 0, -1, 0));
    ASSERT_EQ(u.GetNumLoadedDungeonInfo(), 5) << "the dungeon controller needs all five";
    EXPECT_EQ(*u.GetLoadedDungeonInfo(4), ZUDungeonInfo(false, START_UTC, 0, 0));
    // An equipped slot needs a relic id other than 0, otherwise it falls back to open. A status of
    // -1 and a slot missing from the list both end as locked.
    EXPECT_EQ(u._gearRelics[0], (ZUGearRelic{STATUS_GEAR::OPEN, 0})) << "equipped with relic 0";
    EXPECT_EQ(u._gearRelics[1], (ZUGearRelic{STATUS_GEAR::OPEN, 0})) << "open keeps no relic";
    EXPECT_EQ(u._gearRelics[2], (ZUGearRelic{STATUS_GEAR::EQUIPED, 44}));
    for (int i = 3; i < 10; ++i)
        EXPECT_EQ(u._gearRelics[static_cast<size_t>(i)], (ZUGearRelic{STATUS_GEAR::LOCKED, 0}));
    // The last valid index still holds the saved 3, so the 58 surplus entries did not disturb the
    // array.
    EXPECT_EQ(u.GetNumBuyShopItem(41), 3);
    EXPECT_TRUE(u.GetTutorialDone(TUTORIAL_INDEX::BETA_STAGE_1200));
    EXPECT_EQ(u.GetCurrentFloor(), 7);
}

TEST_F(SaveTest, ANewLoginDropsTheUnconfirmedDiamonds)
{
    ZULocalUser& u = ZULocalUser::Instance();
    u.SetDumDia(30);
    auto live = FullLive(1);
    // Built while the user still holds 30, so the number is in the bytes whatever the loads below
    // do to the user.
    const std::vector<uint8_t> bytes = SAVELOAD_100::BuildSave(u, *live);
    prefs().set_string("dat100", engine::base64::encode(bytes));
    EXPECT_EQ(SAVELOAD_100::LoadUserData(u, true), ZULocalUser::LOAD_RESULT::LOADED);
    EXPECT_EQ(u.GetDumDia(), 0);
    // The user holds 0 by now, so the 30 must come from the save again: the first load cleared the
    // number in memory and left the stored text alone.
    EXPECT_EQ(SAVELOAD_100::LoadUserData(u, false), ZULocalUser::LOAD_RESULT::LOADED);
    EXPECT_EQ(u.GetDumDia(), 30);
}

TEST_F(SaveTest, AVerifiedDownloadReplacesTheSave)
{
    // An ordinary save with 1234 gold is in place first, so the 9999 at the end can only come from
    // the download.
    prefs().set_string("dat100", RawSave{}.Base64());
    RawSave download;
    download.gold = "009,999";
    EXPECT_TRUE(SAVELOAD_100::OverWriteUserData(download.Base64()));
    // Uploaded before the checksum: stored sealed, its content as it came.
    EXPECT_EQ(OnDisk("dat100"), engine::base64::encode(engine::checksum::seal(download.Bytes())));
    // Reading through a new App proves that the replaced entry loads as a normal save.
    StartApp();
    EXPECT_EQ(ZULocalUser::Instance().GetToken(TOKEN::GOLD).GetDouble(), 9999.0);
}

TEST_F(SaveTest, TheReadableDumpShowsTheWholeSave)
{
    ZULocalUser& u = ZULocalUser::Instance();
    u.SetName("Dumped");
    auto live = FullLive(12);
    const std::vector<uint8_t> bytes = SAVELOAD_100::BuildSave(u, *live);
    // The parser throws on malformed text, so this line alone already requires the dump to be
    // valid JSON.
    const nlohmann::json dump = nlohmann::json::parse(ZUSaveDump::ToText(*FB_ZU_SAVE::GetSave(bytes.data())));
    EXPECT_EQ(dump["version"], 100);
    EXPECT_EQ(dump["user"]["name"], "Dumped");
    // The test assigns no gold, so this is the balance a new player has.
    EXPECT_EQ(dump["token"]["gold"], "100");
    EXPECT_EQ(dump["minion"]["minionList"].size(), 12u);
    // Twelve minions have ids 1000 to 1011, and the last one comes first in the save.
    EXPECT_EQ(dump["minion"]["minionList"][0]["Id"], 1011) << "stored reversed";
    EXPECT_EQ(dump["relic"]["equipGear"].size(), 10u);
    EXPECT_EQ(dump["tutoial"].size(), 22u);
}

} // namespace
