// The daily quests in the running game: a new player starts with three
// quests and the badge on; the battle screen's button opens the popup and
// clears the badge; and the real battle's enemy kills count for the quests'
// targets, the enemy leader's excepted.
#include <gtest/gtest.h>

#include <map>

#include "battle/ZUBattleSettings.h"
#include "battle/ZUGameController.h"
#include "economy/ZUDailyQuestController.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableView.h"
#include "shell/PopupManager.h"
#include "tests/scenarios/StartupFixture.h"

namespace scenarios {
namespace {

constexpr const char* kButton = "IdleGameUI/MainScreen/BattleView/BtnDailyQuest";
constexpr const char* kPopupTable = "IdleGameUI/Popups/Daily Quest/Panel/TableView";

class DailyQuestScenario : public StartupFixture {
protected:
    void Enter()
    {
        Launch();
        H().app().service<ZUBattleSettings>().seed = 11;
        WalkThroughIntro();
        ASSERT_TRUE(RunUntilMainScene()) << H().dump_tree();
        ASSERT_TRUE(H().run_until([] { return ZUGameController::IsInited(); }));
        ASSERT_TRUE(H().run_until([] { return !ZULambdaAPI::Instance()->IsWaitingResponse(); }));
        H().step();
    }
    ZUDailyQuestController& Daily() { return *engine::find_first<ZUDailyQuestController>(); }

    struct EnemyLog {
        std::map<int, int> spawns;
        std::map<int, int> deaths;
    };
    // Runs the battle for `seconds`, counting the enemies' spawns and deaths
    // by kind but the enemy leader's, over every battle built meanwhile.
    EnemyLog Enemies(double seconds)
    {
        EnemyLog log;
        ZUGameController& gc = *ZUGameController::Instance();
        size_t seen = gc.BattleLog().Records().size();
        uint32_t leaderId = 0;
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames; ++f) {
            if (const ZUBaseActor* leader = gc.GetEnemyHero())
                leaderId = leader->GetID();
            H().step();
            const auto& records = gc.BattleLog().Records();
            if (records.size() < seen)
                seen = 0; // a new battle's log
            for (; seen < records.size(); ++seen) {
                const ZUBattleLog::Record& r = records[seen];
                if (r.side != static_cast<int>(Defs::ZUALLY_TYPE::ENEMY) || r.id == leaderId)
                    continue;
                if (r.kind == ZUBattleLog::Kind::DEATH)
                    ++log.deaths[r.index];
                else if (r.kind == ZUBattleLog::Kind::SPAWN)
                    ++log.spawns[r.index];
            }
        }
        return log;
    }
};

TEST_F(DailyQuestScenario, TheBattleButtonOpensTheQuestsAndClearsTheBadge)
{
    Enter();
    ASSERT_EQ(Daily().GetNumDailyQuest(), 3);
    const std::string badge = std::string(kButton) + "/Badge";
    EXPECT_EQ(H().color(badge), engine::Color::white()) << "a new player's quests light the badge";
    ASSERT_TRUE(H().click(kButton)) << H().last_error();
    H().step();
    ASSERT_NE(PopupManager::Instance()->FindShowedPopup(POPUP::DAILY_QUEST), nullptr);
    EXPECT_EQ(H().get<engine::TableView>(kPopupTable)->row_count(), 3);
    EXPECT_EQ(H().color(badge), engine::Color::clear());
    EXPECT_FALSE(Daily().IsNewDailyQuest());
}

TEST_F(DailyQuestScenario, TheRealBattlesKillsCountForTheTargets)
{
    Enter();
    // Which kinds this stage sends, from a first stretch of the battle.
    const EnemyLog first = Enemies(10.0);
    ASSERT_FALSE(first.spawns.empty()) << ZUGameController::Instance()->BattleLog().ToText();
    std::vector<int> kinds;
    for (const auto& [kind, n] : first.spawns)
        if (kinds.size() < 4)
            kinds.push_back(kind);
    while (kinds.size() < 4)
        kinds.push_back(-1);

    // One held quest on those kinds, many kills each, as the save would hold it.
    ZULocalUser& user = ZULocalUser::Instance();
    user.ClearLoadedDailyQuestInfo();
    const auto num = [](int kind) { return kind >= 0 ? 100000 : 0; };
    user.AddLoadedDailyQuestInfo(FB_ZU_SAVE::FBDailyQuestInfo(kinds[0], kinds[1], kinds[2], kinds[3], num(kinds[0]),
                                                              num(kinds[1]), num(kinds[2]), num(kinds[3]), 10, 0, 0,
                                                              0, 0, 0, 0, 0));
    user.SetLoadedDailyQuestTime(Formula::GetUnixTimeStampUTC() + 1000.0);
    Daily().Reset();
    ASSERT_EQ(Daily().GetNumDailyQuest(), 1);

    const std::map<int, int> counted = Enemies(60.0).deaths;
    int total = 0;
    const DailyQuest& dq = *Daily().GetDailyQuest(0);
    for (int k = 0; k < 4; ++k) {
        const DailyQuestTarget t = ZUDailyQuestController::Target(dq, k);
        if (t.kind < 0)
            continue;
        const auto it = counted.find(t.kind);
        EXPECT_EQ(t.progress, it == counted.end() ? 0 : it->second) << "kind " << t.kind;
        total += t.progress;
    }
    EXPECT_GT(total, 0) << "the battle killed some of the targets";
}

} // namespace
} // namespace scenarios
