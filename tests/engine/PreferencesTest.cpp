/*
 * Covers how Preferences keeps typed values in a JSON file and what survives when that file is
 * damaged. The constructor loads the file, setters change memory, and flush writes a temporary
 * file that is then renamed over the old one. Damage is handled at two levels: a file that cannot
 * be read as a whole is set aside and can only be searched for texts, while a single bad entry
 * stays in place and is written back unchanged. The tests reopen the file with a second object to
 * see what really reached the disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/App.h"
#include "engine/Application.h"
#include "engine/FileUtil.h"
#include "engine/LogCapture.h"
#include "engine/Preferences.h"

namespace {

namespace fs = std::filesystem;

// Gives each test its own folder, named after the process id and the test, so that runs in
// parallel do not share files.
class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override
    {
        dir = fs::temp_directory_path() / ("engine-prefs-" + std::to_string(::getpid()) + "-"
                                           + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an aborted run with the same process id may have left.
        fs::remove_all(dir);
        // A parameterized test has a slash in its name, as in "…Aside/Truncated", so the path can
        // be two new levels deep.
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }

    // The fallback text keeps an absent file distinct from an empty one.
    std::string read() const { return engine::read_file(file).value_or("<missing>"); }

    fs::path dir;
    fs::path file;
};

TEST_F(PreferencesFile, ValuesRoundTripThroughTheFile)
{
    {
        engine::Preferences p(file);
        p.set_int("lang", -1);
        p.set_float("vol", 0.1f);
        p.set_string("dat100", "QUJD");
        p.set_string("친구-uuid", "1");
        ASSERT_TRUE(p.flush());
    }
    engine::Preferences p(file);
    EXPECT_EQ(p.get_int("lang", 5), -1);
    EXPECT_EQ(p.get_float("vol"), 0.1f); // exactly
    EXPECT_EQ(p.get_string("dat100"), "QUJD");
    EXPECT_TRUE(p.has("친구-uuid"));
    EXPECT_EQ(p.size(), 4u);
}

TEST_F(PreferencesFile, TypedReadsAndDeletes)
{
    // Without a path the store lives in memory only.
    engine::Preferences p;
    p.set_int("k", 3);
    EXPECT_EQ(p.get_string("k", "def"), "def"); // wrong type gives the default
    EXPECT_EQ(p.get_float("k", 2.5f), 2.5f);
    p.set_string("k", "now text"); // another type's set replaces
    EXPECT_EQ(p.get_int("k", -7), -7);
    EXPECT_EQ(p.get_string("k"), "now text");
    EXPECT_EQ(p.get_int("missing", 9), 9);
    p.delete_key("k");
    EXPECT_FALSE(p.has("k"));
    p.set_int("a", 1);
    p.set_int("b", 2);
    p.delete_all();
    EXPECT_EQ(p.size(), 0u);
    EXPECT_TRUE(p.flush()); // in memory: nothing to write
}

TEST_F(PreferencesFile, CrashBetweenWriteAndRenameLeavesTheOldFileWhole)
{
    engine::App app; // for the log capture
    {
        engine::Preferences p(file);
        p.set_string("dat100", "old save");
        ASSERT_TRUE(p.flush());
    }
    const std::string before = read();
    {
        engine::Preferences p(file);
        p.set_string("dat100", std::string(100000, 'N'));
        bool reached = false;
        // The hook runs once the temporary file is written and before the rename; returning false
        // makes flush stop there and report failure.
        p.set_before_rename_hook([&] {
            reached = true;
            return false; // the process dies here
        });
        EXPECT_FALSE(p.flush());
        EXPECT_TRUE(reached);
    }
    // Only the rename touches the real file, so its old content is still complete.
    EXPECT_EQ(read(), before);
    engine::Preferences after(file);
    EXPECT_EQ(after.get_string("dat100"), "old save");
    // The next flush completes over the leftover temporary file.
    after.set_string("dat100", "new save");
    ASSERT_TRUE(after.flush());
    EXPECT_EQ(engine::Preferences(file).get_string("dat100"), "new save");
    EXPECT_FALSE(fs::exists(dir / "prefs.json.tmp"));
}

struct CorruptCase {
    const char* name;
    std::string content;
};

void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptPreferences : public PreferencesFile, public ::testing::WithParamInterface<CorruptCase> {};

TEST_P(CorruptPreferences, StartEmptyAndKeepTheBadFileAside)
{
    engine::App app;
    { std::ofstream(file, std::ios::binary) << GetParam().content; }
    // Loading happens in the constructor, which moves the bad file to a "prefs.json.bad-" name, so
    // a later flush cannot overwrite it.
    engine::Preferences p(file);
    EXPECT_EQ(p.size(), 0u);
    EXPECT_FALSE(fs::exists(file));
    // Exactly one copy must exist, with the same bytes as the bad file.
    int kept = 0;
    for (auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind("prefs.json.bad-", 0) == 0) {
            ++kept;
            EXPECT_EQ(engine::read_file(e.path()).value_or(""), GetParam().content);
        }
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(p.set_aside_file().parent_path(), dir);
    EXPECT_EQ(p.set_aside_file().filename().string().rfind("prefs.json.bad-", 0), 0u);
    EXPECT_TRUE(app.log().contains(spdlog::level::err, "unreadable"));
}

// Binary passes its length of 10, three raw bytes and seven letters, because the leading zero byte
// would otherwise make it an empty string.
INSTANTIATE_TEST_SUITE_P(Cases, CorruptPreferences,
                         ::testing::Values(CorruptCase{"Truncated", R"({"version":1,"values":{"a":{"type":"int","va)"},
                                           CorruptCase{"Empty", ""},
                                           CorruptCase{"NotAnObject", "[1,2,3]"},
                                           CorruptCase{"WrongVersion", R"({"version":9,"values":{}})"},
                                           CorruptCase{"Binary", std::string("\x00\xff\x13garbage", 10)},
                                           // Written back by every flush, it would be walked level by level.
                                           CorruptCase{"DeepEntry", R"({"version":1,"values":{"dat100":)"
                                                                        + std::string(100000, '[') + "1"
                                                                        + std::string(100000, ']') + "}}"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PreferencesFile, TextsAreSalvagedFromAFileThatDoesNotParse)
{
    engine::App app;
    {
        engine::Preferences p(file);
        // The quote inside the value is stored escaped, so salvaging has to undo JSON escapes and
        // not stop at the first quote character.
        p.set_string("dat100", "Q1VS\"UkVOVA==");
        p.set_string("dat100_prev", "UFJFVg==");
        // Both this key and dat100_prev begin with "dat100", so a salvage that matched by prefix
        // would return too much.
        p.set_int("dat100_x", 4);
        ASSERT_TRUE(p.flush());
    }
    const std::string good = read();
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> current, previous;
    };
    // The first case loses just the two outer closing braces, so both entries are still whole. A
    // text counts only if its closing quote is present, and a key only if it stands as a member
    // name, not as a value.
    const Case cases[] = {
        {"cut short", good.substr(0, good.size() - 2), {"Q1VS\"UkVOVA=="}, {"UFJFVg=="}},
        {"members reordered and spaced", R"({"values": {"dat100" : { "value" : "QQ==", "type":"string"}, !!)", {"QQ=="}, {}},
        {"a value that is no text", R"({"values":{"dat100":{"type":"string","value":[1]},"dat100_prev":{"value":"UA==")",
         {}, {"UA=="}},
        {"a value cut inside its text", R"({"values":{"dat100":{"type":"string","value":"QUJD)", {}, {}},
        {"the key only as a value", R"({"values":{"k":"dat100","x":{"value":"Tk8="}})", {}, {}},
    };
    // Each round writes the file anew, since the constructor moves the damaged one away.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        { std::ofstream(file, std::ios::binary | std::ios::trunc) << c.text; }
        engine::Preferences p(file);
        ASSERT_FALSE(p.set_aside_file().empty());
        EXPECT_EQ(p.salvage_strings("dat100"), c.current);
        EXPECT_EQ(p.salvage_strings("dat100_prev"), c.previous);
        EXPECT_EQ(p.has("dat100"), false) << "nothing is read as a value";
    }
    // A file that reads has nothing to salvage.
    { std::ofstream(file, std::ios::binary | std::ios::trunc) << good; }
    engine::Preferences p(file);
    EXPECT_TRUE(p.salvage_strings("dat100").empty());
    EXPECT_FALSE(p.salvage_has("dat100"));
}

TEST_F(PreferencesFile, UnreadableEntriesReadAsAbsentButAreNeverDropped)
{
    engine::App app;
    {
        // Five entries are bad, each in its own way: "big" exceeds 32 bits, "odd" has an unknown
        // type, "f" holds a text instead of a number, "dat100" has no member spelled "value", and
        // "bare" is no object.
        std::ofstream(file) << R"({"version":1,"values":{
            "ok":{"type":"int","value":4},
            "big":{"type":"int","value":99999999999},
            "odd":{"type":"colour","value":1},
            "f":{"type":"float","value":"1.5"},
            "dat100":{"type":"string","valuE":"U0FWRQ=="},
            "bare":7,
            "s":{"type":"string","value":"x"}}})";
    }
    {
        engine::Preferences p(file);
        EXPECT_EQ(p.get_int("ok"), 4);
        EXPECT_EQ(p.get_string("s"), "x");
        for (const char* key : {"big", "odd", "f", "dat100", "bare"}) {
            EXPECT_FALSE(p.has(key)) << key;
            EXPECT_TRUE(p.is_unreadable(key)) << key;
        }
        EXPECT_EQ(p.get_string("dat100", "def"), "def");
        EXPECT_EQ(p.unreadable_entry("dat100"), R"({"type":"string","valuE":"U0FWRQ=="})");
        // The document itself parses, so the file stays where it is.
        EXPECT_TRUE(p.set_aside_file().empty());
        // One warning for each of the five unreadable entries.
        EXPECT_EQ(app.log().count(spdlog::level::warn), 5u);
        // Another value's write keeps them, byte for byte.
        p.set_int("other", 1);
        ASSERT_TRUE(p.flush());
    }
    {
        engine::Preferences p(file);
        EXPECT_EQ(p.unreadable_entry("dat100"), R"({"type":"string","valuE":"U0FWRQ=="})");
        EXPECT_EQ(p.unreadable_entry("bare"), "7");
        EXPECT_EQ(p.unreadable_entry("big"), R"({"type":"int","value":99999999999})");
        EXPECT_EQ(p.get_int("other"), 1);
        // A new value replaces the unreadable one; a delete removes it.
        p.set_string("dat100", "QUJD");
        p.delete_key("odd");
        EXPECT_FALSE(p.is_unreadable("dat100"));
        EXPECT_FALSE(p.is_unreadable("odd"));
        ASSERT_TRUE(p.flush());
    }
    engine::Preferences p(file);
    EXPECT_EQ(p.get_string("dat100"), "QUJD");
    EXPECT_FALSE(p.is_unreadable("odd"));
    EXPECT_TRUE(p.is_unreadable("f"));
    p.delete_all();
    EXPECT_FALSE(p.is_unreadable("f"));
    ASSERT_TRUE(p.flush());
    // delete_all also drops the entries that were kept only because they could not be read.
    EXPECT_EQ(read(), R"({"version":1,"values":{}})");
}

TEST_F(PreferencesFile, AppFlushesAfterPauseAndAtQuit)
{
    engine::AppConfig cfg;
    cfg.data_folder = dir;
    {
        engine::App app(cfg);
        app.prefs().set_int("IsSoundMute", 1);
        app.pause(true);
        // Read through a second object while the App is still alive and before any step, so the
        // write must have happened inside pause.
        EXPECT_EQ(engine::Preferences(dir / "prefs.json").get_int("IsSoundMute"), 1);
        app.prefs().set_int("IsSoundMute", 0);
    }
    // A tear-down without quit saves nothing more.
    EXPECT_EQ(engine::Preferences(dir / "prefs.json").get_int("IsSoundMute"), 1);
    {
        engine::App app(cfg);
        EXPECT_EQ(app.prefs().get_int("IsSoundMute"), 1);
        app.prefs().set_int("IsSoundMute", 2);
        app.application().quit();
        // The quit request is carried out in this step, and the value set just before it is on
        // disk afterwards.
        app.step(1.0 / 60);
        EXPECT_FALSE(app.running());
    }
    EXPECT_EQ(engine::Preferences(dir / "prefs.json").get_int("IsSoundMute"), 2);
}

} // namespace
