// zugame and zubackend started as a person would from the README: what they
// accept, refuse, create and say.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>

#include "engine/testing/TempDir.h"

namespace fs = std::filesystem;

namespace {

// Single quotes make the shell pass the text on as one literal argument, spaces included. The text
// itself must not hold a single quote.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A file that cannot be opened reads as an empty string, so a missing log shows up as a failed
// search, not as an error here.
std::string read_text(const fs::path& p)
{
    std::ifstream in(p);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

struct Outcome {
    int status = -1;
    std::string output;
};

// Headless always: these tests are about the command line, not the window.
Outcome run(const char* exe, const std::string& args, const fs::path& dir)
{
    const fs::path log = dir / "out.txt";
    // The empty display variables apply to this one command. Standard output is redirected first,
    // so 2>&1 sends error messages to the same log; each run overwrites the log of the one before.
    const std::string cmd = "DISPLAY= WAYLAND_DISPLAY= " + quoted(exe) + " " + args + " > " + quoted(log) + " 2>&1";
    const int rc = std::system(cmd.c_str());
    // system() returns a wait status, not the exit code, so it has to be unpacked; -1 stands for a
    // shell that did not exit normally.
    return {WIFEXITED(rc) ? WEXITSTATUS(rc) : -1, read_text(log)};
}

// rwxrwxr-x, wider than the owner-only mode expected of new folders, so a game that tightened an
// existing folder would be noticed.
constexpr fs::perms k0775 = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_read |
                            fs::perms::others_exec;

TEST(ZugameCommandLine, HelpNamesTheOptionsAndTheBackendToken)
{
    engine::testing::TempDir dir;
    const Outcome r = run(ZU_GAME_EXE, "--help", dir.path());
    EXPECT_EQ(r.status, 0);
    for (const char* word : {"--help", "--content-dir", "--developer", "--data-dir", "--backend",
                             "ZU_BACKEND_TOKEN", "--backend-token-file"})
        EXPECT_NE(r.output.find(word), std::string::npos) << word << "\n" << r.output;
    // Only what the developer tools have.
    EXPECT_EQ(r.output.find("spawn"), std::string::npos) << r.output;
}

TEST(ZugameCommandLine, AnEmptyDataFolderIsRefusedNotTakenAsTheDefault)
{
    engine::testing::TempDir dir;
    // The quoted '' reaches the program as an argument of length zero; without the quotes the
    // option would have no value at all, which is a different case.
    const Outcome r = run(ZU_GAME_EXE, "--headless --frames 1 --data-dir ''", dir.path());
    EXPECT_EQ(r.status, 2) << r.output;
    EXPECT_NE(r.output.find("--data-dir needs a folder"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("scene 0"), std::string::npos) << r.output;
}

TEST(ZugameCommandLine, AMalformedBackendIsRefusedBeforeTheStart)
{
    engine::testing::TempDir dir;
    // In order: no scheme, no port, port 0, a port above 65535, a letter after the port, https,
    // and a space in the host. The last address starts with "localhost", so comparing only the
    // beginning of the host would let it through.
    for (const char* url : {"127.0.0.1:8080", "http://127.0.0.1", "http://127.0.0.1:0", "http://127.0.0.1:70000",
                            "http://127.0.0.1:80x", "https://127.0.0.1:8080", "http://a b:80",
                            // Well formed but not this machine: the token would travel in clear.
                            "http://example.com:8080", "http://10.0.0.5:8080", "http://localhost.evil:80"}) {
        // The data folder lies in the temporary folder, so a run that starts by mistake leaves the
        // user's own data alone.
        const Outcome r = run(ZU_GAME_EXE, "--headless --frames 1 --data-dir " + quoted(dir.path() / "d") +
                                           " --backend " + quoted(url), dir.path());
        EXPECT_EQ(r.status, 2) << url << "\n" << r.output;
        EXPECT_NE(r.output.find("--backend needs http://127.0.0.1:PORT"), std::string::npos) << r.output;
        EXPECT_EQ(r.output.find("scene 0"), std::string::npos) << "refused before the start: " << r.output;
    }
    // This address is a well-formed loopback one, so the refusal has to come from the token file
    // that does not exist.
    const Outcome missing = run(ZU_GAME_EXE, "--headless --backend http://127.0.0.1:9 --backend-token-file " +
                                             quoted(dir.path() / "none"), dir.path());
    EXPECT_EQ(missing.status, 2) << missing.output;
    EXPECT_NE(missing.output.find("cannot be read"), std::string::npos) << missing.output;
}

TEST(ZugameCommandLine, AnExistingDataFolderKeepsItsModeAndANewOneIsTheOwners)
{
    engine::testing::TempDir dir;
    const fs::path existing = dir.path() / "shared";
    fs::create_directory(existing);
    // Set explicitly, because the mode create_directory gives depends on the umask of whoever runs
    // the tests.
    fs::permissions(existing, k0775, fs::perm_options::replace);
    Outcome r = run(ZU_GAME_EXE, "--headless --frames 2 --data-dir " + quoted(existing), dir.path());
    EXPECT_EQ(r.status, 0) << r.output;
    // The mask keeps only the nine rwx bits, so a set-group-ID bit inherited from the parent
    // folder does not fail the comparison.
    EXPECT_EQ(fs::status(existing).permissions() & fs::perms::all, k0775);

    // The parent "new" is missing too, so the game has to create both levels; the mode is checked
    // on the inner one.
    const fs::path made = dir.path() / "new" / "zugame";
    r = run(ZU_GAME_EXE, "--headless --frames 2 --data-dir " + quoted(made), dir.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    // Either file proves that the game really wrote into the folder it was given.
    EXPECT_TRUE(fs::exists(made / "prefs.json") || fs::exists(made / "backend.sqlite")) << r.output;
}

TEST(ZugameCommandLine, ADataFolderThatIsAFileStopsTheGameBeforeTheIntro)
{
    engine::testing::TempDir dir;
    const fs::path file = dir.path() / "not-a-folder";
    // The temporary stream closes at the end of this statement, so the "x" is on disk before the
    // game starts.
    std::ofstream(file) << "x";
    const Outcome r = run(ZU_GAME_EXE, "--headless --frames 5 --data-dir " + quoted(file), dir.path());
    // An unusable folder gives status 1, while the malformed arguments tested above give 2.
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find(file.string()), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("not a folder"), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Intro"), std::string::npos) << r.output;
    // The file in the way must survive with its content unchanged.
    EXPECT_EQ(read_text(file), "x");
}

TEST(ZubackendCommandLine, HelpExitsZeroAndANewDataFolderIsMade)
{
    engine::testing::TempDir dir;
    Outcome r = run(ZU_BACKEND_EXE, "--help", dir.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("--data-dir"), std::string::npos) << r.output;

    // An admin command runs and ends: enough to see the folder made.
    const fs::path made = dir.path() / "fresh" / "backend";
    r = run(ZU_BACKEND_EXE, "admin --data-dir " + quoted(made) + " maintenance off", dir.path());
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(fs::is_directory(made));
    EXPECT_EQ(fs::status(made).permissions() & fs::perms::all, fs::perms::owner_all);
    EXPECT_TRUE(fs::exists(made / "backend.sqlite"));

    // The backend has to refuse a file in place of a folder just as the game does, with status 1
    // and the same words.
    const fs::path file = dir.path() / "file";
    std::ofstream(file) << "x";
    r = run(ZU_BACKEND_EXE, "admin --data-dir " + quoted(file) + " maintenance off", dir.path());
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("not a folder"), std::string::npos) << r.output;
}

} // namespace

TEST(ZubattlerunCommandLine, ArgumentsAreCheckedAndNoneIsIgnored)
{
    engine::testing::TempDir dir;
    // Covers options without a value, text, fractional, negative and zero numbers, a stray word,
    // an empty folder and an unknown option. In "12abc" a parser that stops at the first letter
    // would wrongly accept 12.
    for (const char* args : {"--stage", "--stage 5 --battles", "--stage x", "--stage 12abc", "--battles -1",
                             "--seed 1.5", "--max-seconds 0", "--deck-level 40 extra", "--data-dir ''",
                             "--no-such 1"}) {
        const Outcome r = run(ZU_BATTLERUN_EXE, args, dir.path());
        EXPECT_EQ(r.status, 2) << args << "\n" << r.output;
        EXPECT_NE(r.output.find("usage: zubattlerun"), std::string::npos) << args << "\n" << r.output;
        EXPECT_EQ(r.output.find(" log "), std::string::npos) << "nothing played: " << args;
    }
    const Outcome ok = run(ZU_BATTLERUN_EXE, "--stage 3 --battles 1 --seed 7 --max-seconds 120 --data-dir " +
                                                 quoted(dir.path() / "run"), dir.path());
    EXPECT_EQ(ok.status, 0) << ok.output;
    // The run of spaces is part of the match: the numbers are padded to columns, so changing a
    // column width breaks this line.
    EXPECT_NE(ok.output.find("battle   1 stage    3"), std::string::npos) << ok.output;
}
