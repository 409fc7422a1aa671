#pragma once
// POPUP_MINION_REV_MATERIAL (argument = a result minion index): the recipe
// that makes it: the result, the minion that evolves into it and the
// materials (always grey), each opening the kind's statistics. An index that
// nothing evolves into leaves the portraits as they were.
#include <array>
#include <cstdint>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/IPopup.h"

class FrameMinion;

class PopupMinionRevMaterial : public engine::Component, public IPopup {
public:
    static constexpr int MATERIALS = RevScreens::MATERIALS;

    engine::Ref<engine::GameObject> _imgFrameRevTarget;
    engine::Ref<engine::GameObject> _imgFrameRev;
    std::array<engine::Ref<engine::GameObject>, MATERIALS> _imgFrameMaterials;
    engine::Ref<FrameMinion> _frameRevTarget;
    engine::Ref<FrameMinion> _frameRev;
    std::array<engine::Ref<FrameMinion>, MATERIALS> _frameMaterials;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void RefreshMaterialMinions(int32_t shopIndex);

private:
    bool _isLoaded = false;
};
