#pragma once
// Saves written with the game's own save schema, holding an account id and
// a stage, for the requests whose stage the server reads from the save.
#include <cstdint>
#include <string>
#include <vector>

#include <flatbuffers/flatbuffers.h>

#include "state/FB_ZU_SAVE_generated.h"

namespace backend::testing {

// `seed` goes into the name, so two saves of one stage differ.
inline std::vector<uint8_t> StageSaveBytes(const std::string& uid, int32_t stage, uint8_t seed = 1)
{
    flatbuffers::FlatBufferBuilder b;
    // The first string made ends the buffer, and an unsealed save whose end
    // holds two bytes of the checksum mark "CK32" reads as damaged: the name,
    // not the random uid (1 in 256 ends in "32"), goes there.
    const auto name = b.CreateString("player" + std::to_string(seed));
    const auto id = b.CreateString(uid);
    FB_ZU_SAVE::FBUserBuilder u(b);
    u.add_id(id);
    u.add_name(name);
    u.add_currentFloor(stage);
    u.add_currentMaxFloor(stage);
    const auto user = u.Finish();
    FB_ZU_SAVE::SaveBuilder s(b);
    s.add_version(100);
    s.add_user(user);
    FB_ZU_SAVE::FinishSaveBuffer(b, s.Finish());
    return {b.GetBufferPointer(), b.GetBufferPointer() + b.GetSize()};
}

} // namespace backend::testing
