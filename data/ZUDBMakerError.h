#pragma once
// The one failure of the data build tool: a sheet or a table that the game
// could not use. The message is the designers' message followed by where it
// happened, so the build log points straight at the sheet cell.
#include <stdexcept>
#include <string>

class ZUDBMakerError : public std::runtime_error {
public:
    explicit ZUDBMakerError(const std::string& message) : std::runtime_error(message) {}
};
