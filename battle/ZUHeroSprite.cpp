/*
 * Passes animation events from a hero's drawn child to the ZUHero on its parent object. awake
 * stores a Ref to that hero, an event then reaches a relay through the name table, and the relay
 * calls the matching Run_ method if the Ref still yields a hero.
 */
#include "battle/ZUHeroSprite.h"

#include "battle/ZUHero.h"
#include "engine/GameObject.h"
#include "engine/MethodTable.h"

void ZUHeroSprite::awake()
{
    // With no parent, or no ZUHero on it, script stays empty and the forwarding relays do nothing.
    if (engine::GameObject* parent = game_object().parent())
        script = parent->get<ZUHero>();
}

void ZUHeroSprite::Delegate_spawn()
{
    if (ZUHero* hero = script.get())
        hero->Run_Spawn();
}

void ZUHeroSprite::Delegate_spawnFinished()
{
    if (ZUHero* hero = script.get())
        hero->Run_SpawnDone();
}

void ZUHeroSprite::Delegate_MagicFinished()
{
    if (ZUHero* hero = script.get())
        hero->Run_MagicDone();
}

void ZUHeroSprite::Delegate_Action()
{
    if (ZUHero* hero = script.get())
        hero->Run_Action();
}

void ZUHeroSprite::Delegate_ActionFinished()
{
    if (ZUHero* hero = script.get())
        hero->Run_ActionDone();
}

void ZUHeroSprite::Delegate_dieFinished()
{
    if (ZUHero* hero = script.get())
        hero->Run_DieDone();
}

const engine::MethodTable* ZUHeroSprite::method_table() const
{
    // Built once and shared by all hero sprites. The strings must equal the event names;
    // Delegate_Magic is listed though its body is empty.
    static const engine::MethodTable table(Component::method_table(),
                                           {{"Delegate_spawn", &ZUHeroSprite::Delegate_spawn},
                                            {"Delegate_spawnFinished", &ZUHeroSprite::Delegate_spawnFinished},
                                            {"Delegate_Magic", &ZUHeroSprite::Delegate_Magic},
                                            {"Delegate_MagicFinished", &ZUHeroSprite::Delegate_MagicFinished},
                                            {"Delegate_Action", &ZUHeroSprite::Delegate_Action},
                                            {"Delegate_ActionFinished", &ZUHeroSprite::Delegate_ActionFinished},
                                            {"Delegate_dieFinished", &ZUHeroSprite::Delegate_dieFinished}});
    return &table;
}
