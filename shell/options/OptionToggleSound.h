#pragma once
// The options entry that mutes all sound. The choice is the preference
// "IsSoundMute" (1 muted, 0 not; default 0), kept across runs.
#include "engine/Component.h"

class OptionToggleSound : public engine::Component {
public:
    static constexpr const char* KEY_SOUND_MUTE = "IsSoundMute";

    // Stores the choice and pauses (on) or resumes (off) all audio.
    void onChanged(bool isOn);

    // The stored choice applied to the audio, for the start of a run.
    static void ApplyStored();

protected:
    // Binds the toggle on this object once, then shows the stored choice.
    void awake() override;
};
