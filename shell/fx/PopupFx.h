#pragma once
// Base of the effect popups (UI/Fx/...): a short celebration after something
// was gained. Each show fills the popup from its PanelParam (item id and an
// integer argument), then sends its trigger to the effect animation `_aniFx`;
// some members then close themselves. GoActive(action) does nothing.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "shell/IPopup.h"

class ZUSpriteProvider;

class PopupFx : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Animator> _aniFx;

    void GoActive(PopupAction) override {}

protected:
    uint32_t ParamId() const;
    int32_t ParamIndex() const;
    void Play(const std::string& trigger);
    static std::string Localized(std::string_view key);
    // Restarts the named timer "DelayClosePopup" on this popup's object, on
    // the magic controller's interface timers (which battle rebuilds leave
    // alone), or the popup's own timers when there are none: a second show
    // starts the wait anew.
    void RestartDelayClose(float seconds);
    // Sets `image` to icon `index` of the list `member` of the icon holder;
    // a bad index or a missing holder leaves the image as it is (logged).
    static void SetIcon(const engine::Ref<engine::Image>& image,
                        std::vector<std::string> ZUSpriteProvider::*member, int index, const char* listName);
};
