/*
 * Keeps the play state of one source and reports it to the live App's Audio. play() resets the
 * elapsed time, records and registers the source; Audio::advance() then feeds it time until the
 * clip length is reached. Running out this way writes no Stop record.
 */
#include "engine/AudioSource.h"

#include "engine/App.h"
#include "engine/Audio.h"
#include "engine/Time.h"

namespace engine {
namespace {
AudioRecord make_record(const AudioSource& s, AudioOp op, const std::string& clip, float volume)
{
    AudioRecord r;
    r.frame = app().time().frame_count();
    r.path = s.path();
    r.clip = clip;
    r.op = op;
    r.volume = volume;
    r.paused = app().audio().paused();
    return r;
}
} // namespace

void AudioSource::play()
{
    m_playing = true;
    m_elapsed = 0.0;
    app().audio().record(make_record(*this, AudioOp::Play, m_clip, m_volume));
    app().audio().track(*this);
}

void AudioSource::stop()
{
    // A second stop(), or one after the clip ran out, records nothing.
    if (!m_playing)
        return;
    m_playing = false;
    app().audio().record(make_record(*this, AudioOp::Stop, m_clip, m_volume));
}

bool AudioSource::is_playing() const
{
    if (!m_playing)
        return false;
    return m_loop || m_elapsed < app().audio().clip_length(m_clip);
}

// Only records: m_playing and m_elapsed stay as they are, so is_playing() is unaffected.
void AudioSource::play_one_shot(const std::string& clip, float volume)
{
    app().audio().record(make_record(*this, AudioOp::PlayOneShot, clip, volume));
}

void AudioSource::advance(double seconds)
{
    if (!m_playing)
        return;
    m_elapsed += seconds;
    if (!m_loop && m_elapsed >= app().audio().clip_length(m_clip))
        m_playing = false;
}

} // namespace engine
