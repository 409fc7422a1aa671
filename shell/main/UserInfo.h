#pragma once
// The header's league badge: the PVP ground emblem, the tier icon, the
// rating and the player's name. The battle controller calls Reset once the
// league data has come from the server (and after a name change) and Clear
// at battle rebuilds while there is none.
//
// The ground comes from the server, so it is clamped to the emblems there
// are (0..18) before it picks one.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class UserInfo : public engine::Component {
public:
    static constexpr int MAX_GROUND = 18;

    engine::Ref<engine::Image> _imgGround;
    engine::Ref<engine::Image> _imgTier;
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tRating;

    void Clear();
    // From the PVP controller's ground and rating (IPvpLink).
    void Reset();
    // The same with the values given.
    void Reset(int ground, int rating);
    void RefreshName();

    const engine::MethodTable* method_table() const override;
};
