#pragma once
// What the rest of the game assumes of the data file and does not check
// itself: rows for every index the code names, candidates for every random
// pick, ten levels per magic, sixty rows per dungeon, weapon kinds that have
// a template, curves that cover every level. Run by the build over the file
// it just made; a problem fails the build before the file is written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class ZUDBMakerChecker {
public:
    // Every problem found, one line each; empty when the file is usable.
    // A buffer that fails the identifier test or the verifier gives that one
    // problem and nothing else is read.
    static std::vector<std::string> Check(const uint8_t* data, std::size_t size);
};
