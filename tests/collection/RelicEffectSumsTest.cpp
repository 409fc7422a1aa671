// The player's 27 relic effect sums: worn relics at their reinforce, the
// rebirth bonus and the quest buffs; the three minion getters; the texts of
// effect values; and the readers that take them.
#include "RelicFixture.h"

#include <map>

#include "economy/ZUQuestController.h"
#include "state/ZUUpgradeController.h"

namespace collection_testing {
namespace {

using E = Defs::RELIC_EFFECT;
using S = Defs::SPECIES;

class RelicEffectSums : public RelicFixture {
protected:
    ZUQuestController* quests = nullptr;

    void SetUp() override
    {
        RelicFixture::SetUp();
        for (int g = 0; g < ZULocalUser::NUM_GEAR_SLOTS; ++g)
            User().AssignGearRelic(g, STATUS_GEAR::OPEN, 0);
        User().SetLevel_RebirthStage50(0);
        User().SetLevel_QuestBuff(0);
    }
    // The quests of the save, each open at its level, set up after the
    // relics as in the game.
    void StartQuests(const std::vector<int>& levels)
    {
        User().ClearLoadedQuestInfo();
        for (int lev : levels)
            User().AddLoadedQuestInfo(FB_ZU_SAVE::FBQuestInfo(true, false, lev, 0.0));
        User().SetLoadedQuestNextAutoIndex(0);
        User().SetLoadedQuestLastTime(Formula::GetUnixTimeStampUTC());
        engine::GameObject& obj = engine::create_object("QuestController", engine::find("ZUGameController"));
        obj.add_component<ZUUpgradeController>();
        quests = &obj.add_component<ZUQuestController>();
        quests->Init();
    }
};

// Ten worn relics (rows first .. first + 9, one per gear kind, all at one
// reinforce), a rebirth level, the quest-buff level and the quests' levels:
// every sum that is not listed is 0.
struct SumsCase {
    const char* name;
    int32_t firstRow;
    int32_t reinforce;
    int rebirth;
    int questBuffLevel;
    std::vector<int> questLevels; // empty: no quest controller
    std::map<int, int32_t> sums;
};

TEST_F(RelicEffectSums, EverySumFromWornRelicsRebirthAndQuestBuffs)
{
    const SumsCase cases[] = {
        {"worn rows at reinforce 2, rebirth level 2", 0, 2, 2, 0, {},
         {{0, 5 + 100}, {1, 3 + 10}, {3, 3 + 12}, {5, 5}, {6, 5}, {7, 5}, {8, 5}, {13, 5}, {14, 5}, {26, 3}}},
        // Quest 0 (gold +5 from level 10) and quest 1 (attack +6 from level
        // 15) are on; quest 2 is past the buff level.
        {"plain rows, quest buffs", 10, 0, 0, 1, {9, 14, 50},
         {{0, 5 + 5 + 5}, {2, 2}, {5, 6}, {7, 5}, {9, 5}, {10, 5}, {11, 5}, {14, 5}, {16, 5}, {17, 5}}},
        {"fine rows at reinforce 1", 20, 1, 0, 0, {},
         {{0, 10}, {1, 5}, {3, 5}, {5, 10}, {12, 10}, {17, 10}, {19, 10}, {20, 10}, {21, 10}, {26, 5}}},
        {"rare rows", 30, 0, 0, 0, {},
         {{0, 24}, {2, 6}, {7, 12}, {8, 12}, {15, 12}, {20, 12}, {22, 12}, {23, 12}, {24, 12}}},
        // Quest 0 at level 8 is one level short of its buff.
        {"heroic rows, a quest one level short, rebirth 1", 40, 0, 1, 0, {8},
         {{0, 16 + 50}, {1, 8 + 5}, {3, 8 + 6}, {5, 16}, {11, 16}, {13, 16}, {18, 16}, {23, 16}, {25, 16}, {26, 8}}},
    };
    for (const SumsCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        User().SetLevel_RebirthStage50(c.rebirth);
        User().SetLevel_QuestBuff(c.questBuffLevel);
        for (int32_t row = c.firstRow; row < c.firstRow + 10; ++row)
            Wear(row, c.reinforce);
        InitRelics();
        if (!c.questLevels.empty()) {
            StartQuests(c.questLevels);
            relics->CalcAllEffects();
        }
        for (int k = 0; k < ZURelicEffectSums::COUNT; ++k) {
            const auto it = c.sums.find(k);
            EXPECT_EQ(relics->GetEffectSums().Get(k), it == c.sums.end() ? 0 : it->second) << "sum " << k;
        }
        EXPECT_EQ(relics->GetQuestGoldIncreaseEffect(), relics->GetEffectSums().Get(E::QUEST_GOLD_INCREASE));
        EXPECT_EQ(relics->GetQuestTimeDecreaseEffect(), relics->GetEffectSums().Get(E::QUEST_TIME_DECREASE));
        EXPECT_EQ(relics->GetQuestOpenDecreaseEffect(), relics->GetEffectSums().Get(E::QUEST_OPEN_DECREASE));
        EXPECT_EQ(relics->GetQuestUpgradeCostDecreaseEffect(),
                  relics->GetEffectSums().Get(E::QUEST_UPGRADE_COST_DECREASE));
        EXPECT_EQ(relics->GetSpawnTimeDecreaseEffect(), 0);
        EXPECT_EQ(relics->GetMinionUpgradeDecreaseEffect(),
                  relics->GetEffectSums().Get(E::COST_MINION_UPGRADE_DECREASE));
    }
}

TEST_F(RelicEffectSums, AMinionTakesTheGeneralItsRangeAndItsSpeciesPart)
{
    // Heroic rows: attack 16, ranged attack 16, undead attack 16, ranged hp
    // 16, undead hp 16, elf defence 16.
    for (int32_t row = 40; row < 50; ++row)
        Wear(row);
    InitRelics();
    struct Case {
        S species;
        bool ranged;
        int hp, atk, def;
    };
    const Case cases[] = {
        {S::UNDEAD, true, 32, 48, 0}, {S::UNDEAD, false, 16, 32, 0}, {S::HUMAN, true, 16, 32, 0},
        {S::ELF, false, 0, 16, 16},   {S::ORC, false, 0, 16, 0},     {S::MAX, true, 16, 32, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "species " << Defs::Index(c.species) << " ranged " << c.ranged);
        EXPECT_EQ(relics->GetEffectHP(c.species, c.ranged), c.hp);
        EXPECT_EQ(relics->GetEffectAtk(c.species, c.ranged), c.atk);
        EXPECT_EQ(relics->GetEffectDef(c.species, c.ranged), c.def);
        const Formula::SpecEffects spec = relics->GetSpecEffects(c.species, c.ranged);
        EXPECT_EQ(spec.hp, c.hp);
        EXPECT_EQ(spec.atk, c.atk);
        EXPECT_EQ(spec.def, c.def);
    }
}

TEST_F(RelicEffectSums, NothingWornNoRebirthNoBuffIsAllZero)
{
    Own(50, 20); // owned, not worn
    InitRelics();
    StartQuests({0, 0});
    relics->CalcAllEffects();
    EXPECT_EQ(relics->GetEffectSums(), ZURelicEffectSums{});
    // Rebirth: relics stay, the sums follow the new level.
    User().SetLevel_RebirthStage50(3);
    relics->Clear();
    EXPECT_EQ(relics->GetQuestGoldIncreaseEffect(), 150);
    EXPECT_EQ(relics->GetQuestTimeDecreaseEffect(), 15);
    EXPECT_EQ(relics->GetQuestUpgradeCostDecreaseEffect(), 18);
    EXPECT_EQ(relics->GetAllItemList().size(), 1u);
}

TEST_F(RelicEffectSums, TheQuestsPriceAndPayWithTheWornRelicsAtEveryComputation)
{
    // Divine ring and necklace: quest gold +40 each; divine book: opening -20.
    const uint32_t book = Wear(78);
    Wear(76);
    Wear(77);
    User().SetLevel_RebirthStage50(1);
    InitRelics();
    StartQuests({0, 0});
    relics->CalcAllEffects();
    const QuestEffects e = quests->GetEffects();
    EXPECT_EQ(e.gold, 80 + 50);
    EXPECT_EQ(e.time, 5);
    EXPECT_EQ(e.open, 20);
    EXPECT_EQ(e.upgradeCost, 6);
    const ZU_DB::QuestParam& prm = Data().GetQuestInfo(0);
    EXPECT_DOUBLE_EQ(quests->GetCurrOpenCost(prm).GetDouble(), QuestPrices::OpenCost(prm, 20).GetDouble());
    EXPECT_DOUBLE_EQ(quests->GetCurrReward(prm, 3).GetDouble(), QuestPrices::Reward(prm, 3, 130).GetDouble());

    // Taken off, the next price is the plain one.
    User().AssignSubToken(SUB_TOKEN::INVEN_RELIC, 0);
    ASSERT_TRUE(relics->MoveRelicToInven(Defs::Index(Defs::GEAR_INDEX::BOOK)));
    EXPECT_FALSE(relics->IsOnDeck(book));
    EXPECT_DOUBLE_EQ(quests->GetCurrOpenCost(prm).GetDouble(), QuestPrices::OpenCost(prm, 0).GetDouble());
}

TEST(RelicEffectSumsTable, UnknownKindsAreIgnoredAndSumsSaturate)
{
    ZURelicEffectSums sums;
    EXPECT_FALSE(sums.Add(-1, 5));
    EXPECT_FALSE(sums.Add(27, 5));
    EXPECT_FALSE(sums.Add(1000000, 5));
    EXPECT_EQ(sums, ZURelicEffectSums{});
    EXPECT_EQ(sums.Get(27), 0);
    EXPECT_TRUE(sums.Add(5, 2000000000));
    EXPECT_TRUE(sums.Add(5, 2000000000));
    EXPECT_EQ(sums.Get(E::ATK_INCREASE), INT32_MAX);
    EXPECT_TRUE(sums.Add(11, 2000000000));
    EXPECT_EQ(sums.GetEffectAtk(S::HUMAN, true), INT32_MAX);
}

TEST(RelicEffectTexts, DecreaseKindsShowTheRealReductionOthersTheValue)
{
    struct Case {
        int re, value;
        const char* text;
    };
    const Case cases[] = {
        {1, 0, "0.0"},   {1, 100, "50.0"}, {26, 5, "4.8"},   {2, 10, "9.1"}, {3, 300, "75.0"},
        {4, 10, "9.1"},  {0, 150, "150"},  {5, 37, "37"},    {25, 0, "0"},   {26, 99999901, "100.0"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZURelicController::GetDisplayEffectValue(c.re, c.value), c.text) << c.re << " " << c.value;
}

} // namespace
} // namespace collection_testing
