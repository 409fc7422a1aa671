// The player is told, once, when the stored data was damaged: the previous
// save was loaded in place of the current one, or the whole preference file
// could not be read and was set aside (and maybe a save recovered from it).
// And what is played reaches the disk within a few seconds.
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>

#include "engine/FileUtil.h"
#include "engine/Preferences.h"
#include "shell/LocalUserLifeCycle.h"
#include "state/SAVELOAD_100.h"
#include "state/SaveFixture.h"
#include "state/ZULocalUser.h"
#include "state/testing/ZUFixedSaveProvider.h"
#include "tests/shell/ShellFixture.h"

namespace shell_test {
namespace {

namespace fs = std::filesystem;

class StoredDataNoticeTest : public ShellFixture {
protected:
    void TearDown() override
    {
        ShellFixture::TearDown();
        std::error_code ec;
        if (!folder.empty())
            fs::remove_all(folder, ec);
    }
    engine::AppConfig HarnessConfig() override
    {
        engine::AppConfig config;
        if (!prefsFile.empty()) {
            folder = fs::temp_directory_path() / ("zu_notice_" + std::to_string(std::random_device{}()));
            fs::create_directories(folder);
            std::ofstream(folder / "prefs.json", std::ios::binary) << prefsFile;
            config.data_folder = folder;
        }
        return config;
    }
    // Creates the local user (it loads the store) and reaches the main scene.
    void Start()
    {
        LocalUserLifeCycle::Attach();
        h->step();
    }
    engine::GameObject* Notice() { return pm().FindShowedPopup(POPUP::COMMON_WITH_STRING); }
    std::string NoticeText() { return h->text(Notice()->path() + "/Panel/Desc"); }
    // Leaving the main scene and coming back, in the same run.
    void ComeBack()
    {
        ASSERT_TRUE(h->load_scene("Start"));
        ASSERT_TRUE(h->load_scene("UI10"));
        h->step();
    }

