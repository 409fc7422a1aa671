// When a stored save may be trusted, and what is tried before a new player
// starts: damaged checksum trailers, saves from before the checksum, texts
// that are not UTF-8, misaligned lists, a missing current save, and a
// preference file that no longer parses. Fixtures under fixtures/damaged/.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/Checksum.h"
#include "engine/FileUtil.h"
#include "engine/LogCapture.h"
#include "state/SaveFixture.h"

namespace {

namespace fs = std::filesystem;
using namespace save_test;
// A text that does not decode gives empty bytes instead of an error, so a caller sees it as
// content that differs from what was expected.
Bytes Decode(const std::string& text) { return engine::base64::decode(text).value_or(Bytes{}); }

class SaveTrustTest : public save_test::SaveFixture {
protected:
    // The running app is destroyed before the file is replaced, so nothing it may still write
    // while closing lands on top of the new text. The stream is a temporary: it is flushed and
    // closed at the end of its statement, before StartApp runs. Binary mode keeps damaged bytes
    // exactly as given.
    void StartWithPrefsText(const std::string& text)
    {
        app.reset();
        std::ofstream(folder.path() / "prefs.json", std::ios::binary | std::ios::trunc) << text;
        StartApp();
    }
    void StartWithPrefsFile(const std::string& fixture)
    {
        // A fixture that cannot be read becomes an empty file, so the test fails on its expected
        // reason or load result rather than here.
        StartWithPrefsText(engine::read_file(kDamagedFixtures / fixture).value_or(""));
    }
    // Saves under `name` now; returns the stored text.
    std::string SaveAs(const std::string& name)
    {
        // Each call stores a new current save and pushes the one before it into the backup slot,
        // so two calls in a row leave the first name as the backup. The check is an EXPECT because
        // ASSERT macros need a function that returns void.
        ZULocalUser::Instance().SetName(name);
        SAVELOAD_100::AddSaveProvider(live);
        EXPECT_TRUE(ZULocalUser::Instance().SaveMB());
        return Stored();
    }
    // Reads the whole preference file from disk as raw text, which the recovery test then damages
    // and writes back.
    std::string FileText() { return engine::read_file(folder.path() / "prefs.json").value_or(""); }

