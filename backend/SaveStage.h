#pragma once
// The few figures the server reads from a save it keeps: the account id the
// save belongs to and the stage it was written at. The save is a FlatBuffers
// buffer of the game's save schema; only these slots are read, each checked
// by the verifier first, so a damaged or foreign save yields nothing.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace backend {

class SaveStage {
public:
    struct Figures {
        std::string uid;
        int64_t stage = 0; // the stage the run stood at
    };

    // From the Base64 save text; nothing when the slots cannot be read.
    static std::optional<Figures> Read(std::string_view base64);
};

} // namespace backend
