// The magic controller: records, slots, level-ups, cooldowns, casting and
// silence, with stand-in buttons and a fake battle.
#include "MagicFixture.h"

#include "weapons/MagicSilence.h"

namespace magic_testing {
namespace {

// Indexes into the ten magic records, which run from 0 to 9.
constexpr int RAIN = 1;
constexpr int FREEZE = 3;
constexpr int TELEPORT = 7;
constexpr int MORPH = 8;
constexpr int SILENCE = 9;

TEST_F(MagicTest, ANewPlayerSeesMagicZeroOnTheRightmostButton)
{
    Start();
    ASSERT_EQ(magic->GetAllMagicDatas().size(), 10u);
    // The very records of the local user, not copies.
    EXPECT_EQ(magic->GetMagicData(0), &Record(0));
    EXPECT_TRUE(magic->IsOpened(0));
    EXPECT_TRUE(magic->IsOnDeck(0));
    EXPECT_FALSE(magic->IsOpened(1));
    // The highest unlocked slot, not a count: 0 means one slot is usable and 2 means all three.
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 0);

    EXPECT_TRUE(buttons[0]->game_object().active_self());
    EXPECT_FALSE(buttons[1]->game_object().active_self());
    EXPECT_FALSE(buttons[2]->game_object().active_self());
    EXPECT_EQ(buttons[0]->index, 0);
    EXPECT_TRUE(buttons[0]->isOn);
    // The buttons divide the width into thirds, and the only one shown takes the last third.
    EXPECT_FLOAT_EQ(buttons[0]->game_object().rect().anchor_min.x, 0.66f);
    EXPECT_FLOAT_EQ(buttons[0]->game_object().rect().anchor_max.x, 1.0f);
    EXPECT_EQ(menu->unlockIndex, 0);
    EXPECT_EQ(menu->slots, (std::map<int, int>{{0, 0}}));
}

// A button's place depends on how many shown buttons stand to its right, not on its own slot
// number.
TEST_F(MagicTest, ButtonsPackToTheRightInSlotOrder)
{
    OpenAll();
    User().SetLoadedUnlockMagicIndex(2);
    // -1 means on no slot. Magic 0 has to leave slot 0 before magic 4 can take it.
    Record(0)._deckNum = -1;
    Record(4)._deckNum = 0;
    Record(6)._deckNum = 2;
    Start();
    EXPECT_EQ(buttons[0]->index, 4);
    EXPECT_FLOAT_EQ(buttons[0]->game_object().rect().anchor_min.x, 0.33f);
    EXPECT_FLOAT_EQ(buttons[0]->game_object().rect().anchor_max.x, 0.66f);
    EXPECT_FALSE(buttons[1]->game_object().active_self());
    EXPECT_EQ(buttons[2]->index, 6);
    EXPECT_FLOAT_EQ(buttons[2]->game_object().rect().anchor_min.x, 0.66f);
    EXPECT_FLOAT_EQ(buttons[2]->game_object().rect().anchor_max.x, 1.0f);

    // Filling slot 1 puts two buttons to the right of button 0, so it moves from the middle third
    // to the left one.
    ASSERT_TRUE(magic->SelectMagicSlot(5, 1));
    EXPECT_FLOAT_EQ(buttons[0]->game_object().rect().anchor_max.x, 0.33f);
    EXPECT_EQ(buttons[1]->index, 5);
    EXPECT_FLOAT_EQ(buttons[1]->game_object().rect().anchor_min.x, 0.33f);
    EXPECT_EQ(menu->slots, (std::map<int, int>{{0, 4}, {1, 5}, {2, 6}}));
}

// One refused request. The name becomes part of the test's name, so it must be unique and hold
// only letters, digits and underscores.
struct SelectCase {
    const char* name;
    int magicIndex;
    int slot;
};

class SelectRefusals : public MagicTest, public ::testing::WithParamInterface<SelectCase> {};

TEST_P(SelectRefusals, ChangeNothing)
{
    // Magics 0..3 open; 0 on slot 0; slot 1 unlocked, slot 2 locked.
    for (int i = 0; i <= 3; ++i)
        Record(i)._isOpened = true;
    User().SetLoadedUnlockMagicIndex(1);
    Start();
    std::vector<int> before;
    for (const auto& r : magic->GetAllMagicDatas())
        before.push_back(r->_deckNum);
    // A refused request must not redraw the menu either, so its reset count is compared too.
    const int resets = menu->resets;

    EXPECT_FALSE(magic->SelectMagicSlot(GetParam().magicIndex, GetParam().slot));

    std::vector<int> after;
    for (const auto& r : magic->GetAllMagicDatas())
        after.push_back(r->_deckNum);
    EXPECT_EQ(after, before);
    EXPECT_EQ(menu->resets, resets);
    EXPECT_TRUE(h.log_contains("ZUMagicController"));
}

// Each case breaks a different condition. Slot 2 lies above the unlocked index 1, slot 0 already
// holds magic 0, magic 5 was not opened, and magic 0 asks for the free slot 1 while still on slot
// 0. Magic 10 lies past the last index 9, and -1 is below the first slot.
INSTANTIATE_TEST_SUITE_P(Magic, SelectRefusals,
                         ::testing::Values(SelectCase{"locked_slot", 1, 2}, SelectCase{"occupied_slot", 1, 0},
                                           SelectCase{"closed_magic", 5, 1}, SelectCase{"already_slotted", 0, 1},
                                           SelectCase{"unknown_magic", 10, 1}, SelectCase{"negative_slot", 1, -1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(MagicTest, ReleaseReplyTakesTheMagicOffItsSlotAndItsCooldownKeepsRunning)
{
    Start();
    // A cast is refused outside a battle, and without one there would be no cooldown to follow.
    mhost->fighting = true;
    ASSERT_TRUE(magic->ClickMagicButton(0));
    h.advance(10.0);
    magic->ResponseReleaseMagicSlot(0);
    EXPECT_FALSE(magic->IsOnDeck(0));
    EXPECT_FALSE(buttons[0]->game_object().active_self());
    EXPECT_TRUE(magic->IsCoolingDown(0));

    ASSERT_TRUE(magic->SelectMagicSlot(0, 0));
    // Back on its slot it shows the time still to go.
    EXPECT_FALSE(buttons[0]->isOn);
    // The button's remaining time is brought up to date by a frame, not by putting the magic on
    // the slot. 90 - 10 leaves 80.
    h.step();
    EXPECT_NEAR(buttons[0]->remain, 80, 1);
}

TEST_F(MagicTest, OpenReplyOutsideTheTenIsIgnored)
{
    Start();
    // The values just outside 0..9 on both sides, and one far beyond. None of them may open a
    // magic.
    for (int bad : {-1, 10, 1000}) {
        magic->ResponseOpenMagic(bad);
        EXPECT_TRUE(h.log_contains("open reply names no magic")) << bad;
    }
    for (int i = 1; i < 10; ++i)
        EXPECT_FALSE(magic->IsOpened(i));
    // A valid reply still works after the bad ones.
    magic->ResponseOpenMagic(3);
    EXPECT_TRUE(magic->IsOpened(3));
}

TEST_F(MagicTest, UnlockRepliesStopAtAllThreeSlots)
{
    Start();
    // The index goes from 0 to 1 to 2, and the last three replies change nothing.
    for (int i = 0; i < 5; ++i)
        magic->ResponseUnlockMagicSlot();
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 2);
    EXPECT_EQ(menu->unlockIndex, 2);
}

TEST_F(MagicTest, ALoadedUnlockCountAboveTwoIsCapped)
{
    // The stored value is limited on loading, as there is no slot above index 2.
    User().SetLoadedUnlockMagicIndex(7);
    Start();
    EXPECT_EQ(magic->GetUnlocakMagicIndex(), 2);
}

TEST_F(MagicTest, LevelUpCostsTheCurrentLevelsPriceAndStopsAtTheTop)
{
    Start();
    const ZU_DB::MagicParam& row = ZUDataManager::Instance().GetMagicInfo(2);
    // With a unit cost of 0 the level would not affect the price and the checks below would prove
    // little.
    ASSERT_GT(row.CostUnit(), 0);
    Record(2)._isOpened = true;
    Record(2)._level = 3;
    // Levels are stored from 0, so stored level 3 pays the start price plus three units.
    const int cost = row.CostStart() + 3 * row.CostUnit();
    EXPECT_EQ(magic->GetLevelUpCost(2), cost);

    // One honor short: nothing.
    User().AssignToken(TOKEN::HONOR, ZUDouble(cost - 1), false);
    magic->ClickLeveUp(2);
    EXPECT_EQ(Record(2)._level, 3);
    EXPECT_EQ(User().GetToken(TOKEN::HONOR).GetDouble(), cost - 1);

    // The 7 left over show that exactly the current level's price was taken, not that of the level
    // reached.
    User().AssignToken(TOKEN::HONOR, ZUDouble(cost + 7), false);
    magic->ClickLeveUp(2);
    EXPECT_EQ(Record(2)._level, 4);
    EXPECT_EQ(User().GetToken(TOKEN::HONOR).GetDouble(), 7);

    // From level 0 the price is the start price.
    EXPECT_EQ(magic->GetLevelUpCost(1), ZUDataManager::Instance().GetMagicInfo(1).CostStart());

    // 8 (shown 9) rises to 9; 9 (shown 10) is the top.
    Record(2)._level = 8;
    User().AssignToken(TOKEN::HONOR, ZUDouble(1000000), false);
    magic->ClickLeveUp(2);
    EXPECT_EQ(Record(2)._level, 9);
    EXPECT_EQ(Record(2).GetDisplayLevel(), 10);
    // -1 means there is no further level to buy, so the click below takes no honor.
    EXPECT_EQ(magic->GetLevelUpCost(2), -1);
    const double honor = User().GetToken(TOKEN::HONOR).GetDouble();
    magic->ClickLeveUp(2);
    EXPECT_EQ(Record(2)._level, 9);
    EXPECT_EQ(User().GetToken(TOKEN::HONOR).GetDouble(), honor);
}

TEST_F(MagicTest, CooldownRunsOnScaledTimeNinetySecondsInFortyFiveAtSpeedTwo)
{
    OpenAll();
    // Magic 0 gives up slot 0 so that button 0 shows the magic being cast.
    Record(0)._deckNum = -1;
    Record(RAIN)._deckNum = 0;
    Start();
    ASSERT_TRUE(magic->ClickMagicButton(RAIN));
    EXPECT_NEAR(magic->GetDegreeRemain(RAIN), 90.0, 1e-6);
    h.set_time_scale(2.0f);
    // The step lets the new speed take effect before the 44 s are counted.
    h.step();
    // 44 s at speed 2 use up 88 of the 90 s, which leaves about 2.
    h.advance(44.0);
    EXPECT_TRUE(magic->IsCoolingDown(RAIN));
    EXPECT_NEAR(Record(RAIN)._time, 2, 1);
    EXPECT_EQ(buttons[0]->remain, Record(RAIN)._time);
    // The fraction still to go, here about 2/90 or 0.022.
    EXPECT_GT(buttons[0]->per, 0.0f);
    EXPECT_LT(buttons[0]->per, 0.05f);
    // Cleared by hand, so that the true found below can only come from the end of the cooldown.
    buttons[0]->isOn = false;
    // 1.5 s at speed 2 are 3 s of cooldown, more than the 2 left.
    h.advance(1.5);
    EXPECT_FALSE(magic->IsCoolingDown(RAIN));
    EXPECT_EQ(Record(RAIN)._time, 0);
    EXPECT_TRUE(buttons[0]->isOn);
}

// Morph takes its cooldown from the first parameter of its level and teleport from the second,
// while freeze keeps the fixed 90 s.
TEST_F(MagicTest, MorphAndTeleportCoolDownByTheirLevelOthersNinety)
{
    OpenAll(4);
    Start();
    int p0 = 0, p1 = 0, p2 = 0;
    Params(MORPH, 4, p0, p1, p2);
    ASSERT_TRUE(magic->ClickMagicButton(MORPH));
    EXPECT_NEAR(magic->GetDegreeRemain(MORPH), p0, 1e-6);
    Params(TELEPORT, 4, p0, p1, p2);
    ASSERT_TRUE(magic->ClickMagicButton(TELEPORT));
    EXPECT_NEAR(magic->GetDegreeRemain(TELEPORT), p1, 1e-6);
    // If the two teleport parameters were equal, the check above could not tell which one was
    // used.
    ASSERT_NE(p0, p1);
    ASSERT_TRUE(magic->ClickMagicButton(FREEZE));
    EXPECT_NEAR(magic->GetDegreeRemain(FREEZE), 90.0, 1e-6);
}

TEST_F(MagicTest, ACooldownSavedAt37Point6RestoresAs37)
{
    Start();
    ASSERT_TRUE(magic->ClickMagicButton(0));
    // 52.4 s pass, which leaves 37.6 of the 90.
    h.advance(90.0 - 37.6, 50);
    ASSERT_NEAR(magic->GetDegreeRemain(0), 37.6, 0.05);
    ZUSaveLiveState save;
    // Remaining times are saved as whole seconds, rounded down. The entry refers to the user's own
    // record instead of copying it.
    magic->FillSave(save);
    ASSERT_EQ(save.magics.size(), 10u);
    EXPECT_EQ(save.magics[0].degreeTime, 37);
    EXPECT_EQ(save.magics[0].data.get(), &Record(0));
    EXPECT_EQ(save.magics[1].degreeTime, 0);
    EXPECT_EQ(save.unlockMagicIndex, 0);

    // The next start: the loaded record has 37 s to go.
    engine::GameObject& other = engine::create_object("MagicController2", &mhost->game_object());
    other.add_component<ZUDegreeController>();
    auto& restored = other.add_component<ZUMagicController>();
    // New buttons, so what they show can only come from the second controller.
    std::array<ButtonStandIn*, 3> fresh{};
    for (size_t i = 0; i < fresh.size(); ++i)
        fresh[i] = &engine::create_object("Fresh" + std::to_string(i)).add_component<ButtonStandIn>();
    restored.SetMagicButtons({fresh[0], fresh[1], fresh[2]});
    // Init reads the seconds to go from the record. No frame runs between the two lines, so the
    // first controller cannot change the value.
    Record(0)._time = 37;
    restored.Init();
    EXPECT_FALSE(fresh[0]->isOn);
    EXPECT_NEAR(restored.GetDegreeRemain(0), 37.0, 1e-6);
    // 36.5 s are still inside the 37, and one more second ends the cooldown at 37.5.
    h.advance(36.5, 50);
    EXPECT_TRUE(restored.IsCoolingDown(0));
    h.advance(1.0, 50);
    EXPECT_FALSE(restored.IsCoolingDown(0));
    EXPECT_TRUE(fresh[0]->isOn);
}

TEST_F(MagicTest, NothingIsCastWhileRebuildingOrNotFighting)
{
    OpenAll();
    Start();
    // State 0 has no fight at all. State 1 has a fight but is rebuilding, which blocks casts by
    // itself. A refused cast may neither start a cooldown nor create a spell, for either side.
    for (int state = 0; state < 2; ++state) {
        mhost->fighting = state != 0;
        mhost->rebuilding = state != 0;
        for (int index = 0; index < 10; ++index) {
            EXPECT_FALSE(magic->ClickMagicButton(index)) << index;
            EXPECT_FALSE(magic->IsCoolingDown(index)) << index;
            EXPECT_EQ(magic->GetSpell(index, false), nullptr) << index;
            EXPECT_FALSE(magic->RunEnemyMagic(index, 0)) << index;
            EXPECT_EQ(magic->GetSpell(index, true), nullptr) << index;
        }
    }
}

TEST_F(MagicTest, ASpellIsMadeOncePerSideAndAgainAfterTheBattleTreeIsGone)
{
    OpenAll();
    Start();
    ASSERT_TRUE(magic->ClickMagicButton(FREEZE));
    IMagicCaller* first = magic->GetSpell(FREEZE, false);
    ASSERT_NE(first, nullptr);
    magic->ClearMagics();
    // Clearing drops the spell, and asking for it does not create a new one.
    EXPECT_EQ(magic->GetSpell(FREEZE, false), nullptr);
    magic->GetAllMagicDatas()[FREEZE]->_time = 0;

    ASSERT_TRUE(magic->RunEnemyMagic(FREEZE, 0));
    // The second cast succeeds right away, since the opponent's casts wait for no cooldown.
    ASSERT_TRUE(magic->RunEnemyMagic(FREEZE, 0));
    IMagicCaller* enemy = magic->GetSpell(FREEZE, true);
    ASSERT_NE(enemy, nullptr);
    // The opponent's cast starts no cooldown of the player's.
    EXPECT_FALSE(magic->IsCoolingDown(SILENCE));

    // The battle's tree goes (a rebuild destroys it) before the casts are cleared.
    engine::destroy(&dynamic_cast<engine::Component*>(enemy)->game_object());
    h.step();
    EXPECT_EQ(magic->GetSpell(FREEZE, true), nullptr);
    EXPECT_TRUE(magic->RunEnemyMagic(FREEZE, 0));
    // Compared with null and not with the earlier pointer, because a new object may get the same
    // address.
    EXPECT_NE(magic->GetSpell(FREEZE, true), nullptr);
}

TEST_F(MagicTest, OpponentCastsOutsideTheTenAreSkippedAndLevelsClamped)
{
    Start();
    EXPECT_FALSE(magic->RunEnemyMagic(-1, 0));
    EXPECT_FALSE(magic->RunEnemyMagic(10, 0));
    EXPECT_FALSE(magic->RunEnemyMagic(123456, 3));
    EXPECT_TRUE(h.log_contains("opponent magic 10 skipped"));

    // A level past the top casts the top level: its silence lasts p0 x 0.1 s.
    int p0 = 0, p1 = 0, p2 = 0;
    // Level 99 is cast as level 9, the highest, so the expected length comes from that row.
    Params(SILENCE, 9, p0, p1, p2);
    ASSERT_TRUE(magic->RunEnemyMagic(SILENCE, 99));
    EXPECT_TRUE(magic->IsSilentMe());
    // Checked 0.2 s before the expected end and 0.2 s after it, which leaves room for the frame
    // length.
    h.advance(p0 * 0.1 - 0.2);
    EXPECT_TRUE(magic->IsSilentMe());
    h.advance(0.4);
    EXPECT_FALSE(magic->IsSilentMe());

    // A negative level casts level 0.
    Params(SILENCE, 0, p0, p1, p2);
    ASSERT_TRUE(magic->RunEnemyMagic(SILENCE, -5));
    // Level -5 is cast as level 0, so the silence is over once that row's time has passed.
    h.advance(p0 * 0.1 + 0.2);
    EXPECT_FALSE(magic->IsSilentMe());
}

TEST_F(MagicTest, SilenceBothWays)
{
    OpenAll();
    Record(SILENCE)._deckNum = 1;
    // Unlocks slots 0 and 1, so that two buttons are shown and the third stays hidden.
    User().SetLoadedUnlockMagicIndex(1);
    Start();
    int p0 = 0, p1 = 0, p2 = 0;
    Params(SILENCE, 0, p0, p1, p2);
    const double sec = p0 * 0.1;

    // The player silences the opponent.
    ASSERT_TRUE(magic->ClickMagicButton(SILENCE));
    EXPECT_TRUE(magic->IsSilentEnemy());
    EXPECT_FALSE(magic->IsSilentMe());
    // The host is told once when the silence starts and once when it ends; a repeated call would
    // add an entry.
    EXPECT_EQ(mhost->enemySilenceMarks, std::vector<bool>{true});
    h.advance(sec + 0.1);
    EXPECT_FALSE(magic->IsSilentEnemy());
    EXPECT_EQ(mhost->enemySilenceMarks, (std::vector<bool>{true, false}));

    // The opponent silences the player: the shown buttons get the mark.
    ASSERT_TRUE(magic->RunEnemyMagic(SILENCE, 0));
    EXPECT_TRUE(magic->IsSilentMe());
    EXPECT_FALSE(magic->IsSilentEnemy());
    EXPECT_TRUE(buttons[0]->silenceMark);
    EXPECT_TRUE(buttons[1]->silenceMark);
    EXPECT_FALSE(buttons[2]->silenceMark); // hidden: no magic on slot 2
    h.advance(sec + 0.1);
    EXPECT_FALSE(magic->IsSilentMe());
    EXPECT_FALSE(buttons[0]->silenceMark);
    EXPECT_FALSE(buttons[1]->silenceMark);
}

TEST_F(MagicTest, TheLatestSilenceEndWins)
{
    Start();
    auto& go = engine::create_object("Silence", mhost->root.get());
    auto& spell = go.add_component<MagicSilence>();
    spell.SetHost(mhost);
    spell.SetMagicController(magic);
    // The caster is the enemy leader, so it is the player who falls silent. 20 x 0.1 s gives an
    // end at 2 s.
    spell.Run(enemyLeader, 20, 0, 0); // 2 s
    h.advance(1.5);
    spell.Run(enemyLeader, 20, 0, 0); // now ends 2 s from here
    // The clock is now at 2.5 s: past the first end at 2 s, before the second at 3.5 s. The last
    // advance reaches 3.7 s.
    h.advance(1.0);
    EXPECT_TRUE(magic->IsSilentMe()) << "the first end cut the second silence short";
    h.advance(1.2);
    EXPECT_FALSE(magic->IsSilentMe());
}

TEST_F(MagicTest, ABattleBuildEndsBothSilencesAndDropsTheSpells)
{
    Start();
    ASSERT_TRUE(magic->RunEnemyMagic(SILENCE, 0));
    // The cast goes through although the player is already silenced, so both silences are running
    // when the clear comes.
    ASSERT_TRUE(magic->ClickMagicButton(SILENCE));
    ASSERT_TRUE(magic->IsSilentMe());
    ASSERT_TRUE(magic->IsSilentEnemy());
    magic->ClearMagics();
    EXPECT_FALSE(magic->IsSilentMe());
    EXPECT_FALSE(magic->IsSilentEnemy());
    EXPECT_EQ(magic->GetSpell(SILENCE, false), nullptr);
    EXPECT_EQ(magic->GetSpell(SILENCE, true), nullptr);
    // The cooldown is no battle state: it stays.
    EXPECT_TRUE(magic->IsCoolingDown(SILENCE));
}

TEST_F(MagicTest, ItsOwnTimersOutliveTheBattlesTimers)
{
    Start();
    ASSERT_NE(magic->GetInterfaceTimer(), nullptr);
    auto& target = engine::create_object("Target");
    auto& rec = target.add_component<HitRecorder>();
    // Both timers call "Hit" on the same target after 0.5 s. After the stop only the controller's
    // own may fire: 2 hits would mean the battle's timer survived, and 0 that the two share one
    // timer component.
    magic->Start_Timer(&target, "Hit", 0.5f, false);
    mhost->Start_Timer(&target, "Hit", 0.5f);
    // A battle rebuild stops every battle timer.
    mhost->timers->Stop_TimerAll();
    h.advance(1.0);
    EXPECT_EQ(rec.hits, 1);
}

} // namespace
} // namespace magic_testing