    // The live state that goes into the saves made here. Its 5 is what the recovery test later
    // expects as the number of loaded minions, which tells these saves from the fixture with 150.
    std::shared_ptr<ZUFixedSaveProvider> live = FullLive(5);
};

TEST_F(SaveTrustTest, DamagedTrailersAreRefused)
{
    const Bytes sealed = SAVELOAD_100::BuildSave(ZULocalUser::Instance(), *live);
    // Both the length without the trailer and the index of its first byte. From there come four
    // mark bytes, then four checksum bytes.
    const size_t content = sealed.size() - engine::checksum::TRAILER_BYTES;
    // The undamaged save must pass first; otherwise every refusal below could have some other
    // cause.
    ASSERT_TRUE(SAVELOAD_100::Verify(Encode(sealed)).ok);

    struct Case {
        std::string name;
        Bytes bytes;
    };
    std::vector<Case> cases;
    // Flips each of the 32 mark bits in turn, one per case. Bit 13, for example, is bit 5 of the
    // second mark byte: 13 / 8 = 1, 13 % 8 = 5.
    for (size_t bit = 0; bit < 32; ++bit) {
        Bytes b = sealed;
        b[content + bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        cases.push_back({"mark bit " + std::to_string(bit), b});
    }
    // Steps by five, so bits 0, 5, 10, 15, 20, 25 and 30 are flipped; together they touch all four
    // checksum bytes.
    for (size_t bit = 0; bit < 32; bit += 5) {
        Bytes b = sealed;
        b[content + 4 + bit / 8] ^= static_cast<uint8_t>(1u << (bit % 8));
        cases.push_back({"checksum bit " + std::to_string(bit), b});
    }
    // Stops one short of the full trailer. Cutting all of it leaves no trace of a seal, which is a
    // different case, checked at the end of the test.
    for (size_t cut = 1; cut < engine::checksum::TRAILER_BYTES; ++cut)
        cases.push_back({"cut " + std::to_string(cut), Bytes(sealed.begin(), sealed.end() - static_cast<long>(cut))});
    // Lengths below, equal to and above the trailer's own eight bytes, once as zeros and once as a
    // varied pattern. The real trailer is still present but no longer at the end.
    for (size_t extra : {1u, 3u, 7u, 8u, 16u, 40u}) {
        Bytes zeros = sealed;
        zeros.insert(zeros.end(), extra, 0);
        cases.push_back({std::to_string(extra) + " zero bytes appended", zeros});
        Bytes noise = sealed;
        for (size_t i = 0; i < extra; ++i)
            noise.push_back(static_cast<uint8_t>(0x5A ^ (i * 37)));
        cases.push_back({std::to_string(extra) + " bytes appended", noise});
    }
    // The text ends in a well-formed trailer, but one made for content eight bytes shorter than
    // what now stands before it.
    Bytes twice = sealed;
    twice.insert(twice.end(), sealed.end() - 8, sealed.end());
    cases.push_back({"the trailer twice", twice});
    // The mark is intact here and only the checksum is wrong: its four bytes repeat the mark.
    Bytes marks = Bytes(sealed.begin(), sealed.begin() + static_cast<long>(content));
    marks.insert(marks.end(), {'C', 'K', '3', '2', 'C', 'K', '3', '2'});
    cases.push_back({"a mark for a checksum", marks});

    for (const Case& c : cases) {
        const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(Encode(c.bytes));
        EXPECT_FALSE(checked.ok) << c.name;
        EXPECT_FALSE(checked.reason.empty()) << c.name;
    }

    // "CK32" became "CK33" and a byte of the name changed: no longer read as
    // a save from before the checksum.
    const auto text = engine::read_file(kDamagedFixtures / "mark-bitflip-name-changed.txt");
    // Stops the test if the fixture is absent, since dereferencing an empty optional below would
    // be undefined.
    ASSERT_TRUE(text);
    const SAVELOAD_100::Checked fixture = SAVELOAD_100::Verify(*text);
    EXPECT_FALSE(fixture.ok);
    // The exact reason matters: a refusal over the changed name alone would not show that the
    // damaged mark was recognized.
    EXPECT_EQ(fixture.reason, "the checksum trailer is damaged");
    // Through a transfer download as well.
    EXPECT_FALSE(SAVELOAD_100::OverWriteUserData(*text));

    // The whole trailer cut off leaves a save as old ones were: readable only
    // where no sealed save was ever held.
    const std::string unsealed = Encode(Bytes(sealed.begin(), sealed.begin() + static_cast<long>(content)));
    // The same bytes both times; only the caller's policy for unsealed saves decides.
    EXPECT_TRUE(SAVELOAD_100::Verify(unsealed, SAVELOAD_100::UNSEALED::ACCEPT).ok);
    EXPECT_FALSE(SAVELOAD_100::Verify(unsealed, SAVELOAD_100::UNSEALED::REFUSE).ok);
}

TEST_F(SaveTrustTest, ASaveFromBeforeTheChecksumIsReadUntilTheFolderHoldsASealedOne)
{
    const std::string old = engine::read_file(kDamagedFixtures / "good-prefs.json").value_or("");
    StartWithPrefsText(old);
    // Kept now, because the next save replaces it under its key.
    const std::string unsealed = Stored();
    ASSERT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
    EXPECT_TRUE(app->log().contains(spdlog::level::warn, "without a checksum"));
    // Reading an unsealed save does not mark the folder as sealed; only the save below does.
    EXPECT_FALSE(prefs().has(SAVELOAD_100::SEALED_KEY));

    SaveAs("sealed now");
    // A second Preferences object reads the file afresh, so the marker has to be on disk and not
    // just in memory.
    EXPECT_EQ(engine::Preferences(prefs().file()).get_int(SAVELOAD_100::SEALED_KEY), 1);
    // The old save became the backup, sealed on the way, content unchanged.
    const Bytes backup = Decode(OnDisk(SAVELOAD_100::PREVIOUS_KEY));
    // Must hold before the next line, which steps back eight bytes from the end and would leave
    // the buffer if the backup were shorter.
    ASSERT_EQ(engine::checksum::unseal(backup).seal, engine::checksum::Seal::SOUND);
    EXPECT_EQ(Bytes(backup.begin(), backup.end() - 8), Decode(unsealed));

    // From now on an unsealed current save is damage: the backup is loaded.
    prefs().set_string("dat100", unsealed);
    ASSERT_TRUE(prefs().flush());
    StartApp();
    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::RESTORED);
    // 150 is the old save's count, so the restored data comes from the backup and not from the
    // save made with five minions.
    EXPECT_EQ(u.GetLoadedMinionData().size(), 150u);
    // The refused text is kept unchanged under a numbered key rather than lost.
    EXPECT_EQ(OnDisk("dat100_bad_0"), unsealed);
}

TEST_F(SaveTrustTest, ASaveWithATextThatIsNotUtf8IsSetAside)
{
    StartWithPrefsFile("uid-invalid-utf8.prefs.json");
    // Read after the failed start: the refused save still stands under its own key, and the last
    // check finds the same text in the set-aside slot.
    const std::string text = OnDisk("dat100");
    const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(text);
    EXPECT_FALSE(checked.ok);
    EXPECT_EQ(checked.reason, "a text is not UTF-8 (user.id)");

    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);
    EXPECT_TRUE(u.IsSaveHeldAfterFailedLoad()) << "the shell asks the player";
    EXPECT_EQ(u.GetUserId(), ZULocalUser::DEFAULT_USER_ID) << "a start request can be made";
    EXPECT_EQ(OnDisk("dat100_bad_0"), text);
}

