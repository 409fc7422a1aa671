// zubattlerun: plays battles headless with a new player's deck and prints
// one line per battle (stage, result, game seconds), the way the game moves
// on: a victory goes to the next stage, a defeat to the one before.
//
//   zubattlerun [--stage N] [--battles N] [--seed N] [--deck-level N] [--max-seconds S]
//               [--content-dir DIR] [--data-dir DIR]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "app/ToolOptions.h"
#include "battle/debug/HeadlessBattle.h"

namespace {

// The 50 battles and 600 seconds named here are set in main, so a changed default has to be
// changed in both places.
constexpr const char* kUsage =
    "usage: zubattlerun [--stage N] [--battles N] [--seed N] [--deck-level N] [--max-seconds S]\n"
    "                   [--content-dir DIR] [--data-dir DIR]\n"
    "  --stage N        the first battle's stage (default 1)\n"
    "  --battles N      how many battles (default 50)\n"
    "  --seed N         the battles' random seed (default 1)\n"
    "  --deck-level N   every deck minion at this level (default: a new player's)\n"
    "  --max-seconds S  game seconds a battle may last (default 600)\n"
    "  --content-dir DIR  built content (default: the build's content folder)\n"
    "  --data-dir DIR   where the run keeps its preferences (default: in memory)\n";

} // namespace

int main(int argc, char** argv)
{
    HeadlessBattle::Options options;
    options.contentDir = ZU_DEFAULT_CONTENT_DIR;
    int battles = 50;
    double maxSeconds = 600.0;
    // The callback answers for one option and its value: an empty string accepts it, any other
    // text is the reason it is refused. Folder options never touch ok, so it stays true for them.
    const int status = walk_options(argc, argv, "zubattlerun", kUsage, [&](const std::string& arg, const std::string& value) {
        bool ok = true;
        if (arg == "--stage")
            ok = read_number(value, 1, 1000000, options.stage);
        else if (arg == "--battles")
            ok = read_number(value, 0, 1000000, battles);
        else if (arg == "--seed")
            ok = read_number<uint64_t>(value, 0, UINT64_MAX, options.seed);
        else if (arg == "--deck-level")
            ok = read_number(value, 0, 100000, options.deckLevel);
        else if (arg == "--max-seconds")
            ok = read_number(value, 0.001, 1e7, maxSeconds);
        else if (arg == "--content-dir")
            options.contentDir = value;
        else if (arg == "--data-dir")
            options.dataDir = value;
        else
            return "unknown argument \"" + arg + "\"";
        if (!ok)
            return arg + " needs a number in range, not \"" + value + "\"";
        // The two folders are stored above without a check of their own, so an empty one is caught
        // here, after the number check has had its say.
        if (value.empty())
            return arg + " needs a folder, not an empty text";
        return std::string();
    });
    // A status of zero or more is the exit code of a run that ends here; only a negative one lets
    // the battles start.
    if (status >= 0)
        return status;
    // One object plays the whole run. Made anew inside the loop, it would begin each battle from
    // the starting options and the stage could not move on.
    HeadlessBattle run(options);
    int wins = 0;
    int losses = 0;
    for (int b = 0; b < battles; ++b) {
        const HeadlessBattle::Result r = run.Play(maxSeconds);
        std::printf("battle %3d stage %4d %-9s %7.1f s  log %016llx (%zu records)\n", b + 1, r.stage,
                    !r.decided ? "undecided" : r.won ? "won" : "lost", r.seconds,
                    static_cast<unsigned long long>(r.hash), r.records);
        // An undecided battle ends the run and counts on neither side. With --battles 50 and a
        // third battle that reaches the time limit, three lines are printed and won and lost add
        // up to 2.
        if (!r.decided)
            break;
        (r.won ? wins : losses) += 1;
    }
    std::printf("won %d lost %d\n", wins, losses);
    // Defeats and an undecided battle still exit with 0; a script has to read the printed lines to
    // learn the results.
    return 0;
}
