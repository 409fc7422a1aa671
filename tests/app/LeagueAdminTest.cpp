// `zubackend admin league ...` as an operator types it: opening and closing
// leagues, one at a time, and listing the standings.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/testing/TempDir.h"

namespace {

// The status stays -1 unless the command ran to a normal exit, so it can't be mistaken for one of
// the exit codes 0, 1 and 2 that the tests expect.
struct Outcome {
    int status = -1;
    std::string output;
};

// Runs one admin command through the shell and waits for it. The words are pasted in unquoted, so
// "league open weeks=2" arrives as separate arguments. Calls with the same dir share the data
// folder "d", which is how a league opened by one process is still open for the next. The log is
// overwritten by each call, so the output holds that call's text alone, stdout and stderr
// together.
Outcome Admin(const std::filesystem::path& dir, const std::string& words)
{
    const std::filesystem::path log = dir / "out.txt";
    const std::string cmd = std::string("'") + ZU_BACKEND_EXE + "' admin --data-dir '" + (dir / "d").string() + "' " +
                            words + " > '" + log.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream text;
    text << in.rdbuf();
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, text.str()};
}

TEST(LeagueAdmin, OpensAndClosesOneLeagueAtATime)
{
    engine::testing::TempDir dir;
    Outcome r = Admin(dir.path(), "league open weeks=2");
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("league 0 open until "), std::string::npos) << r.output;
    r = Admin(dir.path(), "league open");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("a league is open already"), std::string::npos) << r.output;

    r = Admin(dir.path(), "league standings");
    EXPECT_EQ(r.status, 0);
    EXPECT_TRUE(r.output.empty()) << r.output; // nobody placed yet

    r = Admin(dir.path(), "league close");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("league 0 closed"), std::string::npos) << r.output;
    r = Admin(dir.path(), "league close");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.output.find("no league is open"), std::string::npos) << r.output;
    // Numbers are not reused: league 0 is closed, so this one is league 1, and league 0 can still
    // be asked for by number.
    r = Admin(dir.path(), "league open");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.output.find("league 1 open"), std::string::npos) << r.output;
    EXPECT_EQ(Admin(dir.path(), "league standings 0").status, 0);

    // Wrong usage exits with 2, while a well-formed command that the current state forbids exits
    // with 1, as above.
    for (const char* bad : {"league", "league open weeks=0", "league open days=3", "league standings x",
                            "league reopen"})
        EXPECT_EQ(Admin(dir.path(), bad).status, 2) << bad;
}

} // namespace
