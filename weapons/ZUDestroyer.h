#pragma once
// ZUDestroyer: removes its own scene object a second after "DestroyLater"
// (templates call it, typically at the end of an animation).
#include "engine/Component.h"
#include "engine/MethodTable.h"

class ZUDestroyer : public engine::Component {
public:
    static constexpr double DELAY = 1.0;

    void DestroyLater();

    const engine::MethodTable* method_table() const override;
};
