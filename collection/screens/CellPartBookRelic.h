#pragma once
// One relic of a relic book row: in colour when the player owns a relic of
// that index, grey otherwise; either way it opens the relic's detail in
// shop mode.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"

class FrameRelic;

class CellPartBookRelic : public engine::Component {
public:
    engine::Ref<engine::GameObject> _img;
    engine::Ref<FrameRelic> _frame;

    void SetItem(int32_t rindex);
    void Clear();

private:
    void Load();

    bool isLoaded = false;
};
