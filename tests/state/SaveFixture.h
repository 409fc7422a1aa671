/*
 * Sets up and tears down the App the save tests run in, and supplies the input for both
 * directions. SetUp writes the static tables, zeroes the clock offset and calls StartApp, which
 * loads the main scene so that saving is possible. For writing, a test registers a FullLive
 * provider and compares what Stored and OnDisk return. For reading, RawSave goes round the writer
 * and fills the FlatBuffer itself, so the reader can meet saves with missing parts or odd counts.
 * A test calls StartApp again to see what comes back from the folder.
 */
#pragma once
// A game process for save tests: an App on a throwaway data folder (so the
// preference file is real and a "restart" is a new App on the same folder),
// the small static data file, a clock fixed at START_UTC, a full live state
// with any number of minions and relics, and a builder of hand-made saves for
// the reader's edge cases.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include <flatbuffers/flatbuffers.h>

#include "data/fixtures/ZUDBFixture.h"
#include "engine/App.h"
#include "engine/Base64.h"
#include "engine/MethodTable.h"
#include "engine/Preferences.h"
#include "engine/Random.h"
#include "engine/SceneManager.h"
#include "state/FB_ZU_SAVE_generated.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"

namespace save_test {

// Whole seconds below the 32-bit limit of 2,147,483,647, so small offsets still fit the save's
// 32-bit time fields, and fractions such as .5 and .25 stay exact in a double.
constexpr double START_UTC = 1'700'000'000.0;

using Bytes = std::vector<uint8_t>;
// Inputs the game once handled wrongly.
inline const std::filesystem::path kDamagedFixtures =
    std::filesystem::path(ZU_TEST_SOURCE_DIR) / "tests/state/fixtures/damaged";
inline std::string Encode(const Bytes& b) { return engine::base64::encode(b); }

// Owns one directory from construction to destruction; what a test leaves in it goes with it.
class TempFolder {
public:
    TempFolder()
    {
        // Seeded once per process and then stepped for each folder, so two test programs running
        // side by side are very unlikely to pick the same name.
        static std::mt19937_64 gen{std::random_device{}()};
        m_path = std::filesystem::temp_directory_path() / ("zu_save_" + std::to_string(gen()));
        std::filesystem::create_directories(m_path);
    }
    ~TempFolder()
    {
        // The overload with an error code does not throw on a file system error. An exception
        // leaving a destructor would end the whole test run, while a folder that cannot be removed
        // is merely left behind.
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
    }
    // A copy would name the same directory, and whichever object died first would delete it under
    // the other.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::filesystem::path& path() const { return m_path; }

private:
    std::filesystem::path m_path;
};

class SaveFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        content.WriteData(zu_test::BuildZUDB(zu_test::SmallTables()));
        // The offset is set without an App, so it outlives one; without this line a value from an
        // earlier test in the same process would carry over.
        ZULocalUser::SetDiffUTC(0);
        StartApp();
    }
    void TearDown() override
    {
        app.reset();
        // The generator is reached after the App is gone, so it is shared by the tests of a
        // process. A script left in it would feed its numbers to the next test.
        engine::rng().clear_script();
    }

    // A new process on the same data folder.
    void StartApp()
    {
        // The old App must be gone before the new one is built. The assignment below alone would
        // construct the second App first, and for a moment two would work on the same preference
        // file.
        app.reset();
        engine::AppConfig config;
        config.data_folder = folder.path();
        config.start_utc = START_UTC;
        app = std::make_unique<engine::App>(config);
        // Saves are written in the main scene only; a frame of no time loads it.
        app->scenes().add(ZULocalUser::MAIN_SCENE_INDEX, "UI10", [] {});
        app->scenes().load(ZULocalUser::MAIN_SCENE_INDEX);
        // Zero seconds keep the clock at exactly START_UTC, which tests compare saved times with.
        app->step(0.0);
    }

    // The reference belongs to the current App and dangles after StartApp, so fetch it again after
    // a restart.
    engine::Preferences& prefs() { return app->prefs(); }
    // Reads the running App's copy, which can be ahead of the file until a flush; OnDisk parses
    // the file anew. With no entry the result is an empty string.
    std::string Stored() { return prefs().get_string("dat100"); }
    // What the preference file on disk holds under a key.
    std::string OnDisk(const std::string& key) { return engine::Preferences(prefs().file()).get_string(key); }

    // These two stand before app because members are destroyed in reverse order: the App has to go
    // before the folder it works in.
    zu_test::TempContent content;
    TempFolder folder;
    std::unique_ptr<engine::App> app;
};

