#pragma once
// Small pieces the minion tab's screens share: guarded text and visibility
// setters, the localised name and description of a minion kind, the
// statistics the battle gives an owned minion, and opening a popup about
// a minion kind.
#include <cstdint>
#include <string>

#include "data/Formula.h"
#include "data/SpecMinion.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Color.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/POPUP.h"
#include "state/ZUMinionData.h"

namespace ZU_DB {
struct MinionParam;
}

namespace MinionScreenKit {

inline constexpr engine::Color RED{1.0f, 0.2f, 0.2f, 1.0f};

void SetText(const engine::Ref<engine::Text>& text, const std::string& value);
void SetColour(const engine::Ref<engine::Text>& text, engine::Color colour);
void SetShown(engine::GameObject* obj, bool on);
template <class T>
void SetShown(const engine::Ref<T>& ref, bool on)
{
    if (T* t = ref.get())
        SetShown(&t->game_object(), on);
}
void SetInteractable(const engine::Ref<engine::Button>& button, bool on);

// The minion kind's row; null (logged) for an index outside the data.
const ZU_DB::MinionParam* Param(int32_t index);
// The rank of the kind's row, 0 outside the data.
int32_t Rank(int32_t index);
// The localised "m{index}".
std::string Name(int32_t index);
// "{attack kind}. {description}" of the kind.
std::string Description(int32_t index);
// "human", "elf", "orc", "undead", or "none" for any other species.
const char* SpeciesKey(int32_t species);
// The attack-kind key of the kind's row.
const char* AttackKindKey(const ZU_DB::MinionParam& param);

// The relic effects on the kind (its species and ranged flag).
Formula::SpecEffects Effects(int32_t index);
// What the battle gives the minion: its statistics with the relic effects.
SpecMinion OwnedSpec(const ZUMinionData& md);

// Shows the popup with that id and the minion index as argument.
void Show(POPUP popup, uint32_t id, int32_t index, PopupAction action = {});

} // namespace MinionScreenKit
