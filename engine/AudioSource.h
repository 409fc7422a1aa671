#pragma once
// A sound source on a scene object: clip, volume, loop; play() restarts,
// play_one_shot() overlaps and leaves `clip` alone. is_playing() ends after the
// clip's length of unscaled time (never for a loop); time stands still while
// audio is paused.
#include <string>

#include "engine/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    const std::string& clip() const { return m_clip; }
    void set_clip(std::string clip) { m_clip = std::move(clip); }
    float volume() const { return m_volume; }
    void set_volume(float v) { m_volume = v; }
    bool loop() const { return m_loop; }
    void set_loop(bool loop) { m_loop = loop; }

    void play();
    void stop();
    bool is_playing() const;
    void play_one_shot(const std::string& clip, float volume = 1.0f);

    // Audio::advance.
    void advance(double seconds);

private:
    std::string m_clip;
    float m_volume = 1.0f;
    bool m_loop = false;
    bool m_playing = false;
    double m_elapsed = 0.0;
};

} // namespace engine
