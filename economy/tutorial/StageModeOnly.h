#pragma once
// Shows its objects only while the battle runs in stage mode: the rebirth
// button and the rebirth level badge of the battle view have no place in a
// dungeon or PVP battle, whose own controls take that corner.
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class StageModeOnly : public engine::Component {
public:
    std::vector<engine::Ref<engine::GameObject>> _objects;

protected:
    void update() override;
};
