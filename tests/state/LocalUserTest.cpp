/*
 * Checks the local player state: the values a new player starts with, the rules for changing
 * balances, capacities, floors, gear and purchase counters, and the displays told about changes.
 * The tests reach the state through one shared instance, read it back through getters and use a
 * recording display to see which notifications arrive. Invalid input is expected to leave the
 * state as it was, in several cases with an error in the log. A few values, such as the clock
 * offset, are set through static calls and so don't need the instance.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "engine/LogCapture.h"
#include "engine/Objects.h"
#include "state/SaveFixture.h"

using save_test::RecordingDisplay;
using save_test::START_UTC;

namespace {

class LocalUserTest : public save_test::SaveFixture {};

TEST_F(LocalUserTest, NewPlayerHasEveryStartingValue)
{
    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::NO_SAVE);

    const std::pair<TOKEN, double> balances[] = {
        {TOKEN::GOLD, 100}, {TOKEN::MEDAL, 50}, {TOKEN::DIAMOND, 100}, {TOKEN::HONOR, 0}, {TOKEN::TROPHY, 0},
        {TOKEN::DUNGEON_TICKET, 1}, {TOKEN::MINION_TICKET, 0}, {TOKEN::RELIC_TICKET, 0}, {TOKEN::PVP_TICKET, 0},
        {TOKEN::MATERIAL_0, 5}, {TOKEN::MATERIAL_1, 5}, {TOKEN::MATERIAL_2, 5}, {TOKEN::MATERIAL_3, 5},
        {TOKEN::MATERIAL_4, 5}};
    for (auto [token, value] : balances)
        EXPECT_EQ(u.GetToken(token).GetDouble(), value) << "token " << static_cast<int>(token);

    // Dungeon and PvP tickets come due 600 s after the start time, minion and relic tickets after
    // 3600 s. Gold has no ticket timer and reads 0.
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::DUNGEON_TICKET), START_UTC + 600);
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::MINION_TICKET), START_UTC + 3600);
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::RELIC_TICKET), START_UTC + 3600);
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::PVP_TICKET), START_UTC + 600);
    EXPECT_DOUBLE_EQ(u.GetLoadedTicketEndTime(TOKEN::GOLD), 0.0);
    EXPECT_EQ(u.GetLoadedQuestNextAutoIndex(), 0);
    EXPECT_DOUBLE_EQ(u.GetLoadedQuestLastTime(), START_UTC);

    const auto& minions = u.GetLoadedMinionData();
    ASSERT_EQ(minions.size(), 4u);
    const int32_t indexes[] = {6, 16, 39, 81};
    // A set drops duplicates, so four entries after four inserts prove that the ids differ.
    std::set<uint32_t> ids;
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(minions[i]._index, indexes[i]);
        // The rank is compared with the data table rather than a literal, so the check holds when
        // the table gives a minion another rank.
        EXPECT_EQ(minions[i]._rank, ZUDataManager::Instance().GetMinionInfo(indexes[i]).Rank());
        EXPECT_EQ(minions[i]._level, 0);
        EXPECT_EQ(minions[i]._reinforce, 0);
        EXPECT_TRUE(minions[i]._isOnDeck);
        ids.insert(minions[i].GetId());
    }
    EXPECT_EQ(ids.size(), 4u) << "local ids are distinct";

    for (int slot = 0; slot < 10; ++slot) {
        // Slots 0, 3, 6 and 7 start open and the other six locked; relic id 0 stands for an empty
        // slot.
        const bool open = slot == 0 || slot == 3 || slot == 6 || slot == 7;
        EXPECT_EQ(u._gearRelics[static_cast<size_t>(slot)]._statusGear, open ? STATUS_GEAR::OPEN : STATUS_GEAR::LOCKED);
        EXPECT_EQ(u._gearRelics[static_cast<size_t>(slot)]._idRelic, 0u);
    }

    ASSERT_EQ(u.GetLoadedShopMinionData().size(), 5u);
    ASSERT_EQ(u.GetLoadedShopRelicData().size(), 10u);
    // Checks limits instead of exact rows: an index passes as long as its row is of the normal
    // type and the data table ranks it 4 or lower.
    for (const ZUShopItem& s : u.GetLoadedShopMinionData()) {
        EXPECT_EQ(s._type, TYPE_SHOP_ITEM::NORMAL);
        EXPECT_LE(ZUDataManager::Instance().GetMinionInfo(s._index).Rank(), 4) << "gacha ranks are 0..4";
    }
    for (const ZUShopItem& s : u.GetLoadedShopRelicData())
        EXPECT_LE(ZUDataManager::Instance().GetRelicInfo(s._index).Rank(), 4);

    ASSERT_EQ(u.GetLoadedMagicData().size(), 10u);
    // Row 0 alone differs from the rest, with true and 0 where the other nine hold false and -1.
    for (int m = 0; m < 10; ++m)
        EXPECT_EQ(*u.GetLoadedMagicData()[static_cast<size_t>(m)], ZUMagicData(m, m == 0, 0, m == 0 ? 0 : -1, 0));
    EXPECT_EQ(u.GetLoadedUnlockMagicIndex(), 0);

    ASSERT_EQ(u.GetNumLoadedDungeonInfo(), 5);
    // Dungeon 0 gets a time one day (86400 s) after the start, while the other four hold the start
    // time itself. Index 5 is one past the end and gives null.
    EXPECT_EQ(*u.GetLoadedDungeonInfo(0), ZUDungeonInfo(true, START_UTC + 86400, 0, 0));
    for (int d = 1; d < 5; ++d)
        EXPECT_EQ(*u.GetLoadedDungeonInfo(d), ZUDungeonInfo(false, START_UTC, 0, 0));
    EXPECT_EQ(u.GetLoadedDungeonInfo(5), nullptr);
    EXPECT_EQ(u.GetLoadedSearchDugeonInfo(), 0.0);
    EXPECT_EQ(u.GetLoadedTimeAttendReward(), 0.0);

    EXPECT_EQ(u.GetUserId(), ZULocalUser::DEFAULT_USER_ID);
    EXPECT_EQ(u.GetUserId().size(), 6u);
    EXPECT_EQ(u.GetUserName(), "nobody");
    EXPECT_EQ(u.GetCurrentFloor(), 1);
    EXPECT_EQ(u.GetMaxThisTimeStage(), 1);
    EXPECT_EQ(u.GetLastCoupon(), "0");
    // One sum covers eleven counters, so a failure shows just the total; query the getters one by
    // one to find the counter that isn't 0.
    EXPECT_EQ(u.GetScore_maxStage() + u.GetArchievement_totalReinforce() + u.GetArchievement_totalRev() +
                  u.GetArchievement_totalMedal() + u.GetArchievement_totalRebirth() + u.GetLevel_RebirthStage50() +
                  u.GetLevel_QuestBuff() + u.GetLastMaxStage() + u.GetLastOpenDungeonNum() + u.GetLocalLeagueNum() +
                  u.GetNumberInvitedFriends(),
              0);
    for (int t = 0; t < ZULocalUser::NUM_TUTORIALS; ++t)
        EXPECT_FALSE(u.GetTutorialDone(static_cast<TUTORIAL_INDEX>(t)));
    for (int c = 0; c < ZULocalUser::NUM_SHOP_ITEMS; ++c)
        EXPECT_EQ(u.GetNumBuyShopItem(c), 0);
    for (SUB_TOKEN s : {SUB_TOKEN::DECK_MINION, SUB_TOKEN::INVEN_MINION, SUB_TOKEN::INVEN_RELIC})
        EXPECT_EQ(u.GetSubToken(s), 0);
    EXPECT_EQ(u.GetDumDia(), 0);
    // A fresh trace reads "d0", which differs from the empty text that ResetDumDia leaves behind.
    EXPECT_EQ(u.GetDiaTraceStr(), "d0");
    EXPECT_EQ(u.GetLoadedLastUpdateTime(), 0.0);
    EXPECT_EQ(u.GetLoadedDailyQuestTime(), 0.0);
    EXPECT_EQ(u.GetLoadedDailyQuestInfo(0), nullptr);
    EXPECT_EQ(u.GetNumLoadedKakaoFriend(), 0);
    EXPECT_EQ(u.GetLoadedShopSpeed2Time() + u.GetLoadedShopPowerup10Time(), 0);
    EXPECT_FALSE(u.GetIsSynchServer());
    EXPECT_FALSE(u.IsDisableSaveData());
    EXPECT_FALSE(u.IsSaveHeldAfterFailedLoad());
    EXPECT_TRUE(u.GetTmpCode().empty());
}

TEST_F(LocalUserTest, TransferMarkWithoutASaveGivesANewPlayer)
{
    prefs().set_int("imtmp_0", 100);
    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::NO_SAVE);
    EXPECT_EQ(u.GetUserName(), "nobody");
}

TEST_F(LocalUserTest, SpendingFloorsAtZero)
{
    ZULocalUser& u = ZULocalUser::Instance();
    struct Case { int balance, spend; double left; };
    // Assigning the balance at the start of each round keeps the cases independent. 5 - 7 would be
    // -2 and is held at 0.
    for (Case c : {Case{5, 7, 0}, Case{5, 5, 0}, Case{5, 2, 3}, Case{0, 1, 0}}) {
        u.AssignToken(TOKEN::HONOR, ZUDouble(c.balance), false);
        u.SpendToken(TOKEN::HONOR, ZUDouble(c.spend));
        EXPECT_EQ(u.GetToken(TOKEN::HONOR).GetDouble(), c.left) << c.balance << " - " << c.spend;
    }
    u.AssignToken(TOKEN::GOLD, ZUDouble(40), false);
    // The limit is inclusive: 40 gold is full at 40 but not at 41.
    EXPECT_TRUE(u.IsFullToken(TOKEN::GOLD, 40));
    EXPECT_FALSE(u.IsFullToken(TOKEN::GOLD, 41));
    u.ClearGold();
    EXPECT_EQ(u.GetToken(TOKEN::GOLD).GetDouble(), 0.0);
}

TEST_F(LocalUserTest, AddingAStorageTextAddsItsValueAndABadTextNothing)
{
    ZULocalUser& u = ZULocalUser::Instance();
    // The text holds comma-separated groups of digits, so "001,000" is 1000, and with the starting
    // 100 gold gives 1100. In "1,x00" the valid first group isn't added either: a text counts
    // whole or not at all.
    u.AddToken(TOKEN::GOLD, std::string_view("001,000"));
    EXPECT_EQ(u.GetToken(TOKEN::GOLD).GetDouble(), 1100.0);
    u.AddToken(TOKEN::GOLD, std::string_view("1,x00"));
    EXPECT_EQ(u.GetToken(TOKEN::GOLD).GetDouble(), 1100.0);
}

TEST_F(LocalUserTest, DisplaysAreToldOnlyWhileActiveAndDroppedWhenDestroyed)
{
    ZULocalUser& u = ZULocalUser::Instance();
    engine::GameObject& obj = engine::create_object("DiaText");
    RecordingDisplay& display = obj.add_component<RecordingDisplay>();
    obj.set_active(false);

    u.RegistDisplayToken(TOKEN::DIAMOND, &obj);
    EXPECT_EQ(display.tokens, (std::vector<double>{100})) << "told at once, even inactive";
    u.AddToken(TOKEN::DIAMOND, ZUDouble(5));
    EXPECT_EQ(display.tokens.size(), 1u) << "inactive: skipped";
    // An explicit request reaches the display although its object is inactive, and brings it up to
    // date with the change it missed: 100 + 5 = 105.
    u.RequestResetToken(TOKEN::DIAMOND, &obj);
    EXPECT_EQ(display.tokens.back(), 105.0);

    obj.set_active(true);
    u.SpendToken(TOKEN::DIAMOND, ZUDouble(10));
    EXPECT_EQ(display.tokens.back(), 95.0);
    // Keeps the number of notifications so far, because comparing the last value alone wouldn't
    // reveal a repeated message.
    const size_t told = display.tokens.size();
    u.AssignToken(TOKEN::DIAMOND, ZUDouble(7), false);
    EXPECT_EQ(display.tokens.size(), told) << "assign without notify tells nobody";
    u.AssignToken(TOKEN::DIAMOND, ZUDouble(8), true);
    EXPECT_EQ(display.tokens.back(), 8.0);
    u.AddToken(TOKEN::GOLD, ZUDouble(1));
    EXPECT_EQ(display.tokens.back(), 8.0) << "another token's change is not ours";

    // Adds once right after the destroy call and once after a frame has passed, to cover both
    // stages of the object's removal. Both additions must still count: 8 + 1 + 1 = 10.
    engine::destroy(&obj);
    u.AddToken(TOKEN::DIAMOND, ZUDouble(1)); // must not reach the destroyed display
    app->step(1.0 / 60);
    u.AddToken(TOKEN::DIAMOND, ZUDouble(1));
    EXPECT_EQ(u.GetToken(TOKEN::DIAMOND).GetDouble(), 10.0);
}

TEST_F(LocalUserTest, CapacitiesAndTheirDisplays)
{
    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetSize(SUB_TOKEN::DECK_MINION), 5);
    EXPECT_EQ(u.GetSize(SUB_TOKEN::INVEN_MINION), 10);
    EXPECT_EQ(u.GetSize(SUB_TOKEN::INVEN_RELIC), 8);
    EXPECT_EQ(u.GetSize(SUB_TOKEN::NONE), -1);
    EXPECT_EQ(u.GetDungoneTotalTicketNum(), 1);

    engine::GameObject& obj = engine::create_object("SlotButton");
    RecordingDisplay& display = obj.add_component<RecordingDisplay>();
    u.RegistDisplayLevel(SUB_TOKEN::INVEN_RELIC, &obj);
    u.AddSubToken(SUB_TOKEN::INVEN_RELIC);
    // One added step raises the relic capacity from 8 to 12.
    EXPECT_EQ(u.GetSize(SUB_TOKEN::INVEN_RELIC), 12);
    // The 0 comes from registering, which reports the current level at once, and the 1 from the
    // added step.
    EXPECT_EQ(display.levels, (std::vector<int>{0, 1}));
    u.AssignSubToken(SUB_TOKEN::INVEN_RELIC, 4);
    EXPECT_EQ(display.levels.size(), 2u) << "assign tells nobody";
}

TEST_F(LocalUserTest, UnconfirmedDiamondsKeepATrace)
{
    ZULocalUser& u = ZULocalUser::Instance();
    // Amounts add up while the notes are appended in order, repeats included, so two equal boxes
    // remain visible as two entries.
    u.AddDumDia(20, ":box20");
    u.AddDumDia(20, ":box20");
    EXPECT_EQ(u.GetDumDia(), 40);
    EXPECT_EQ(u.GetDiaTraceStr(), "d0:box20:box20");
    u.ResetDumDia();
    EXPECT_EQ(u.GetDumDia(), 0);
    EXPECT_EQ(u.GetDiaTraceStr(), "");
}

TEST_F(LocalUserTest, ClampingSetters)
{
    ZULocalUser& u = ZULocalUser::Instance();
    // A code of six characters isn't taken over and the value still reads "0"; seven characters
    // are enough.
    u.SetLastCoupon("ABCDEF");
    EXPECT_EQ(u.GetLastCoupon(), "0");
    u.SetLastCoupon("ABCDEFG");
    EXPECT_EQ(u.GetLastCoupon(), "ABCDEFG");
    // Dungeon numbers are held within 0 to 4, so 7 becomes 4 and -1 becomes 0.
    const std::pair<int, int> dungeons[] = {{7, 4}, {-1, 0}, {2, 2}};
    for (auto [in, out] : dungeons) {
        u.SetLastOpenDungeonNum(in);
        EXPECT_EQ(u.GetLastOpenDungeonNum(), out);
    }
    u.SetCurrentFloor(0);
    EXPECT_EQ(u.GetCurrentFloor(), 1);
    // Setting the floor holds it at 1 or above, but adding doesn't: 1 - 5 gives -4. ClearFloor
    // then sets both the current floor and the highest one reached.
    u.AddCurrentFloor(-5);
    EXPECT_EQ(u.GetCurrentFloor(), -4) << "adding is unclamped";
    u.ClearFloor(30);
    EXPECT_EQ(u.GetCurrentFloor(), 30);
    EXPECT_EQ(u.GetMaxThisTimeStage(), 30);
}

TEST_F(LocalUserTest, GearSlotsKeepARelicOnlyWhenEquipped)
{
    ZULocalUser& u = ZULocalUser::Instance();
    // A relic id is stored just with the equipped state, so the 9 passed for an open slot is
    // dropped. This keeps a slot that isn't equipped from pointing at a relic.
    u.AssignGearRelic(1, STATUS_GEAR::OPEN, 9);
    EXPECT_EQ(u._gearRelics[1], (ZUGearRelic{STATUS_GEAR::OPEN, 0}));
    u.AssignGearRelic(2, STATUS_GEAR::EQUIPED, 9);
    EXPECT_EQ(u._gearRelics[2], (ZUGearRelic{STATUS_GEAR::EQUIPED, 9}));
    u.AssignGearRelic(3, FB_ZU_SAVE::FBEquipGearInfo(1, 0));
    EXPECT_EQ(u._gearRelics[3], (ZUGearRelic{STATUS_GEAR::OPEN, 0})) << "equipped with nothing loads open";
    // The ten slots run from 0 to 9, so 10 is the first invalid index.
    u.AssignGearRelic(10, STATUS_GEAR::OPEN, 0); // past the slots: logged, nothing written
    EXPECT_TRUE(app->log().contains(spdlog::level::err, "invalid gear slot"));
}

TEST_F(LocalUserTest, OneTimeProductsResetAndOthersStay)
{
    ZULocalUser& u = ZULocalUser::Instance();
    // Every counter gets its own value above 0, so both a wrong reset and a value moved to another
    // product would show.
    for (int i = 0; i < ZULocalUser::NUM_SHOP_ITEMS; ++i)
        u.SetNumBuyShopItem(i, i + 1);
    u.ResetProduct1TimeBuy();
    for (int i = 0; i < ZULocalUser::NUM_SHOP_ITEMS; ++i) {
        const bool oneTime = (i >= 12 && i <= 17) || (i >= 25 && i <= 27) || i >= 37;
        EXPECT_EQ(u.GetNumBuyShopItem(i), oneTime ? 0 : i + 1) << "product " << i;
    }
    // The total is 1 for a new player; here the purchase counters that outlast the reset raise it
    // to 9.
    EXPECT_EQ(u.GetDungoneTotalTicketNum(), 9);
}

TEST_F(LocalUserTest, InvalidIndexesReadZeroAndChangeNothing)
{
    ZULocalUser& u = ZULocalUser::Instance();
    u.AssignToken(TOKEN::MAX, ZUDouble(5), true);
    EXPECT_EQ(u.GetToken(TOKEN::NONE).GetDouble(), 0.0);
    u.SetNumBuyShopItem(42, 1);
    EXPECT_EQ(u.GetNumBuyShopItem(-1), 0);
    u.SetTutorialDone(TUTORIAL_INDEX::MAX, true);
    EXPECT_FALSE(u.GetTutorialDone(TUTORIAL_INDEX::MAX));
    // Six calls above use an invalid index; the check asks for at least four logged errors, so bad
    // indexes don't pass silently.
    EXPECT_GE(app->log().count(spdlog::level::err), 4u);
}

TEST_F(LocalUserTest, OneInstanceAndDuplicatesDestroyThemselves)
{
    ZULocalUser& first = ZULocalUser::Instance();
    EXPECT_EQ(&first, &ZULocalUser::Instance());
    EXPECT_EQ(first.game_object().name(), "ZULocalUser");

    engine::GameObject& other = engine::create_object("Another");
    // A Ref can still be asked whether its object is alive after the duplicate has destroyed
    // itself, where a plain reference would dangle.
    engine::Ref<ZULocalUser> duplicate = &other.add_component<ZULocalUser>();
    EXPECT_FALSE(duplicate.alive());
    EXPECT_TRUE(app->log().contains(spdlog::level::err, "A singleton already exists! Destroying new one."));
    EXPECT_EQ(&first, &ZULocalUser::Instance());
}

TEST_F(LocalUserTest, KakaoIdentityIsRememberedInThePreferences)
{
    // Works through static calls without creating the user, and the values must appear under their
    // preference keys as well as in the getters.
    ZULocalUser::SetKakao("k-1", "Kim");
    EXPECT_EQ(ZULocalUser::GetKakaoID(), "k-1");
    EXPECT_EQ(ZULocalUser::GetKakaoName(), "Kim");
    EXPECT_EQ(OnDisk("kakao_pre_id"), "k-1");
    EXPECT_EQ(OnDisk("kakao_pre_name"), "Kim");
}

TEST_F(LocalUserTest, TheClockFollowsTheServerOffset)
{
    // The offset is subtracted: a difference of 100 moves the clock 100 s back.
    ZULocalUser::SetDiffUTC(100);
    EXPECT_DOUBLE_EQ(Formula::GetUnixTimeStampUTC(), START_UTC - 100);
    // The offset doesn't belong to an instance, so it is put back to 0 to keep the shift out of
    // later tests.
    ZULocalUser::SetDiffUTC(0);
}

} // namespace
