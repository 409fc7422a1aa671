// Damage that the structure checks alone let through: the checksum over the
// save, the previous save kept as a backup, and a preference entry the store
// cannot read. Fixtures under fixtures/damaged/ are inputs the game once
// handled wrongly.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/Checksum.h"
#include "engine/FileUtil.h"
#include "engine/LogCapture.h"
#include "state/SaveFixture.h"

using save_test::Bytes;
using save_test::Encode;
using save_test::FullLive;

namespace {

namespace fs = std::filesystem;
const fs::path& kFixtures = save_test::kDamagedFixtures;

class SaveDamageTest : public save_test::SaveFixture {
protected:
    // A new process whose preference file is `fixture`.
    void StartWithPrefsFile(const fs::path& fixture)
    {
        app.reset();
        fs::copy_file(fixture, folder.path() / "prefs.json", fs::copy_options::overwrite_existing);
        StartApp();
    }
    // Saves the live state now and returns the stored text.
    std::string SaveNow(const std::shared_ptr<ZUFixedSaveProvider>& live)
    {
        SAVELOAD_100::AddSaveProvider(live);
        EXPECT_TRUE(ZULocalUser::Instance().SaveMB());
        return Stored();
    }
    std::string FileText() { return engine::read_file(folder.path() / "prefs.json").value_or(""); }
};

// The sealed save's bytes without the trailer: the form saves had before the
// checksum, and the part the checksum covers.
Bytes Content(const Bytes& sealed) { return {sealed.begin(), sealed.end() - engine::checksum::TRAILER_BYTES}; }

TEST_F(SaveDamageTest, TheChecksumCatchesDamageTheStructureChecksLetThrough)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(20);
    const Bytes sealed = SAVELOAD_100::BuildSave(u, *live);
    ASSERT_EQ(engine::checksum::unseal(sealed).seal, engine::checksum::Seal::SOUND);
    const Bytes content = Content(sealed);
    ASSERT_TRUE(SAVELOAD_100::Verify(Encode(sealed)).ok);

    // One flipped bit at every byte of the content. Without the checksum some
    // of these pass every other check; with it none does.
    int passWithout = 0;
    for (size_t i = 0; i < content.size(); ++i) {
        Bytes damaged = sealed;
        damaged[i] ^= static_cast<uint8_t>(1u << (i % 8));
        EXPECT_FALSE(SAVELOAD_100::Verify(Encode(damaged)).ok) << "byte " << i;
        Bytes unsealed = content;
        unsealed[i] ^= static_cast<uint8_t>(1u << (i % 8));
        passWithout += SAVELOAD_100::Verify(Encode(unsealed)).ok ? 1 : 0;
    }
    EXPECT_GT(passWithout, 0) << "the flips must include damage only the checksum sees";
    EXPECT_EQ(SAVELOAD_100::Verify(Encode(sealed)).ok, true);

    // A wrong stored checksum is damage too.
    Bytes wrongSum = sealed;
    wrongSum.back() ^= 0x40;
    const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(Encode(wrongSum));
    EXPECT_FALSE(checked.ok);
    EXPECT_EQ(checked.reason, "checksum mismatch");
}

TEST_F(SaveDamageTest, CuttingOnlyTheTrailerLeavesTheWholeSave)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(3);
    const Bytes sealed = SAVELOAD_100::BuildSave(u, *live);
    const Bytes content = Content(sealed);
    for (size_t keep = 0; keep < sealed.size(); ++keep) {
        const SAVELOAD_100::Checked c = SAVELOAD_100::Verify(Encode(Bytes(sealed.begin(), sealed.begin() + static_cast<long>(keep))));
        if (keep < content.size()) {
            EXPECT_FALSE(c.ok) << keep;
        } else if (c.ok) {
            EXPECT_TRUE(std::equal(content.begin(), content.end(), c.bytes.begin())) << keep;
        }
    }
}

