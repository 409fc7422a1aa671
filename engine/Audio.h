#pragma once
// The audio service: global pause (the player's mute: every source, including
// ones started later, until resumed), global mute, clip lengths, and the record
// of every play, stop and pause. There are no sound assets; headless and
// window alike only record.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Handle.h"

namespace engine {

class AudioSource;

enum class AudioOp { Play, PlayOneShot, Stop, PauseAll, ResumeAll };

struct AudioRecord {
    uint64_t frame = 0;
    std::string path;
    std::string clip;
    AudioOp op = AudioOp::Play;
    float volume = 1.0f;
    bool paused = false;
};

class Audio {
public:
    void pause_all(bool paused);
    bool paused() const { return m_paused; }
    // Silences without pausing.
    void set_muted(bool muted) { m_muted = muted; }
    bool muted() const { return m_muted; }

    // From the content's audio list; 1 s when unknown.
    void set_clip_length(const std::string& clip, double seconds) { m_lengths[clip] = seconds; }
    double clip_length(const std::string& clip) const;

    // Off by default; turning it off drops what was recorded.
    void set_recording(bool on)
    {
        m_recording = on;
        if (!on)
            m_records = {};
    }
    bool recording() const { return m_recording; }
    const std::vector<AudioRecord>& records() const { return m_records; }
    void clear_records() { m_records.clear(); }

    // Used by AudioSource.
    void record(AudioRecord r)
    {
        if (m_recording)
            m_records.push_back(std::move(r));
    }
    void track(AudioSource& source);
    // Advances playing sources by unscaled time unless paused.
    void advance(double unscaled_dt);

private:
    std::unordered_map<std::string, double> m_lengths;
    std::vector<AudioRecord> m_records;
    std::vector<Ref<AudioSource>> m_playing;
    bool m_paused = false;
    bool m_muted = false;
    bool m_recording = false;
};

} // namespace engine
