#pragma once
// POPUP_RELIC_REV_MATERIAL (argument = a result relic index): how it is
// obtained: the result, the first relic in table order that evolves into
// it and that one's materials (always grey), each opening the relic's
// statistics. An index that nothing evolves into leaves the frames as they
// were.
#include <array>
#include <cstdint>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/IPopup.h"

class FrameRelic;

class PopupRelicRevMaterial : public engine::Component, public IPopup {
public:
    static constexpr int MATERIALS = RevScreens::MATERIALS;

    engine::Ref<engine::GameObject> _imgFrameRevTarget;
    engine::Ref<engine::GameObject> _imgFrameRev;
    std::array<engine::Ref<engine::GameObject>, MATERIALS> _imgFrameMaterials;
    engine::Ref<FrameRelic> _frameRevTarget;
    engine::Ref<FrameRelic> _frameRev;
    std::array<engine::Ref<FrameRelic>, MATERIALS> _frameMaterials;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void RefreshMaterialRelics(int32_t index);

private:
    bool _isLoaded = false;
};