// A display that records what it is told.
class RecordingDisplay : public engine::Component {
public:
    std::vector<double> tokens;
    std::vector<int> levels;
    void ChangedTokenNum(const engine::Value& v)
    {
        const ZUDouble* d = v.get_opaque<ZUDouble>();
        // -1.0 records a value that held no ZUDouble, so a wrong type shows up as a failed
        // comparison and not as a null dereference.
        tokens.push_back(d ? d->GetDouble() : -1.0);
    }
    void NotifyChangeSubToken(int level) { levels.push_back(level); }
    const engine::MethodTable* method_table() const override
    {
        // Built on the first call and shared by all instances, since it holds member pointers and
        // no object.
        static const engine::MethodTable t(Component::method_table(),
                                           {{"ChangedTokenNum", &RecordingDisplay::ChangedTokenNum},
                                            {"NotifyChangeSubToken", &RecordingDisplay::NotifyChangeSubToken}});
        return &t;
    }
};

// Every controller value the writer reads, all distinct, with `items` minions
// and relics.
inline std::shared_ptr<ZUFixedSaveProvider> FullLive(int items)
{
    auto live = std::make_shared<ZUFixedSaveProvider>();
    for (int i = 0; i < 10; ++i) {
        // The 999 in the record differs from the live time pushed next to it (-3, 4, 11 up to 60),
        // so a writer that took the wrong one would be noticed.
        auto data = std::make_shared<ZUMagicData>(i, i % 2 == 0, i + 1, i < 3 ? i : -1, 999);
        live->magics.push_back({data, i * 7 - 3}); // magic 0: a negative live time
    }
    live->unlockMagicIndex = 2;
    // Values reach at most 4 and 5, under the writer's caps of 5 and 9, so they come back
    // unchanged.
    for (int i = 0; i < 5; ++i)
        live->dungeons.push_back({ZUDungeonData{100 + i, i, i + 1}, i % 2 == 0, START_UTC + 1000 + i});
    live->isSearchDungeon = true;
    live->searchEndTime = START_UTC + 5000.5;
    live->dungeonTicketEndTime = START_UTC + 600.25;
    // Ids and counts keep growing while the two middle numbers wrap: item 41 is 1041, 1, 1, 41,
    // 123, not on deck.
    for (int i = 0; i < items; ++i)
        live->minions.emplace_back(static_cast<uint32_t>(1000 + i), i % 40, i % 8, i, 3 * i, i < 12);
    for (int i = 0; i < 5; ++i)
        live->minionShop.emplace_back(20 + i, TYPE_SHOP_ITEM::NORMAL);
    live->minionShopEndTime = START_UTC + 3600.5;
    for (int i = 0; i < items; ++i)
        live->relics.push_back(ZUItem{static_cast<uint32_t>(500000 + i), i % 16, i % 8, i % 20, i < 10});
    // The last entry alone has another type, so a writer that dropped the type would fail the
    // comparison.
    for (int i = 0; i < 10; ++i)
        live->relicShop.emplace_back(i, i == 9 ? TYPE_SHOP_ITEM::SPEND_DIA : TYPE_SHOP_ITEM::NORMAL);
    live->relicShopEndTime = START_UTC + 1800.75;
    // opened+running, opened idle, auto running, closed but running, closed.
    live->quests.push_back({QuestData{0, true, false, 5}, true, START_UTC + 30.5});
    live->quests.push_back({QuestData{1, true, false, 2}, false, START_UTC});
    live->quests.push_back({QuestData{2, false, true, 1}, true, START_UTC + 60.25});
    // Neither opened nor automated: the writer drops the running flag and the time, so the 99.0
    // must not come back.
    live->quests.push_back({QuestData{3, false, false, 0}, true, START_UTC + 99.0});
    live->quests.push_back({QuestData{4, false, false, 0}, false, START_UTC});
    live->autoQuestNextIndex = 3;
    // The .9 tells truncation from rounding: the 32-bit field must hold START_UTC + 100, not 101.
    live->speed2EndTime = START_UTC + 100.9;
    live->powerup10EndTime = START_UTC + 200.5;
    live->getGoldEndTime = START_UTC + 300.75;
    live->speed5EndTime = START_UTC + 400.25;
    live->rewardAttendTime = START_UTC + 7000.5;
    for (int i = 0; i < 3; ++i) {
        DailyQuest d{i, i + 1, i + 2, i + 3, 10 + i, 11 + i, 12 + i, 13 + i, 100 + i, 200 + i, 300 + i,
                     1 + i, 2 + i, 3 + i, 4 + i, i == 1};
        live->dailyQuests.push_back(d);
    }
    // A duration, unlike the end times above; it is read back as the moment START_UTC + 3600.5.
    live->dailyQuestRemainTime = 3600.5;
    return live;
}