TEST_F(SaveTrustTest, AListAtAMisalignedPlaceIsRefusedUnread)
{
    StartWithPrefsFile("misaligned-vector.prefs.json");
    const SAVELOAD_100::Checked checked = SAVELOAD_100::Verify(OnDisk("dat100"));
    EXPECT_FALSE(checked.ok);
    EXPECT_EQ(checked.reason, "a list is misaligned (dungeon.dungeonList)");
    EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);

    // Sound saves put every list where its records can be read.
    const Bytes sealed = SAVELOAD_100::BuildSave(ZULocalUser::Instance(), *live);
    EXPECT_TRUE(SAVELOAD_100::Verify(Encode(sealed)).ok);
    EXPECT_TRUE(SAVELOAD_100::Verify(save_test::RawSave{}.Base64()).ok);
}

TEST_F(SaveTrustTest, TheBackupIsTriedWhenTheCurrentSaveIsMissingOrEmpty)
{
    for (const bool empty : {false, true}) {
        SCOPED_TRACE(empty ? "empty" : "missing");
        // Clears what the previous round stored, including its backup and sealed marker, so both
        // rounds begin as a new player.
        prefs().delete_all();
        ASSERT_TRUE(prefs().flush());
        StartApp();
        SaveAs("older");
        const std::string older = SaveAs("newer");
        (void)older;
        const std::string backup = prefs().get_string(SAVELOAD_100::PREVIOUS_KEY);
        // An entry that exists but is empty and an entry that is gone must lead to the same
        // restore.
        if (empty)
            prefs().set_string("dat100", "");
        else
            prefs().delete_key("dat100");
        ASSERT_TRUE(prefs().flush());
        StartApp();

        ZULocalUser& u = ZULocalUser::Instance();
        EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::RESTORED);
        EXPECT_EQ(u.GetUserName(), "older");
        // The restore puts the backup's text back as the current save without rebuilding it.
        EXPECT_EQ(OnDisk("dat100"), backup);
        // Two saves later the game is still the player's.
        SaveAs("after one");
        SaveAs("after two");
        StartApp();
        EXPECT_EQ(ZULocalUser::Instance().GetUserName(), "after two");
    }
}

