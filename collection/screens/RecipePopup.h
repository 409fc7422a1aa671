#pragma once
// The "how to get" popup of either tab (argument = the result's index),
// with the frames of portrait kind Frame attached on the first opening:
// the result, the item that evolves into it and its five materials. The
// tab's popup says which item evolves into the index (Refresh).
#include <array>
#include <cstdint>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/IPopup.h"
#include "shell/PanelParam.h"

template <class Frame>
class RecipePopup : public engine::Component, public IPopup {
public:
    static constexpr int MATERIALS = RevScreens::MATERIALS;

    engine::Ref<engine::GameObject> _imgFrameRevTarget;
    engine::Ref<engine::GameObject> _imgFrameRev;
    std::array<engine::Ref<engine::GameObject>, MATERIALS> _imgFrameMaterials;
    engine::Ref<Frame> _frameRevTarget;
    engine::Ref<Frame> _frameRev;
    std::array<engine::Ref<Frame>, MATERIALS> _frameMaterials;

    void GoActive() override
    {
        if (!_isLoaded) {
            _frameRevTarget = Frame::CreateIn(_imgFrameRevTarget.get());
            _frameRev = Frame::CreateIn(_imgFrameRev.get());
            for (size_t i = 0; i < _imgFrameMaterials.size(); ++i)
                _frameMaterials[i] = Frame::CreateIn(_imgFrameMaterials[i].get());
            _isLoaded = true;
        }
        const PanelParam* param = game_object().template get<PanelParam>();
        Refresh(param ? param->GetParamIndex() : 0);
    }
    void GoActive(PopupAction) override {}

protected:
    virtual void Refresh(int32_t index) = 0;
    // `before` evolves into `index` by `row`; -1 leaves the frames as they were.
    void Draw(int32_t index, int32_t before, const ZU_DB::RevParam* row, POPUP statsPopup)
    {
        if (before != -1)
            RevScreens::DrawRecipe(_frameRevTarget.get(), _frameRev.get(), _frameMaterials, index, before, row, statsPopup);
    }

private:
    bool _isLoaded = false;
};