// A hand-made save for the reader's edge cases: sound by default, each knob
// breaks or stretches one thing.
struct RawSave {
    const char* identifier = "SAVE";
    int magics = 10;
    int dungeons = 5;
    int buys = 42;
    int tutorials = 22;
    // A pair of zeros is an open slot without a relic.
    std::vector<FB_ZU_SAVE::FBEquipGearInfo> gears = std::vector<FB_ZU_SAVE::FBEquipGearInfo>(10, {0, 0});
    std::string gold = "001,234";
    int minionIndex = 3;
    int shopType = 0;
    // When false, the part is left out of the buffer altogether, which the reader meets as null
    // and not as zeros.
    bool withUser = true;
    bool withTickets = true;
    bool withSearch = true;
    bool withGold = true;

    // FlatBuffers does not allow one table to be built inside another, so strings, vectors and
    // child tables are finished first and the root comes last. The result has no checksum trailer.
    // The return type is spelled out because this method's name hides the Bytes alias inside the
    // struct.
    std::vector<uint8_t> Bytes() const
    {
        using namespace FB_ZU_SAVE;
        flatbuffers::FlatBufferBuilder b;
        std::vector<FBMagicInfo> magicList;
        for (int i = 0; i < magics; ++i)
            magicList.emplace_back(i, true, i % 3, i + 1, 5);
        auto magic = CreateFBMagic(b, b.CreateVectorOfStructs(magicList), 1);
        std::vector<FBDungeonInfo> dungeonList;
        for (int i = 0; i < dungeons; ++i)
            dungeonList.emplace_back(true, START_UTC + i, i, i);
        const FBDungeonTimeInfo search(true, START_UTC + 77);
        auto dungeon = CreateFBDungeon(b, b.CreateVectorOfStructs(dungeonList), withSearch ? &search : nullptr);
        auto text = [&](const std::string& s) { return b.CreateString(s); };
        const FBTicket ticket(1, START_UTC + 10);
        // withTickets governs the first ticket only; the other three are present in either case.
        auto token = CreateFBTokens(b, withGold ? text(gold) : 0, text("000"), text("000"), text("000"), text("000"),
                                    withTickets ? &ticket : nullptr, &ticket, &ticket, &ticket, text("005"),
                                    text("005"), text("005"), text("005"), text("005"));
        auto quest = CreateFBQuest(b, b.CreateVectorOfStructs(std::vector<FBQuestInfo>{}), 0, START_UTC);
        std::vector<FBMinionInfo> minionList{FBMinionInfo(7, minionIndex, 1, 2, 3, true)};
        std::vector<FBShopInfo> shop{FBShopInfo(4, shopType)};
        auto minion = CreateFBMinion(b, b.CreateVectorOfStructs(minionList), b.CreateVectorOfStructs(shop));
        auto relic = CreateFBRelic(b, b.CreateVectorOfStructs(std::vector<FBRelicInfo>{}),
                                   b.CreateVectorOfStructs(std::vector<FBShopInfo>{}), b.CreateVectorOfStructs(gears));
        std::vector<int32_t> buyList(static_cast<size_t>(buys), 3);
        // A default offset is null, so without the assignment below the save has no user table.
        flatbuffers::Offset<FBUser> user;
        if (withUser)
            user = CreateFBUser(b, text("u1"), text("name"), text("0"), 7, 9, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                b.CreateVector(buyList));
        std::vector<uint8_t> tuto(static_cast<size_t>(tutorials), 1);
        auto root = CreateSave(b, 100, token, quest, minion, relic, user, magic, dungeon, b.CreateVector(tuto), 0,
                               CreateFBDailyQuest(b), CreateFBKakaoFriends(b));
        b.Finish(root, identifier);
        // Copied out, because the builder frees its buffer on return.
        return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
    }
    std::string Base64() const { return engine::base64::encode(Bytes()); }
};

} // namespace save_test
