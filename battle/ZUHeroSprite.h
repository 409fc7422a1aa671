#pragma once
// ZUHeroSprite: the drawn child of a hero (its x scale is the hero's facing).
// The hero's animation events call its relays by name; each forwards to the
// ZUHero on the parent object, found at creation.
#include "battle/ZUSprite.h"
#include "engine/Handle.h"

class ZUHero;

class ZUHeroSprite : public ZUSprite {
public:
    void Delegate_spawn();
    void Delegate_spawnFinished();
    void Delegate_Magic() {}
    void Delegate_MagicFinished();
    void Delegate_Action();
    void Delegate_ActionFinished();
    void Delegate_dieFinished();

    const engine::MethodTable* method_table() const override;

    engine::Ref<ZUHero> script;

protected:
    void awake() override;
};