TEST_F(SaveDamageTest, ASaveFromBeforeTheChecksumStillLoads)
{
    // Written by an earlier build: no trailer (150 minions, 148 relics).
    StartWithPrefsFile(kFixtures / "good-prefs.json");
    const std::string text = Stored();
    const auto bytes = engine::base64::decode(text);
    ASSERT_TRUE(bytes);
    ASSERT_EQ(engine::checksum::unseal(*bytes).seal, engine::checksum::Seal::NONE);

    ZULocalUser& u = ZULocalUser::Instance();
    ASSERT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
    EXPECT_EQ(u.GetLoadedMinionData().size(), 150u);
    EXPECT_EQ(u.GetLoadedRelicData().size(), 148u);
    EXPECT_FALSE(u.IsSaveHeldAfterFailedLoad());

    // Its next save is sealed, and the old one becomes the backup (sealed on
    // the way, its content unchanged).
    auto live = FullLive(2);
    const std::string next = SaveNow(live);
    EXPECT_EQ(engine::checksum::unseal(*engine::base64::decode(next)).seal, engine::checksum::Seal::SOUND);
    const Bytes backup = *engine::base64::decode(OnDisk(SAVELOAD_100::PREVIOUS_KEY));
    EXPECT_EQ(engine::checksum::unseal(backup).seal, engine::checksum::Seal::SOUND);
    EXPECT_EQ(Content(backup), *bytes);
}

TEST_F(SaveDamageTest, AnUnreadableSaveEntryIsADamagedSaveNotNoSave)
{
    // "value" became "valuE" in the save's entry.
    StartWithPrefsFile(kFixtures / "prefs-entry-dropped.json");
    const std::string entry = prefs().unreadable_entry("dat100");
    ASSERT_NE(entry.find("\"valuE\""), std::string::npos);

    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);
    EXPECT_TRUE(u.IsSaveHeldAfterFailedLoad());
    EXPECT_EQ(OnDisk("dat100_bad_0"), entry) << "kept aside whole";
    EXPECT_FALSE(app->log().contains(entry));

    // Held: no write replaces it, and other writes keep the entry as it was.
    auto live = FullLive(1);
    SAVELOAD_100::AddSaveProvider(live);
    EXPECT_FALSE(u.SaveMB());
    prefs().set_int("IsSoundMute", 1);
    ASSERT_TRUE(prefs().flush());
    StartApp();
    EXPECT_EQ(prefs().unreadable_entry("dat100"), entry);
    EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);
    EXPECT_EQ(OnDisk("dat100_bad_1"), "") << "the same text is kept once";

    // Starting over replaces the entry; its text lives on under its key.
    ZULocalUser& again = ZULocalUser::Instance();
    again.ConfirmNewPlayerAfterFailedLoad();
    SAVELOAD_100::AddSaveProvider(live);
    EXPECT_TRUE(again.SaveMB());
    EXPECT_TRUE(SAVELOAD_100::Verify(OnDisk("dat100")).ok);
    EXPECT_EQ(OnDisk("dat100_bad_0"), entry);
    EXPECT_FALSE(engine::Preferences(prefs().file()).has(SAVELOAD_100::PREVIOUS_KEY))
        << "an unreadable save never becomes the backup";
}

TEST_F(SaveDamageTest, EachSaveKeepsThePreviousOneInTheSameWrite)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(4);
    u.SetName("first");
    SaveNow(live);
    EXPECT_FALSE(prefs().has(SAVELOAD_100::PREVIOUS_KEY)) << "nothing before the first save";
    u.SetName("second");
    const std::string second = SaveNow(live);
    u.SetName("third");
    const std::string third = SaveNow(live);
    EXPECT_EQ(OnDisk("dat100"), third);
    EXPECT_EQ(OnDisk(SAVELOAD_100::PREVIOUS_KEY), second);

    // A crash before the rename leaves the pair of the last whole write.
    prefs().set_before_rename_hook([] { return false; });
    u.SetName("fourth");
    SAVELOAD_100::AddSaveProvider(live);
    EXPECT_FALSE(u.SaveMB());
    EXPECT_EQ(OnDisk("dat100"), third);
    EXPECT_EQ(OnDisk(SAVELOAD_100::PREVIOUS_KEY), second);
}

