// zubattlerun: plays battles headless with a new player's deck and prints
// one line per battle (stage, result, game seconds), the way the game moves
// on: a victory goes to the next stage, a defeat to the one before.
//
//   zubattlerun [--stage N] [--battles N] [--seed N] [--deck-level N] [--max-seconds S]
#include <cstdio>
#include <cstdlib>
#include <string>

#include "battle/debug/HeadlessBattle.h"

int main(int argc, char** argv)
{
    HeadlessBattle::Options options;
    options.contentDir = ZU_DEFAULT_CONTENT_DIR;
    int battles = 50;
    double maxSeconds = 600.0;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        const char* value = argv[i + 1];
        if (arg == "--stage")
            options.stage = std::atoi(value);
        else if (arg == "--battles")
            battles = std::atoi(value);
        else if (arg == "--seed")
            options.seed = std::strtoull(value, nullptr, 10);
        else if (arg == "--deck-level")
            options.deckLevel = std::atoi(value);
        else if (arg == "--max-seconds")
            maxSeconds = std::atof(value);
        else {
            std::fprintf(stderr, "unknown option %s\n", arg.c_str());
            return 2;
        }
    }
    HeadlessBattle run(options);
    int wins = 0;
    int losses = 0;
    for (int b = 0; b < battles; ++b) {
        const HeadlessBattle::Result r = run.Play(maxSeconds);
        std::printf("battle %3d stage %4d %-9s %7.1f s  log %016llx (%zu records)\n", b + 1, r.stage,
                    !r.decided ? "undecided" : r.won ? "won" : "lost", r.seconds,
                    static_cast<unsigned long long>(r.hash), r.records);
        if (!r.decided)
            break;
        (r.won ? wins : losses) += 1;
    }
    std::printf("won %d lost %d\n", wins, losses);
    return 0;
}