TEST_F(SaveTrustTest, ASaveIsRecoveredFromAPreferenceFileThatNoLongerParses)
{
    SaveAs("older");
    const std::string newer = SaveAs("newer");
    // Gives the stray-byte case an entry of its own to damage, outside both saves.
    prefs().set_int("ShowIntro", 1);
    ASSERT_TRUE(prefs().flush());
    const std::string good = FileText();
    ASSERT_NE(good.find("\"dat100\""), std::string::npos);

    struct Case {
        const char* name;
        // Takes a copy of the good text and returns it broken, so no case sees another's damage.
        std::function<std::string(std::string)> damage;
        const char* expectedName;
    };
    const Case cases[] = {
        {"the file cut short", [](std::string t) { return t.substr(0, t.size() - 3); }, "newer"},
        {"a stray byte between entries",
         [](std::string t) { return t.replace(t.find("\"ShowIntro\""), 1, "#"); }, "newer"},
        {"the version's name damaged",
         [](std::string t) { return t.replace(t.find("version"), 7, "vers1on"); }, "newer"},
        {"the current save damaged too",
         [&](std::string t) {
             // Changes one character in the middle of the save, A to B or anything else to A, so
             // it differs but still belongs to the base64 alphabet. The cut afterwards keeps the
             // file from parsing; without it the ordinary load would handle the damage.
             const size_t at = t.find(newer) + newer.size() / 2;
             t[at] = t[at] == 'A' ? 'B' : 'A';
             return t.substr(0, t.size() - 3);
         },
         "older"},
        {"the current save nested 100,000 levels deep",
         [&](std::string t) {
             // One before the text and two more in length take in both quotes, so a nested array
             // replaces the whole string. A reader that recurses once per level could exhaust the
             // stack on it.
             const size_t at = t.find(newer);
             return t.replace(at - 1, newer.size() + 2, std::string(100000, '[') + "1" + std::string(100000, ']'));
         },
         "older"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartWithPrefsText(c.damage(good));
        // Shows that the file really was rejected, so the result below comes from recovery and not
        // from a normal load.
        ASSERT_FALSE(prefs().set_aside_file().empty());
        ZULocalUser& u = ZULocalUser::Instance();
        EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::RECOVERED);
        EXPECT_EQ(u.GetUserName(), c.expectedName);
        EXPECT_EQ(u.GetLoadedMinionData().size(), 5u);
        EXPECT_FALSE(u.IsSaveHeldAfterFailedLoad());
        // Stored again: the next start reads it as an ordinary save.
        StartApp();
        EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::LOADED);
        EXPECT_EQ(ZULocalUser::Instance().GetUserName(), c.expectedName);
    }

    // Nothing intact: a new player, as before.
    StartWithPrefsText("{\"version\":1,\"values\":{\"dat100\":{\"type\":\"string\",\"value\":\"QUJD");
    // The text breaks off inside the only value, so there is no complete save to recover, and the
    // result is NO_SAVE rather than FAILED.
    EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::NO_SAVE);
}

TEST_F(SaveTrustTest, ASaveTheGameCannotStartWithIsSetAside)
{
    SaveAs("older");
    const std::string newer = SaveAs("newer");
    StartApp();
    // Sets the loaded save aside and falls back to the backup within the running app, with no
    // restart between.
    ZULocalUser::Instance().SetAsideStoredSave("test");
    ZULocalUser& u = ZULocalUser::Instance();
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::RESTORED);
    EXPECT_EQ(u.GetUserName(), "older");
    EXPECT_EQ(OnDisk("dat100_bad_0"), newer);

    // The backup fails the start as well: a new player, saving held.
    u.SetAsideStoredSave("test");
    EXPECT_EQ(u.GetLoadResult(), ZULocalUser::LOAD_RESULT::FAILED);
    EXPECT_TRUE(u.IsSaveHeldAfterFailedLoad());
    EXPECT_EQ(u.GetUserId(), ZULocalUser::DEFAULT_USER_ID);
    // The second refusal takes the next number, so the first text under slot 0 is not overwritten.
    EXPECT_FALSE(OnDisk("dat100_bad_1").empty());
    StartApp();
    EXPECT_EQ(ZULocalUser::Instance().GetLoadResult(), ZULocalUser::LOAD_RESULT::NO_SAVE)
        << "neither comes back by itself";
}

} // namespace