    std::string prefsFile; // written to the data folder before the app starts, when set
    fs::path folder;
};

TEST_F(StoredDataNoticeTest, ARestoredSaveIsToldOnceAndNothingIsHeld)
{
    engine::Preferences& prefs = h->app().prefs();
    prefs.set_string("dat100", "damaged beyond reading");
    prefs.set_string(SAVELOAD_100::PREVIOUS_KEY, save_test::RawSave{}.Base64());
    Start();

    ZULocalUser& user = ZULocalUser::Instance();
    ASSERT_EQ(user.GetLoadResult(), ZULocalUser::LOAD_RESULT::RESTORED);
    EXPECT_EQ(user.GetUserName(), "name");
    EXPECT_FALSE(user.IsSaveHeldAfterFailedLoad());
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(NoticeText(), "uiSaveRestored");
    EXPECT_EQ(pm().GetLastPopup(), Notice()) << "the only popup: no question about a new player";

    ASSERT_TRUE(h->click(Notice()->path() + "/Panel/BtnConfirm")) << h->last_error();
    h->step();
    EXPECT_FALSE(pm().IsPopup());
    ComeBack();
    EXPECT_EQ(Notice(), nullptr) << "told once per run";
}

TEST_F(StoredDataNoticeTest, ASoundSaveIsNotTold)
{
    h->app().prefs().set_string("dat100", save_test::RawSave{}.Base64());
    Start();
    EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
    EXPECT_FALSE(pm().IsPopup());
}

class SetAsidePrefsTest : public StoredDataNoticeTest {
protected:
    void SetUp() override
    {
        prefsFile = R"({"version":1,"values":{"dat100":{"type":"string","value":"QUJD")"; // cut short
        StoredDataNoticeTest::SetUp();
    }
};

TEST_F(SetAsidePrefsTest, AnUnreadablePreferenceFileIsToldOnce)
{
    ASSERT_FALSE(h->app().prefs().set_aside_file().empty());
    EXPECT_TRUE(fs::exists(h->app().prefs().set_aside_file()));
    Start();
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(NoticeText(), "uiPrefsSetAside");
    ASSERT_TRUE(h->click(Notice()->path() + "/Panel/BtnConfirm")) << h->last_error();
    h->step();
    ComeBack();
    EXPECT_EQ(Notice(), nullptr);
}

class RecoveredPrefsTest : public StoredDataNoticeTest {
protected:
    void SetUp() override
    {
        // Cut short after a sound save.
        prefsFile = R"({"version":1,"values":{"dat100":{"type":"string","value":")" + save_test::RawSave{}.Base64()
                    + R"("},"ShowIntro":{"type":"int","val)";
        StoredDataNoticeTest::SetUp();
    }
};

TEST_F(RecoveredPrefsTest, ASaveRecoveredFromAnUnreadableFileIsTold)
{
    Start();
    ZULocalUser& user = ZULocalUser::Instance();
    ASSERT_EQ(user.GetLoadResult(), ZULocalUser::LOAD_RESULT::RECOVERED);
    EXPECT_EQ(user.GetUserName(), "name");
    ASSERT_NE(Notice(), nullptr);
    EXPECT_EQ(NoticeText(), "uiPrefsRecovered");
    EXPECT_EQ(pm().GetLastPopup(), Notice()) << "no question about a new player";
}

class AutoSaveTest : public StoredDataNoticeTest {
protected:
    void SetUp() override
    {
        prefsFile = R"({"version":1,"values":{}})";
        StoredDataNoticeTest::SetUp();
    }
    // What a run started after a crash now would find.
    std::string GoldOnDisk()
    {
        const SAVELOAD_100::Checked checked =
            SAVELOAD_100::Verify(engine::Preferences(h->app().prefs().file()).get_string("dat100"));
        return checked.ok ? checked.save()->token()->gold()->str() : "no save";
    }
    std::string FileText() { return engine::read_file(h->app().prefs().file()).value_or(""); }
};

TEST_F(AutoSaveTest, WhatIsSpentIsOnDiskWithinAFewSeconds)
{
    Start();
    auto live = std::make_shared<ZUFixedSaveProvider>();
    SAVELOAD_100::AddSaveProvider(live);
    ZULocalUser& user = ZULocalUser::Instance();
    ASSERT_TRUE(user.SaveMB());
    const std::string start = GoldOnDisk();
    ASSERT_EQ(start, ZUDouble(100).GetData());

    // A purchase, under a stopped game clock as well.
    user.SpendToken(TOKEN::GOLD, ZUDouble(40));
    h->set_time_scale(0.0f);
    h->advance(1.0);
    EXPECT_EQ(GoldOnDisk(), start) << "not a write every frame";
    h->advance(LocalUserLifeCycle::AUTO_SAVE_SECONDS);
    EXPECT_EQ(GoldOnDisk(), ZUDouble(60).GetData());
    EXPECT_FALSE(user.HasUnsavedChange());

    // Nothing changed: nothing written.
    const std::string file = FileText();
    h->advance(3 * LocalUserLifeCycle::AUTO_SAVE_SECONDS);
    EXPECT_EQ(FileText(), file);

    // Earned gold as well.
    user.AddToken(TOKEN::GOLD, ZUDouble(15));
    h->advance(LocalUserLifeCycle::AUTO_SAVE_SECONDS + 0.1);
    EXPECT_EQ(GoldOnDisk(), ZUDouble(75).GetData());
}

TEST_F(AutoSaveTest, NothingIsWrittenBeforeTheGameCanSave)
{
    Start();
    ZULocalUser::Instance().SpendToken(TOKEN::GOLD, ZUDouble(40));
    h->advance(2 * LocalUserLifeCycle::AUTO_SAVE_SECONDS);
    EXPECT_EQ(GoldOnDisk(), "no save");
    EXPECT_FALSE(pm().IsPopup()) << "no save-failed notice: there is nothing to save yet";
}

} // namespace
} // namespace shell_test
