#pragma once
// The parameters of a popup's last show, on the root of every popup
// resource: the item id (its meaning is the popup's: a button layout, an item
// number, a price) and the argument (an integer, a text, or a map of big
// numbers; callers with nothing to pass give the integer 0).
#include <cstdint>

#include "engine/Component.h"
#include "engine/Value.h"

class PanelParam : public engine::Component {
public:
    void SetParam(uint32_t itemId, engine::Value index);
    uint32_t GetParam() const { return _id; }
    // The argument as an integer. Anything else (a text, a map, an integer
    // outside 32 bits) is a caller's mistake: logged, and 0.
    int32_t GetParamIndex() const;
    const engine::Value& GetParamObj() const { return _obj; }

private:
    uint32_t _id = 0;
    engine::Value _obj{int32_t{0}};
};
