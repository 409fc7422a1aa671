#pragma once
// Fires the "show" trigger of its object's animation.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/anim/Animator.h"

class ZUShowAndAnimate : public engine::Component {
public:
    engine::Ref<engine::Animator> m_anim;

    void Show();
    const engine::MethodTable* method_table() const override;

protected:
    void awake() override;
};
