// zuplaytest as a developer runs it: a short greedy game of a new player
// prints a line per stage's first win and a summary line whose figures agree
// with them; the same seed plays the same game; the idle player gets less far
// than the greedy one; bad arguments and a used data folder are refused.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

#include "engine/testing/TempDir.h"

namespace fs = std::filesystem;

namespace {

struct Outcome {
    int status = -1;
    std::string output;
};

Outcome Playtest(const std::string& args, const fs::path& dir)
{
    const fs::path log = dir / "playtest-out.txt";
    const std::string cmd = std::string("'") + ZU_PLAYTEST_EXE + "' " + args + " > '" + log.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(log);
    std::stringstream ss;
    ss << in.rdbuf();
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, ss.str()};
}

struct StageLine {
    int stage = 0;
    double seconds = 0.0;
    int losses = 0;
};

struct Summary {
    bool found = false;
    double seconds = 0.0;
    int stage = 0;
    int best = 0;
    std::string gold;
    int rebirths = -1;
};

struct Parsed {
    std::vector<StageLine> stages;
    Summary summary;
    int losses = -1;
    int lossRow = -1;
    std::vector<std::string> strays;
};

Parsed Parse(const std::string& output)
{
    static const std::regex stageRe(R"(^stage +(\d+) first win +(\d+\.\d) s losses (\d+)$)");
    static const std::regex endRe(
        R"(^end (\d+\.\d) s stage (\d+) best stage (\d+) gold (\S+) medal (\S+) dia (\S+) rebirths (\d+)$)");
    static const std::regex lossesRe(R"(^losses (\d+), most in a row (\d+) \(from stage \d+\)$)");
    Parsed p;
    std::istringstream in(output);
    std::string line;
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, stageRe)) {
            p.stages.push_back({std::stoi(m[1]), std::stod(m[2]), std::stoi(m[3])});
        } else if (std::regex_match(line, m, endRe)) {
            p.summary = {true, std::stod(m[1]), std::stoi(m[2]), std::stoi(m[3]), m[4], std::stoi(m[7])};
        } else if (std::regex_match(line, m, lossesRe)) {
            p.losses = std::stoi(m[1]);
            p.lossRow = std::stoi(m[2]);
        } else if (line.rfind("rebirth ", 0) != 0) {
            p.strays.push_back(line);
        }
    }
    return p;
}

std::string Args(const char* strategy, int seed, int seconds, const fs::path& data)
{
    return std::string("--strategy ") + strategy + " --seed " + std::to_string(seed) + " --game-seconds " +
           std::to_string(seconds) + " --data-dir '" + data.string() + "'";
}

constexpr int GAME_SECONDS = 240;

TEST(Playtest, AGreedyRunPrintsEachFirstWinAndASummaryThatAgrees)
{
    engine::testing::TempDir dir;
    const Outcome r = Playtest(Args("greedy", 7, GAME_SECONDS, dir.path() / "a"), dir.path());
    ASSERT_EQ(r.status, 0) << r.output;
    const Parsed p = Parse(r.output);
    EXPECT_TRUE(p.strays.empty()) << "unexpected line: " << p.strays.front() << "\n" << r.output;
    ASSERT_TRUE(p.summary.found) << r.output;
    EXPECT_DOUBLE_EQ(p.summary.seconds, GAME_SECONDS);
    // A new player from stage 1 wins stage after stage, in time order, each
    // once.
    ASSERT_GE(p.stages.size(), 5u) << r.output;
    EXPECT_EQ(p.stages.front().stage, 1);
    for (size_t i = 1; i < p.stages.size(); ++i) {
        EXPECT_GT(p.stages[i].stage, p.stages[i - 1].stage) << r.output;
        EXPECT_GE(p.stages[i].seconds, p.stages[i - 1].seconds) << r.output;
    }
    EXPECT_GT(p.stages.front().seconds, 0.0);
    EXPECT_LE(p.stages.back().seconds, GAME_SECONDS);
    // Winning the last stage printed puts the player one stage further (two
    // with a stage skip).
    EXPECT_GE(p.summary.best, p.stages.back().stage + 1) << r.output;
    EXPECT_LE(p.summary.best, p.stages.back().stage + 2) << r.output;
    EXPECT_LE(p.summary.stage, p.summary.best);
    EXPECT_GE(p.summary.stage, 1);
    EXPECT_EQ(p.summary.rebirths, 0);
    // Every loss before a first win is among the run's losses.
    int lossesBefore = 0;
    for (const StageLine& s : p.stages)
        lossesBefore += s.losses;
    ASSERT_GE(p.losses, 0) << r.output;
    EXPECT_GE(p.losses, lossesBefore);
    EXPECT_LE(p.lossRow, p.losses);
    EXPECT_FALSE(p.summary.gold.empty());

    // The same seed plays the same game, line for line.
    const Outcome again = Playtest(Args("greedy", 7, GAME_SECONDS, dir.path() / "b"), dir.path());
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(again.output, r.output);

    // The idle player spends nothing and so gets less far.
    const Outcome idle = Playtest(Args("idle", 7, GAME_SECONDS, dir.path() / "c"), dir.path());
    ASSERT_EQ(idle.status, 0) << idle.output;
    const Parsed ip = Parse(idle.output);
    ASSERT_TRUE(ip.summary.found) << idle.output;
    EXPECT_LT(ip.summary.best, p.summary.best) << idle.output;
}

TEST(Playtest, HelpListsTheStrategiesAndBadArgumentsAreRefused)
{
    engine::testing::TempDir dir;
    const Outcome help = Playtest("--help", dir.path());
    EXPECT_EQ(help.status, 0);
    for (const char* word : {"--strategy", "idle", "greedy", "--seed", "--game-seconds", "--data-dir"})
        EXPECT_NE(help.output.find(word), std::string::npos) << word << "\n" << help.output;

    const std::string folder = " --data-dir '" + (dir.path() / "new").string() + "'";
    for (const std::string& args : {std::string("--strategy lazy") + folder, std::string("--seed x") + folder,
                                   std::string("--game-seconds -5") + folder, std::string("--strategy greedy"),
                                   std::string("--strategy greedy --data-dir ''"), std::string("--what 1") + folder,
                                   std::string("--strategy") + folder + " --seed"}) {
        const Outcome r = Playtest(args, dir.path());
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("usage: zuplaytest"), std::string::npos) << args << "\n" << r.output;
        EXPECT_EQ(r.output.find("first win"), std::string::npos) << "nothing played: " << args;
    }
    // A folder with a player in it is not a new player's.
    fs::create_directories(dir.path() / "used");
    std::ofstream(dir.path() / "used" / "prefs.json") << "{}";
    const Outcome used = Playtest(Args("greedy", 1, 10, dir.path() / "used"), dir.path());
    EXPECT_EQ(used.status, 1) << used.output;
    EXPECT_NE(used.output.find("not an empty folder"), std::string::npos) << used.output;
}

} // namespace
