#pragma once
// The material choice popup of either tab (argument = a material index):
// twelve places of portrait kind Frame, attached on the first opening, show
// the candidates the tab's popup gives (Candidates) from Collection; a
// press makes that item the material, closes the popup and runs the
// caller's action.
#include <array>
#include <cstdint>
#include <vector>

#include "collection/screens/RevScreens.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "shell/IPopup.h"
#include "shell/PanelParam.h"

template <class Collection, class Frame>
class ChoicePopup : public engine::Component, public IPopup {
public:
    static constexpr int SLOTS = RevScreens::CHOICES;
    using Frames = std::array<engine::Ref<Frame>, SLOTS>;

    std::array<engine::Ref<engine::GameObject>, SLOTS> _imgs;

    void GoActive() override {}
    void GoActive(PopupAction action) override
    {
        _action = std::move(action);
        Frames& frames = FrameRefs();
        if (!_isLoaded) {
            for (size_t i = 0; i < _imgs.size(); ++i)
                frames[i] = Frame::CreateIn(_imgs[i].get());
            _isLoaded = true;
        }
        const PanelParam* param = game_object().template get<PanelParam>();
        const int32_t m = param ? param->GetParamIndex() : 0;
        engine::Ref<ChoicePopup> self = this;
        RevScreens::DrawChoices<Collection>(frames, m, Candidates(m), [self] {
            const ChoicePopup* me = self.get();
            return me ? me->_action : PopupAction{};
        });
    }

protected:
    virtual Frames& FrameRefs() = 0;
    virtual std::vector<uint32_t> Candidates(int32_t material) = 0;

private:
    PopupAction _action;
    bool _isLoaded = false;
};
