#pragma once
// The developer tools' command lines: "--name value" pairs, --help, and the
// refusal with the usage (status 2) for anything else.
#include <charconv>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

// A command-line number: the whole text, within [low, high], or nothing.
template <class T>
bool read_number(std::string_view text, T low, T high, T& out)
{
    T value{};
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < low || value > high)
        return false;
    out = value;
    return true;
}

// Prints "tool: message" and the usage to stderr; returns 2.
inline int refuse_with_usage(const char* tool, const std::string& message, const char* usage)
{
    std::fprintf(stderr, "%s: %s\n%s", tool, message.c_str(), usage);
    return 2;
}

// Hands each pair to `take`, which returns "" or why it refuses the pair.
// Returns -1 when every pair was taken, 0 after --help (usage printed), or
// 2 after a refusal.
inline int walk_options(int argc, char** argv, const char* tool, const char* usage,
                        const std::function<std::string(const std::string& name, const std::string& value)>& take)
{
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            std::printf("%s", usage);
            return 0;
        }
        if (i + 1 >= argc)
            return refuse_with_usage(
                tool, arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unknown argument \"" + arg + "\"", usage);
        const std::string value = argv[++i];
        if (const std::string why = take(arg, value); !why.empty())
            return refuse_with_usage(tool, why, usage);
    }
    return -1;
}
