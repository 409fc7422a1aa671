#pragma once
// One portrait of a minion book row: in colour when the player owns the
// kind, grey otherwise; either way it opens the kind's detail.
#include <cstdint>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Image.h"

class FrameMinion;

class CellPartBookMinion : public engine::Component {
public:
    engine::Ref<engine::GameObject> _img;
    engine::Ref<engine::Image> _imgNew;
    engine::Ref<FrameMinion> _frame;

    void SetItem(int32_t mindex);
    void Clear();

private:
    void Load();

    bool isLoaded = false;
};
