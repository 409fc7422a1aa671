/*
 * Pins the lookup functions and enum layout of Defs with small tables of inputs and expected
 * results, run case by case with the input streamed into the failure message. The plain tests need
 * no setup. The store tests change process-wide settings, so they share a fixture whose TearDown
 * restores the defaults for whichever test runs next.
 */
#include "data/Defs.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace {

using Defs::Index;
using Defs::SPECIES;

TEST(Defs, GetSpeedClampsTheIndex) {
    // Indexes below 0 read as 0 and those above 10 as 10, so 42 gives the 270 of index 10. The
    // int32_t extremes must clamp the same way.
    const std::pair<int32_t, float> cases[] = {
        {-3, 20.0f}, {0, 20.0f}, {Defs::NORMAL_SPEED_INDEX, 170.0f}, {10, 270.0f}, {42, 270.0f},
        {std::numeric_limits<int32_t>::min(), 20.0f}, {std::numeric_limits<int32_t>::max(), 270.0f},
    };
    for (const auto& [index, speed] : cases)
        EXPECT_FLOAT_EQ(Defs::GetSpeed(index), speed) << index;
}

TEST(Defs, GetDungeonBan) {
    const std::pair<int32_t, SPECIES> cases[] = {
        {-1, SPECIES::MAX}, {0, SPECIES::MAX}, {1, SPECIES::HUMAN}, {2, SPECIES::ELF},
        {3, SPECIES::ORC}, {4, SPECIES::UNDEAD}, {5, SPECIES::MAX},
    };
    for (const auto& [dungeon, banned] : cases)
        EXPECT_EQ(Defs::GetDungeonBan(dungeon), banned) << dungeon;
    // MAX is the answer for no ban, and its index 4 is not that of a species. Callers must test
    // for it before indexing by species.
    EXPECT_EQ(Index(Defs::GetDungeonBan(0)), 4);  // fire bans no species
}

TEST(Defs, RankCaps) {
    EXPECT_EQ(Defs::GetMaxLevelRank(0), 800);
    EXPECT_EQ(Defs::GetMaxLevelRank(7), 1500);
    EXPECT_EQ(Defs::GetMaxReinforceRank(0), 1300);
    EXPECT_EQ(Defs::GetMaxReinforceRank(7), 2000);
}

// Callers find a species' effect sum by position; the named members must agree.
TEST(Defs, SpeciesRelicEffectsLieAtTheirPositions) {
    using E = Defs::RELIC_EFFECT;
    const struct { SPECIES s; E atk, def, hp; } cases[] = {
        {SPECIES::HUMAN, E::HUMAN_ATK_INCREASE, E::HUMAN_DEF_INCREASE, E::HUMAN_HP_INCREASE},
        {SPECIES::ELF, E::ELF_ATK_INCREASE, E::ELF_DEF_INCREASE, E::ELF_HP_INCREASE},
        {SPECIES::ORC, E::ORC_ATK_INCREASE, E::ORC_DEF_INCREASE, E::ORC_HP_INCREASE},
        {SPECIES::UNDEAD, E::UNDEAD_ATK_INCREASE, E::UNDEAD_DEF_INCREASE, E::UNDEAD_HP_INCREASE},
    };
    for (const auto& c : cases) {
        // Each species owns three neighbouring entries, attack, defence and HP: index 2 gives 14 +
        // 6 = 20, so 20, 21 and 22. An entry inserted inside this run would shift the later ones
        // and break the lookup by position.
        const int base = 14 + 3 * Index(c.s);
        EXPECT_EQ(Index(c.atk), base);
        EXPECT_EQ(Index(c.def), base + 1);
        EXPECT_EQ(Index(c.hp), base + 2);
    }
    EXPECT_EQ(Index(E::MAX), 27);
}

// Settings are process-wide; each test puts the defaults back.
class DefsStore : public ::testing::Test {
protected:
    void TearDown() override { Defs::SetStoreSettings({}); }
};

TEST_F(DefsStore, AddressesFromSettings) {
    EXPECT_EQ(Defs::GetGooglePlayAddress("com.example.game", true), "market://details?id=com.example.game");
    EXPECT_EQ(Defs::GetGooglePlayAddress("com.example.game", false),
              "https://example.com/store/details?id=com.example.game");
    EXPECT_EQ(Defs::URL_UPDATE(), "https://example.com/store");

    // The package name is appended to the second setting as it stands, so that setting must end
    // where the name begins. The market form ignores both settings.
    Defs::SetStoreSettings({"https://store.test/zu", "https://store.test/app?pkg="});
    EXPECT_EQ(Defs::URL_UPDATE(), "https://store.test/zu");
    EXPECT_EQ(Defs::GetGooglePlayAddress("a.b", false), "https://store.test/app?pkg=a.b");
    EXPECT_EQ(Defs::GetGooglePlayAddress("a.b", true), "market://details?id=a.b");
}

TEST_F(DefsStore, OpenGooglePlayHandsThePlatformAddressToTheOpener) {
    std::vector<std::string> opened;
    Defs::OpenGooglePlay("com.example.game", [&](const std::string& url) { opened.push_back(url); });
    ASSERT_EQ(opened.size(), 1u);
    // Leaving out the flag takes its default, so the check does not depend on which form that
    // default selects.
    EXPECT_EQ(opened[0], Defs::GetGooglePlayAddress("com.example.game"));
    Defs::OpenGooglePlay("com.example.game", nullptr);  // no opener yet: nothing happens
}

} // namespace
