// zusave on damaged preference files: it never crashes, prints what it can
// and says what it could not.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/testing/TempDir.h"

namespace fs = std::filesystem;

namespace {

const fs::path kFixtures = fs::path(ZU_TEST_SOURCE_DIR) / "tests/state/fixtures/damaged";

// The two streams are kept apart so that a test can tell the printed save from the complaints
// about it.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// A file that can't be opened reads as an empty string, so a missing output shows up as a failed
// search in the caller.
std::string Read(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs zusave on one preference file, with its streams redirected into files in dir. The paths are
// single-quoted for the shell, so spaces in them do no harm.
Outcome Zusave(const fs::path& prefs, const fs::path& dir)
{
    const std::string cmd = "'" + std::string(ZU_SAVE_EXE) + "' '" + prefs.string() + "' > '" + (dir / "out").string()
                            + "' 2> '" + (dir / "err").string() + "'";
    const int rc = std::system(cmd.c_str());
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, Read(dir / "out"), Read(dir / "err")};
}

TEST(Zusave, ASaveWithATextThatIsNotUtf8IsShownAndTheFaultNamed)
{
    engine::testing::TempDir dir;
    const Outcome r = Zusave(kFixtures / "uid-invalid-utf8.prefs.json", dir.path());
    // Status 1 goes together with printed output here: a damaged save is a failure even when most
    // of it can be shown.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.out.find("\"currentFloor\""), std::string::npos) << "the readable rest is printed\n" << r.err;
    EXPECT_NE(r.out.find("\xEF\xBF\xBD"), std::string::npos) << "the bad bytes as U+FFFD";
    EXPECT_NE(r.err.find("not UTF-8 (user.id)"), std::string::npos) << r.err;
}

TEST(Zusave, APreferenceFileNestedTooDeepIsReportedNotCrashedOn)
{
    engine::testing::TempDir dir;
    const fs::path prefs = dir.path() / "prefs.json";
    // 100000 arrays inside one another, each closed again, so the text is well-formed JSON and its
    // depth is the difficulty. The temporary stream is destroyed at the end of this statement,
    // which flushes and closes the file before zusave reads it.
    std::ofstream(prefs) << R"({"version":1,"values":{"dat100":{"type":"string","value":)" << std::string(100000, '[')
                         << "1" << std::string(100000, ']') << "}}}";
    const Outcome r = Zusave(prefs, dir.path());
    // A crash would not give 1: the shell reports a child killed by a signal as 128 or more, or
    // Zusave returns -1.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("does not parse"), std::string::npos) << r.err;
    EXPECT_TRUE(fs::exists(prefs)) << "looking never moves the file";
}

TEST(Zusave, ASoundOldSaveIsPrinted)
{
    engine::testing::TempDir dir;
    const Outcome r = Zusave(kFixtures / "good-prefs.json", dir.path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("\"minionList\""), std::string::npos);
}

} // namespace
