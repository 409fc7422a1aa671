#pragma once
// ZUMinionSprite: on the sprite child of a sprite-animated minion, relays the
// sprite animation's events to the minion of the parent object (`script`,
// taken when the component wakes). The minion takes them by name:
// Delegate_attack sends "Run_Attack"; Delegate_skill0 and Delegate_skill1
// both send "Run_Skill" (the first skill); Delegate_range does nothing. The
// animation events call the Delegate_ names on this object.
#include "battle/ZUSprite.h"
#include "engine/Handle.h"

class ZUBaseActor;

class ZUMinionSprite : public ZUSprite {
public:
    void Delegate_range() {}
    void Delegate_attack();
    void Delegate_skill0();
    void Delegate_skill1();

    ZUBaseActor* GetScript() const { return script.get(); }
    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;

private:
    void Relay(const char* name);

    engine::Ref<ZUBaseActor> script;
};
