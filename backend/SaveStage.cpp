/*
 * Pulls an account id and a stage number out of a Base64 save without the generated schema
 * classes. The text is decoded, its checksum seal examined, and then the path from root table to
 * user table to field is walked by raw vtable offsets. Each step is verified before the pointer it
 * yields is followed.
 */
#include "backend/SaveStage.h"

#include <flatbuffers/flatbuffers.h>

#include "engine/Base64.h"
#include "engine/Checksum.h"

namespace backend {

namespace {
// Slots of the save schema (vtable offsets: 4 + 2 x field number). The
// backend test builds saves with the game's schema and reads them back here.
constexpr flatbuffers::voffset_t SAVE_USER = 4 + 2 * 5;
constexpr flatbuffers::voffset_t USER_ID = 4 + 2 * 0;
constexpr flatbuffers::voffset_t USER_CURRENT_FLOOR = 4 + 2 * 3;
} // namespace

std::optional<SaveStage::Figures> SaveStage::Read(std::string_view base64)
{
    const auto bytes = engine::base64::decode(base64);
    if (!bytes)
        return std::nullopt;
    const engine::checksum::Unsealed sealed = engine::checksum::unseal(*bytes);
    if (sealed.seal == engine::checksum::Seal::DAMAGED || sealed.size < 8)
        return std::nullopt;
    // Bounded by the unsealed size, so an offset that points past the payload fails verification.
    flatbuffers::Verifier verifier(bytes->data(), sealed.size);
    const flatbuffers::uoffset_t root = verifier.VerifyOffset(0);
    if (root == 0)
        return std::nullopt;
    const auto* save = reinterpret_cast<const flatbuffers::Table*>(bytes->data() + root);
    if (!save->VerifyTableStart(verifier) || !save->VerifyOffset(verifier, SAVE_USER))
        return std::nullopt;
    const auto* user = save->GetPointer<const flatbuffers::Table*>(SAVE_USER);
    // A missing offset field passes VerifyOffset, so a save without a user table is caught by the
    // null test.
    if (!user || !user->VerifyTableStart(verifier) || !user->VerifyOffset(verifier, USER_ID) ||
        !user->VerifyField<int32_t>(verifier, USER_CURRENT_FLOOR, sizeof(int32_t)))
        return std::nullopt;
    const auto* id = user->GetPointer<const flatbuffers::String*>(USER_ID);
    // The two EndTable calls close the two VerifyTableStart calls above. VerifyString accepts
    // null, which later becomes an empty uid.
    if (!verifier.VerifyString(id) || !verifier.EndTable() || !verifier.EndTable())
        return std::nullopt;
    Figures f;
    f.uid = id ? id->str() : std::string();
    f.stage = user->GetField<int32_t>(USER_CURRENT_FLOOR, 0);
    return f;
}

} // namespace backend
