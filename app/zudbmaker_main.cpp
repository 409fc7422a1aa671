// zudbmaker: builds the game's static data file from the design sheets.
//
//   zudbmaker --sheets DIR --out FILE [--check]   build (and check) the file
//   zudbmaker --dump FILE [--check]               print (and check) a file
//   zudbmaker --data-dir DIR [--check]            the sheets of DIR/db/ into
//                                                 DIR/zudb.csv
//
// DIR holds the sheets under "db/DB - ....tsv". With --check the file is
// only written when it meets everything the game assumes of it.
#include "data/ZUDBMaker.h"
#include "data/ZUDBMakerChecker.h"
#include "data/ZUDBMakerError.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace {

int Usage() {
    std::cerr << "usage: zudbmaker --sheets DIR --out FILE [--check]\n"
                 "       zudbmaker --data-dir DIR [--check]\n"
                 "       zudbmaker --dump FILE [--check]\n";
    return 2;
}

bool Report(const std::vector<std::string>& problems) {
    for (const std::string& p : problems) std::cerr << "zudbmaker: check: " << p << '\n';
    if (!problems.empty()) std::cerr << "zudbmaker: " << problems.size() << " problem(s) in the data\n";
    return problems.empty();
}

} // namespace

int main(int argc, char** argv) {
    std::optional<std::filesystem::path> sheets, out, dump;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> std::optional<std::filesystem::path> {
            if (i + 1 >= argc) return std::nullopt;
            return std::filesystem::path(argv[++i]);
        };
        if (arg == "--sheets") sheets = value();
        else if (arg == "--out") out = value();
        else if (arg == "--dump") dump = value();
        else if (arg == "--data-dir") {
            // The data folder's own layout: sheets in db/, the file beside them.
            sheets = value();
            if (!sheets) return Usage();
            out = *sheets / "zudb.csv";
        }
        else if (arg == "--check") check = true;
        else return Usage();
        if (((arg == "--sheets" || arg == "--data-dir") && !sheets) || (arg == "--out" && !out) || (arg == "--dump" && !dump)) return Usage();
    }
    const bool build = sheets || out;
    if (build == static_cast<bool>(dump) || (build && !(sheets && out))) return Usage();

    try {
        if (build) {
            ZUDBMaker maker(*sheets, std::cout);
            const std::vector<uint8_t> bytes = maker.Build();
            if (check && !Report(ZUDBMakerChecker::Check(bytes.data(), bytes.size()))) return 1;
            ZUDBMaker::WriteFile(*out, bytes, std::cout);
            return 0;
        }
        ZUDBMaker::Load(*dump, std::cout);
        if (check) {
            std::ifstream in(*dump, std::ios::binary);
            std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (!Report(ZUDBMakerChecker::Check(bytes.data(), bytes.size()))) return 1;
        }
        return 0;
    } catch (const ZUDBMakerError& e) {
        std::cerr << "zudbmaker: " << e.what() << '\n';
        return 1;
    }
}
