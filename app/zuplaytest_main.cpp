// zuplaytest: a scripted new player, headless, through the real start-up on
// the in-process backend, for a given game time; prints per stage the first
// win's game time and the losses before it, and a summary line.
//
//   zuplaytest --strategy idle|greedy --seed N --game-seconds S --data-dir DIR [--content-dir DIR]
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "app/ToolOptions.h"
#include "app/playtest/ScriptedPlayer.h"

namespace {

constexpr const char* kUsage =
    "usage: zuplaytest --strategy idle|greedy --seed N --game-seconds S --data-dir DIR [--content-dir DIR]\n"
    "  --strategy NAME    how the player plays:\n"
    "                       idle    reads the tutorial and spends nothing\n"
    "                       greedy  every half second buys the cheapest quest opening, quest level,\n"
    "                               quest automation or deck minion level, a quest purchase that pays\n"
    "                               back slowly counting dearer (it saves for the cheapest when it\n"
    "                               cannot afford it); reinforces with medals; buys, wears and\n"
    "                               reinforces relics with materials;\n"
    "                               takes the shop's gold products; rebirths when stuck past stage 30\n"
    "  --seed N           the battles' random seed (default 1)\n"
    "  --game-seconds S   game time to play (default 3600), run as fast as the machine goes\n"
    "  --data-dir DIR     a new player's folder: preferences, save, backend database (required;\n"
    "                     it must be empty or absent)\n"
    "  --content-dir DIR  built content (default: the build's content folder)\n";

} // namespace

int main(int argc, char** argv)
{
    ScriptedPlayer::Options options;
    options.contentDir = ZU_DEFAULT_CONTENT_DIR;
    // The callback returns an empty string to accept an option and the reason to refuse it.
    const int status = walk_options(argc, argv, "zuplaytest", kUsage, [&](const std::string& arg, const std::string& value) {
        // Tested before the option is looked at, so it covers both folders, the strategy and the
        // numbers alike. An empty --data-dir gets this message and not the "is required" one
        // below.
        if (value.empty())
            return arg + " needs a value, not an empty text";
        bool ok = true;
        if (arg == "--strategy") {
            if (value == "idle")
                options.strategy = ScriptedPlayer::Strategy::IDLE;
            else if (value == "greedy")
                options.strategy = ScriptedPlayer::Strategy::GREEDY;
            else
                return "unknown strategy \"" + value + "\"";
        } else if (arg == "--seed") {
            ok = read_number<uint64_t>(value, 0, UINT64_MAX, options.seed);
        } else if (arg == "--game-seconds") {
            // 0 is accepted as a length, and fractions of a second are too.
            ok = read_number(value, 0.0, 1e7, options.gameSeconds);
        } else if (arg == "--data-dir") {
            options.dataDir = value;
        } else if (arg == "--content-dir") {
            options.contentDir = value;
        } else {
            return "unknown argument \"" + arg + "\"";
        }
        return ok ? std::string() : arg + " needs a number in range, not \"" + value + "\"";
    });
    if (status >= 0)
        return status;
    // A missing option never reaches the callback, so this can only be seen once the walk is over.
    if (options.dataDir.empty())
        return refuse_with_usage("zuplaytest", "--data-dir is required", kUsage);
    std::error_code ec;
    // An absent path passes and is created below. The folder test has to come before is_empty,
    // which for a plain file asks whether it has zero bytes: an empty file would otherwise pass as
    // an empty folder.
    if (std::filesystem::exists(options.dataDir, ec) &&
        (!std::filesystem::is_directory(options.dataDir, ec) || !std::filesystem::is_empty(options.dataDir, ec))) {
        std::fprintf(stderr, "zuplaytest: %s is not an empty folder: a run plays a new player\n",
                     options.dataDir.string().c_str());
        return 1;
    }
    // Makes missing parent folders as well. For a folder that is already there it does nothing and
    // leaves ec clear, so only a real failure ends the run here.
    std::filesystem::create_directories(options.dataDir, ec);
    if (ec) {
        std::fprintf(stderr, "zuplaytest: cannot create %s: %s\n", options.dataDir.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    ScriptedPlayer player(options);
    // Run writes its report to stdout, while the refusals above go to stderr, so redirected output
    // holds the report alone. Its bool becomes the exit code, with false giving 1.
    return player.Run(stdout) ? 0 : 1;
}
