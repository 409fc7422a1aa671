/*
 * Checks how quests come back from a save: gold earned while away, timers that resume, repaired
 * records and the report popup. Each test puts records, the next automation index and the save
 * time into the local user and then calls Init, which reads them. That order matters, and so does
 * a fresh scene, because a second Init on the same controller pays no offline gold. Tests that
 * loop over cases therefore tear down and set up again for each one. The last test replaces the
 * hand-made records with a real save and load.
 */
#include "QuestFixture.h"

#include <cmath>
#include <limits>

#include "engine/ui/Text.h"
#include "state/SAVELOAD_100.h"

namespace quest_test {
namespace {

class QuestRestoreTest : public QuestFixture {
protected:
    void Run(double seconds) { h->advance(seconds, 20); }
    // Gold paid by a start-up with quest 0 (60 s, 100 a cycle at level 0)
    // automated and saved `away` seconds ago.
    double OfflineGold(double away, int lev = 0)
    {
        // The automation index of 1 is what makes quest 0 automated; the stored record itself has
        // no such flag.
        Stored({Open(lev, true, Now() + 10)}, 1, Now() - away);
        const double before = Gold();
        quests().Init();
        return Gold() - before;
    }
};

struct AwayCase {
    double away;
    double cycles;
};

TEST_F(QuestRestoreTest, OfflineGoldIsSixtyPercentOfTheWholeCyclesWithinTwelveHours)
{
    // Away time is cut to whole cycles of 60 s: 119.9 s counts one. It is capped at 43200 s, or
    // 720 cycles, so two days pay the same as twelve hours, and a save time in the future counts
    // none.
    for (const AwayCase c : {AwayCase{600.0, 10}, {59.0, 0}, {119.9, 1}, {43200.0, 720}, {2 * 86400.0, 720},
                             {-3600.0, 0}}) {
        TearDown();
        SetUp();
        EXPECT_DOUBLE_EQ(OfflineGold(c.away), 0.6 * 100.0 * c.cycles) << "away " << c.away;
        // The controller keeps the same amount that it added to the gold.
        EXPECT_DOUBLE_EQ(quests().GetAutoReward().GetDouble(), 0.6 * 100.0 * c.cycles) << "away " << c.away;
    }
}

TEST_F(QuestRestoreTest, EveryAutomatedQuestCountsAtItsStoredLevelAndNoManualOneDoes)
{
    // Quests 0 and 1 automated (quest 0 at level 2: 120 a cycle; quest 1:
    // 3000 every 3 s), quest 2 open but manual.
    Stored({Open(2), Open(0), Open(0)}, 2, Now() - 600);
    const double before = Gold();
    quests().Init();
    // 600 s holds 10 cycles of quest 0 and 200 of quest 1, so the sum is 0.6 x (1200 + 600000) =
    // 360720.
    EXPECT_DOUBLE_EQ(Gold() - before, 0.6 * (10 * 120.0 + 200 * 3000.0));
}

TEST_F(QuestRestoreTest, AStoredTimeThatCannotBeTrustedPaysNothing)
{
    // A zero, negative, NaN or infinite save time gives no usable away time. No gold is paid, but
    // the automated quest still gets its timer.
    for (double last : {0.0, -5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        TearDown();
        SetUp();
        Stored({Open(0)}, 1, last);
        const double before = Gold();
        quests().Init();
        EXPECT_DOUBLE_EQ(Gold(), before) << last;
        EXPECT_TRUE(timers().IsExist(0)) << last;
    }
}

TEST_F(QuestRestoreTest, AnAutomatedQuestResumesWithItsStoredRemainderAtMostOneCycle)
{
    // The index of 3 makes these three quests automated, with cycles of 60, 3 and 600 s. The
    // stored end is used when it lies ahead by no more than one cycle.
    Stored({Open(0, true, Now() + 20), Open(0, true, Now() + 1e9), Open(0, true, Now() - 5)}, 3, Now());
    quests().Init();
    EXPECT_NEAR(timers().GetEndTime(0) - Now(), 20.0, 1e-6);
    EXPECT_NEAR(timers().GetEndTime(1) - Now(), 3.0, 1e-6) << "a far future end runs one cycle";
    EXPECT_NEAR(timers().GetEndTime(2) - Now(), 600.0, 1e-6) << "a passed end starts a full cycle";
}

TEST_F(QuestRestoreTest, AManualQuestFinishesItsStoredRunOrCompletesAtOnceWhenOverdue)
{
    // With index 0 these quests are manual, so an overdue run is owed its reward and then stops,
    // unlike an automated one, which starts a new cycle. Quest 2 has an end time but was not
    // marked as running, so it gets no timer.
    Stored({Open(0, true, Now() - 100), Open(0, true, Now() + 2), Open(0, false, Now() + 2), Closed()}, 0, Now());
    quests().Init();
    EXPECT_FALSE(timers().IsExist(2)) << "not running at the save";
    EXPECT_FALSE(timers().IsExist(3));
    EXPECT_NEAR(timers().GetEndTime(1) - Now(), 2.0, 1e-6);
    const double before = Gold();
    Run(0.05);
    EXPECT_DOUBLE_EQ(Gold(), before);
    Run(0.2);
    EXPECT_DOUBLE_EQ(Gold(), before + 100.0) << "the overdue run pays 0.1 s after the start";
    EXPECT_FALSE(timers().IsExist(0)) << "and does not restart";
    // 2.25 s in total passes the 2 s that quest 1 had left, and it pays its 3000.
    Run(2.0);
    EXPECT_DOUBLE_EQ(Gold(), before + 100.0 + 3000.0);
}

TEST_F(QuestRestoreTest, ADamagedSaveRestoresInsideTheRules)
{
    // The next automation index points past the stored records, a level is
    // negative and a closed quest claims to be running.
    Stored({Open(-7), FB_ZU_SAVE::FBQuestInfo(false, true, 0, Now() + 5)}, 9, Now());
    quests().Init();
    // The index of 9 is cut to 2, the number of stored records, not to the four quests of the
    // table. Quest 1 lies below it and is therefore opened, although its record says closed.
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 2);
    EXPECT_EQ(quests().GetQuestData(0)->level, 0);
    EXPECT_TRUE(quests().GetQuestData(1)->isOpened) << "an automated quest is open";
    EXPECT_FALSE(quests().GetQuestData(2)->isAuto);
}

TEST_F(QuestRestoreTest, ANewPlayerHasClosedQuestsNoTimersAndNoReport)
{
    InitNew();
    for (int i = 0; i < quests().GetQuestNum(); ++i) {
        EXPECT_EQ(*quests().GetQuestData(i), (QuestData{i, false, false, 0}));
        EXPECT_FALSE(timers().IsExist(i));
    }
    // With no stages gained and no automated quest there is nothing to report, so no popup opens.
    quests().ShowUpOfflineReport(0);
    EXPECT_TRUE(pm().GetStack().empty());
}

struct ReportCase {
    int stages;
    int autoIndex;
    POPUP shown;
    int64_t id;
};

TEST_F(QuestRestoreTest, TheReportPicksItsPopupByStagesAndAutomation)
{
    // Both stages and automation give the combined popup, and one alone gives its own. The popup's
    // id carries the number of stages.
    for (const ReportCase c : {ReportCase{5, 1, POPUP::REPORT_OFFLINE_MARCH_GOLD, 5}, {0, 1, POPUP::REPORT_GOLD, 0},
                               {5, 0, POPUP::REPORT_OFFLINE_MARCH, 5}}) {
        TearDown();
        SetUp();
        std::vector<FB_ZU_SAVE::FBQuestInfo> records;
        if (c.autoIndex > 0)
            records.push_back(Open(0));
        Stored(records, c.autoIndex, Now() - 600);
        quests().Init();
        quests().ShowUpOfflineReport(c.stages);
        ASSERT_EQ(pm().GetStack().size(), 1u) << c.stages << " " << c.autoIndex;
        const auto [id, arg] = Shown(c.shown);
        EXPECT_EQ(id, c.id);
        // This 600 is gold, not the seconds away: 10 cycles x 100 x 0.6. Without automation the
        // argument is a plain 0.
        EXPECT_EQ(arg, c.autoIndex > 0 ? "600" : "0");
    }
}

TEST_F(QuestRestoreTest, TheReportsShowTheGoldAndTheStages)
{
    // 30 s is half of quest 0's cycle, so the reward is 0, yet the automated quest is enough to
    // bring up the report.
    Stored({Open(0)}, 1, Now() - 30);
    quests().Init();
    quests().ShowUpOfflineReport(0);
    const std::string gold = std::string(kPopupLayer) + "/ReportGold/Panel/Gold";
    EXPECT_EQ(h->text(gold), "0") << "less than one cycle: the report still shows, with 0\n" << h->dump_tree();

    pm().CloseLastPopup();
    pm().Show(POPUP::REPORT_OFFLINE_MARCH_GOLD, 7, engine::Value(std::string("1.5a")));
    EXPECT_EQ(h->text(std::string(kPopupLayer) + "/ReportOfflineMarchAndGold/Panel/Gold"), "1.5a");
    EXPECT_EQ(h->text(std::string(kPopupLayer) + "/ReportOfflineMarchAndGold/Panel/Stage"), "+7 stages");
    pm().Show(POPUP::REPORT_OFFLINE_MARCH, 5, engine::Value(int32_t{0}));
    // This popup writes the stages into its Gold label. The space before the word comes from the
    // text table.
    EXPECT_EQ(h->text(std::string(kPopupLayer) + "/ReportOfflineMarch/Panel/Gold"), "+5 stages");
}

TEST_F(QuestRestoreTest, QuestsComeBackFromTheirSave)
{
    InitNew();
    OpenQuests({0, 1, 2});
    quests().ClickUpgrade(1, 6);
    quests().ClickAutoStartQuest();
    quests().ClickStartQuest(2);
    // After 100 s quest 0 is in its second cycle and quest 2 is still in its first of 600 s, so
    // both have a running timer to save. Quest 1 is open but idle.
    Run(100.0);
    const double end2 = timers().GetEndTime(2);
    const double end0 = timers().GetEndTime(0);
    bool saved = false;
    SAVELOAD_100::SaveUserData(saved, false);
    ASSERT_TRUE(saved);

    ASSERT_EQ(SAVELOAD_100::LoadUserData(user()), ZULocalUser::LOAD_RESULT::LOADED);
    // Loading the scene again builds a new controller, so the state checked below can come only
    // from the records that the load put into the local user.
    ASSERT_TRUE(h->load_scene("UI10"));
    quests().Init();
    EXPECT_EQ(*quests().GetQuestData(0), (QuestData{0, true, true, 0}));
    EXPECT_EQ(*quests().GetQuestData(1), (QuestData{1, true, false, 6}));
    EXPECT_EQ(*quests().GetQuestData(2), (QuestData{2, true, false, 0}));
    EXPECT_EQ(*quests().GetQuestData(3), (QuestData{3, false, false, 0}));
    EXPECT_EQ(quests().GetAutoQuestNextIndex(), 1);
    EXPECT_NEAR(timers().GetEndTime(2), end2, 1e-3);
    EXPECT_NEAR(timers().GetEndTime(0), end0, 1e-3);
    EXPECT_FALSE(timers().IsExist(1));
}

} // namespace
} // namespace quest_test
