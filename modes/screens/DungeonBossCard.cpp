/*
 * Fills the boss widgets listed in Fields from the boss's kind and reinforce. The icons need the
 * sprite provider and keep their former look without one, while the texts are written either way.
 */
#include "modes/screens/DungeonBossCard.h"

#include <string>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "shell/main/ZUSpriteProvider.h"

namespace DungeonBossCard {

namespace {
void Set(engine::Text* text, const std::string& value)
{
    if (text)
        text->set_text(value);
}
} // namespace

void Fill(const Fields& f, int kind, int reinforce)
{
    ZUDataManager& data = ZUDataManager::Instance();
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find()) {
        ZUSpriteProvider::Apply(f.icon, icons->_iconMinions, kind, "_iconMinions");
        // Our sprites are named for what they show.
        if (f.iconAtk)
            f.iconAtk->set_sprite(data.GetMinionInfo(kind).IsMagicAtk() != 0 ? icons->_iconAtkMagic
                                                                            : icons->_iconAtkPhysic);
    }
    // The last argument is the level, 0 here, so the figures depend on kind and reinforce alone.
    const SpecMinion spec = Formula::GetSpec(kind, reinforce, 0);
    Set(f.reinforce, "+" + std::to_string(reinforce));
    Set(f.atk, spec.atkNum.GetStringNum());
    Set(f.hp, spec.hpNum.GetStringNum());
    Set(f.defPhysic, spec.defPhysicNum.GetStringNum());
    Set(f.defMagic, spec.defMagicNum.GetStringNum());
    // The key is built from the kind: 12 reads minion_desc12.
    Set(f.desc, data.GetLocalizedString("minion_desc" + std::to_string(kind)));
}

} // namespace DungeonBossCard
