#pragma once
// JumpAndGo: a pooled token icon ("ingame/tokenJump") that jumps out of a
// treasure box, rests, then flies to the token's place on the token bar and
// goes back to its pool. The bar's slot, when the icon was aimed at one that
// is shown, is followed through the battle camera wherever the screen puts
// it; otherwise the icon flies to the token's share of the camera's width,
// 50 below the bottom of its view. The pool is the box controller's; an icon
// whose pool is gone just hides.
#include <vector>

#include "data/Vector2.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/ResourceRegistry.h"
#include "engine/Handle.h"
#include "engine/Task.h"
#include "state/LocalUserEnums.h"

class JumpAndGo;
using JumpAndGoPool = std::vector<engine::Ref<JumpAndGo>>;

class JumpAndGo : public engine::Component {
public:
    static constexpr const char* PATH = "ingame/tokenJump";
    static constexpr int BASE_JUMP_HEIGHT = 140;
    static constexpr float BASE_JUMP_WIDTH = 120.0f;
    static constexpr float jumpTime = 0.7f;
    static constexpr float stopTime = 0.5f;
    static constexpr float goTime = 2.0f;
    static constexpr float BAR_DROP = 50.0f;

    static void RegisterTemplate(engine::ResourceRegistry& registry);

    // Parks the icon and remembers the pool it returns to.
    void Init(Vector2 pos, JumpAndGoPool* pool);
    // Shows the token's icon at pos and starts the jump and flight.
    void Reset(TOKEN token, Vector2 pos);
    // The token bar's slot the next flight ends on (null: none).
    void AimAt(engine::GameObject* barSlot) { _barSlot = barSlot; }

    // Share of the camera's visible width at which the token's bar entry
    // sits, from the camera's centre; none for tokens the bar does not show.
    static bool BarShare(TOKEN token, float& share);

    TOKEN _token = TOKEN::GOLD;

private:
    engine::Task Run();
    // Where the flight ends this frame, in world units.
    Vector2 FlightTarget() const;

    JumpAndGoPool* _parentStack = nullptr;
    engine::Ref<engine::GameObject> _barSlot;
};
