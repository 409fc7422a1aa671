#pragma once
// ZUBox: the treasure box standing on the battle map ("ingame/box"). Its
// kind is set when it is placed; a tap opens it when it lies in the circle
// of radius 60 whose centre is 40 above the box's foot, and the box then
// fades out. Lives under the battle's object root, so a rebuild removes it.
#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/ResourceRegistry.h"

enum class BoxType { GOLD = 0, DIA = 1, ADS = 2, MAX = 3 };

class ZUBox : public engine::Component {
public:
    static constexpr const char* PATH = "ingame/box";
    static constexpr float HIT_RADIUS = 60.0f;
    static constexpr float HIT_CENTRE_HEIGHT = 40.0f;
    static constexpr float FADE_SECONDS = 0.2f;

    // The box's resource (sprite and this component).
    static void RegisterTemplate(engine::ResourceRegistry& registry);

    // True (and the fade starts) for a tap strictly inside the circle.
    bool CheckClick(Vector2 pos);
    // The foot of the box on the map.
    Vector2 GetPos() const;

    BoxType _type = BoxType::GOLD;
};
