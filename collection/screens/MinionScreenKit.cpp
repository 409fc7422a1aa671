/*
 * Gives the minion screens one place for checked setters, lookups by minion index and popup
 * opening. The setters do nothing when their target is gone, so callers need no checks. Rank,
 * Description and Effects all go through Param, which turns a bad index into null, and each has
 * its own fallback for that case.
 */
#include "collection/screens/MinionScreenKit.h"

#include <spdlog/spdlog.h>

#include "data/Defs.h"
#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/PopupManager.h"
#include "shell/main/IRelicLink.h"
#include "shell/screens/ScreenParts.h"

namespace MinionScreenKit {

void SetText(const engine::Ref<engine::Text>& text, const std::string& value)
{
    if (engine::Text* t = text.get())
        t->set_text(value);
}

void SetColour(const engine::Ref<engine::Text>& text, engine::Color colour)
{
    if (engine::Text* t = text.get())
        t->set_color(colour);
}

void SetShown(engine::GameObject* obj, bool on)
{
    if (obj)
        obj->set_active(on);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool on)
{
    if (engine::Button* b = button.get())
        b->set_interactable(on);
}

const ZU_DB::MinionParam* Param(int32_t index)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // An index equal to the count is already outside: with 40 minions, 39 is the last valid one.
    if (index < 0 || index >= data.GetTotalMinionCount()) {
        spdlog::warn("MinionScreenKit: no minion of index {}", index);
        return nullptr;
    }
    return &data.GetMinionInfo(index);
}

int32_t Rank(int32_t index)
{
    const ZU_DB::MinionParam* param = Param(index);
    return param ? param->Rank() : 0;
}

std::string Name(int32_t index) { return ScreenParts::Localized(engine::text::format("m{0}", index)); }

const char* SpeciesKey(int32_t species)
{
    switch (species) {
    case 0: return "human";
    case 1: return "elf";
    case 2: return "orc";
    case 3: return "undead";
    default: return "none";
    }
}

const char* AttackKindKey(const ZU_DB::MinionParam& param)
{
    // This test comes first, so a minion without an attack gets the healing key whatever its
    // ranged and magic flags say.
    if (param.HasAtk() == 0)
        return "healing_magic";
    const bool ranger = param.IsRanger() != 0;
    const bool magic = param.IsMagicAtk() != 0;
    if (ranger)
        return magic ? "ranger_magic_atk" : "ranger_physic_atk";
    return magic ? "melee_magic_atk" : "melee_physic_atk";
}

std::string Description(int32_t index)
{
    const ZU_DB::MinionParam* param = Param(index);
    // For an index outside the data the kind becomes "none", yet the description key is still made
    // from that index.
    return engine::text::format("{0}. {1}", ScreenParts::Localized(param ? AttackKindKey(*param) : "none"),
                                ScreenParts::Localized(engine::text::format("minion_desc{0}", index)));
}

Formula::SpecEffects Effects(int32_t index)
{
    const ZU_DB::MinionParam* param = Param(index);
    IRelicLink* relics = IRelicLink::Find();
    // Without a row or a relic link, the effects are the default ones.
    if (!param || !relics)
        return {};
    return relics->GetSpecEffects(static_cast<Defs::SPECIES>(param->Species()), param->IsRanger() != 0);
}

SpecMinion OwnedSpec(const ZUMinionData& md)
{
    return Formula::GetSpecRelicEffected(md._index, md._reinforce, md._level, Effects(md._index));
}

void Show(POPUP popup, uint32_t id, int32_t index, PopupAction action)
{
    // With no popup manager the request is dropped, and its action with it.
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(popup, id, engine::Value(index), std::move(action));
}

} // namespace MinionScreenKit