TEST_F(SaveDamageTest, ADamagedCurrentSaveRestoresThePreviousOne)
{
    auto live = FullLive(6);
    {
        ZULocalUser& u = ZULocalUser::Instance();
        u.SetName("older");
        u.AssignToken(TOKEN::MEDAL, ZUDouble(111), false);
        SaveNow(live);
        u.SetName("newer");
        u.AssignToken(TOKEN::MEDAL, ZUDouble(222), false);
        SaveNow(live);
    }
    const std::string older = OnDisk(SAVELOAD_100::PREVIOUS_KEY);

    // One character of the current save changes on disk.
    std::string damaged = Stored();
    damaged[damaged.size() / 2] = damaged[damaged.size() / 2] == 'A' ? 'B' : 'A';
    prefs().set_string("dat100", damaged);
    ASSERT_TRUE(prefs().flush());
    StartApp();

    ZULocalUser& u = ZULocalUser::Instance();
    ASSERT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::RESTORED);
    EXPECT_FALSE(u.IsSaveHeldAfterFailedLoad());
    EXPECT_EQ(u.GetUserName(), "older");
    EXPECT_EQ(u.GetToken(TOKEN::MEDAL).GetDouble(), 111.0);
    EXPECT_EQ(OnDisk("dat100"), older);
    EXPECT_EQ(OnDisk("dat100_bad_0"), damaged);
    EXPECT_TRUE(app->log().contains(spdlog::level::err, "dat100_bad_0"));

    // The restored save is the current one from now on.
    StartApp();
    EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
    EXPECT_EQ(ZULocalUser::Instance().GetUserName(), "older");
}

TEST_F(SaveDamageTest, BothSavesDamagedFallsBackToAskingAboutANewPlayer)
{
    auto live = FullLive(2);
    ZULocalUser::Instance().SetName("one");
    SaveNow(live);
    ZULocalUser::Instance().SetName("two");
    SaveNow(live);
    const std::string badCurrent = "AAAA" + Stored().substr(4);
    const std::string badPrevious = prefs().get_string(SAVELOAD_100::PREVIOUS_KEY).substr(4);
    prefs().set_string("dat100", badCurrent);
    prefs().set_string(SAVELOAD_100::PREVIOUS_KEY, badPrevious);
    ASSERT_TRUE(prefs().flush());
    StartApp();

    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);
    EXPECT_TRUE(u.IsSaveHeldAfterFailedLoad());
    EXPECT_EQ(OnDisk("dat100"), badCurrent);
    EXPECT_EQ(OnDisk(SAVELOAD_100::PREVIOUS_KEY), badPrevious);
}

TEST_F(SaveDamageTest, ADownloadReplacesTheSaveButKeepsTheLocalOneAsBackup)
{
    ZULocalUser& u = ZULocalUser::Instance();
    auto live = FullLive(3);
    u.SetName("local");
    const std::string local = SaveNow(live);
    u.SetName("downloaded");
    const std::string downloaded = Encode(SAVELOAD_100::BuildSave(u, *live));

    // Damaged in transit: refused, nothing changes.
    std::string bad = downloaded;
    bad[bad.size() / 3] = bad[bad.size() / 3] == 'Q' ? 'R' : 'Q';
    EXPECT_FALSE(SAVELOAD_100::OverWriteUserData(bad));
    EXPECT_EQ(OnDisk("dat100"), local);

    ASSERT_TRUE(SAVELOAD_100::OverWriteUserData(downloaded));
    EXPECT_EQ(OnDisk("dat100"), downloaded);
    EXPECT_EQ(OnDisk(SAVELOAD_100::PREVIOUS_KEY), local);
}

} // namespace
