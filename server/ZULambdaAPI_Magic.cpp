// The magic controller's dia purchases: open a magic, unlock a slot, release
// a magic from its slot.
#include "server/ZULambdaAPI.h"

#include <spdlog/spdlog.h>

#include "server/ZUReplyFields.h"
#include "weapons/ZUMagicController.h"

namespace {
namespace js = engine::json;
constexpr const char* KEY_MAGIC_INDEX = "magic_index";
constexpr const char* KEY_UNLOCK = "unlock_magic_slot";

// Hands the magic a charged reply names to the controller; a refused spend,
// a reply without the index or no controller changes nothing.
void ApplyNamedMagic(ZULambdaAPI& api, bool charged, const engine::json::Json& dict,
                     void (ZUMagicController::*apply)(int))
{
    if (!charged)
        return;
    const std::optional<int32_t> index = ZUReplyFields::Int(dict, KEY_MAGIC_INDEX);
    if (!index) {
        api.ChargedReplyWithoutKey(js::get_text(dict, "method"), KEY_MAGIC_INDEX);
        return;
    }
    if (ZUMagicController* magic = ZUMagicController::Find())
        (magic->*apply)(*index);
}
} // namespace

bool ZULambdaAPI::CallOpenMagic(int diaCost, int magicIndex)
{
    Json req = NewRequest("open_magic");
    PreProcessForDia(req, diaCost, 0);
    req[KEY_MAGIC_INDEX] = magicIndex;
    return CallLambda(AWS_FUNC_START, req.dump());
}

bool ZULambdaAPI::CallUnlockMagicSlot(int diaCost)
{
    Json req = NewRequest("unlock_magic_slot");
    PreProcessForDia(req, diaCost, 0);
    return CallLambda(AWS_FUNC_START, req.dump());
}

bool ZULambdaAPI::CallReleaseMagicSlot(int diaCost, int magicIndex)
{
    Json req = NewRequest("release_magic_slot");
    PreProcessForDia(req, diaCost, 0);
    req[KEY_MAGIC_INDEX] = magicIndex;
    return CallLambda(AWS_FUNC_START, req.dump());
}

// A refused or failed spend changes nothing, even when the reply carries its
// key: the server did not charge for it.
void ZULambdaAPI::ResponseOpenMagic(const Json& dict)
{
    ApplyNamedMagic(*this, SynchDia(dict), dict, &ZUMagicController::ResponseOpenMagic);
}

void ZULambdaAPI::ResponseUnlockMagicSlot(const Json& dict)
{
    if (!SynchDia(dict))
        return;
    if (!js::has(dict, KEY_UNLOCK)) {
        ChargedReplyWithoutKey(KEY_UNLOCK, KEY_UNLOCK);
        return;
    }
    if (ZUMagicController* magic = ZUMagicController::Find())
        magic->ResponseUnlockMagicSlot();
}

void ZULambdaAPI::ResponseReleaseMagicSlot(const Json& dict)
{
    ApplyNamedMagic(*this, SynchDia(dict), dict, &ZUMagicController::ResponseReleaseMagicSlot);
}
