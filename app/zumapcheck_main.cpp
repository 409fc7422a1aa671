// zumapcheck: checks map descriptions as the game does when it loads them.
//
//   zumapcheck FILE...        each file, named as given
//   zumapcheck --maps DIR     every "info_*" file in DIR
//
// Prints one line per refused file and exits 1 when any is refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/ZUMapDescription.h"

namespace {

int Usage()
{
    std::cerr << "usage: zumapcheck FILE...\n"
                 "       zumapcheck --maps DIR\n";
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> files;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--maps") {
            if (++i >= argc)
                return Usage();
            std::error_code ec;
            for (const auto& entry : std::filesystem::directory_iterator(argv[i], ec))
                if (entry.is_regular_file() && entry.path().filename().string().rfind("info_", 0) == 0)
                    files.push_back(entry.path());
            if (ec) {
                std::cerr << "zumapcheck: " << argv[i] << ": " << ec.message() << '\n';
                return 2;
            }
        } else if (arg.rfind("--", 0) == 0) {
            return Usage();
        } else {
            files.emplace_back(arg);
        }
    }
    if (files.empty())
        return Usage();
    std::sort(files.begin(), files.end());
    int refused = 0;
    for (const auto& file : files) {
        std::ifstream in(file, std::ios::binary);
        std::string error;
        if (!in) {
            error = file.string() + ": cannot be read";
        } else {
            std::ostringstream text;
            text << in.rdbuf();
            if (ZUMapDescription::Parse(file.string(), text.str(), error))
                continue;
        }
        std::cerr << "zumapcheck: " << error << '\n';
        ++refused;
    }
    std::cout << "zumapcheck: " << files.size() - refused << " of " << files.size() << " map descriptions pass\n";
    return refused ? 1 : 0;
}
