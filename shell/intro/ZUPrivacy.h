#pragma once
// The terms-and-privacy consent panel ("UI/Common/Privacy"). Each box, once
// ticked, stores its consent ("zu_IsPrivacy", "zu_IsTermOn" = 1) and locks;
// a consent given earlier shows ticked and locked. The two buttons open the
// pages in the browser. The panel never closes itself.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

class ZUPrivacy : public engine::Component {
public:
    static constexpr const char* PREF_PRIVACY = "zu_IsPrivacy";
    static constexpr const char* PREF_TERM = "zu_IsTermOn";

    engine::Ref<engine::Toggle> _togglePrivacy;
    engine::Ref<engine::Toggle> _toggleTerm;
    engine::Ref<engine::Button> _btnPrivacy;
    engine::Ref<engine::Button> _btnTerm;

    void onChangedPrivacy(bool isOn);
    void onChangedTerm(bool isOn);
    void onClickPrivacy();
    void onClickTerm();

protected:
    void start() override;

private:
    // Stores the consent under `key` and locks its box; false changes nothing.
    static void Consent(bool isOn, const char* key, engine::Toggle* toggle);
};
