/*
 * Moves playing sources along by unscaled time and keeps the event record. AudioSource calls
 * track() and record(), and App::step() calls advance() once per frame.
 */
#include "engine/Audio.h"

#include <algorithm>

#include "engine/App.h"
#include "engine/AudioSource.h"
#include "engine/Time.h"

namespace engine {

void Audio::pause_all(bool paused)
{
    m_paused = paused;
    AudioRecord r;
    // May be called with no live App; the frame is then 0.
    r.frame = App::current() ? app().time().frame_count() : 0;
    r.op = paused ? AudioOp::PauseAll : AudioOp::ResumeAll;
    r.paused = paused;
    record(std::move(r));
}

double Audio::clip_length(const std::string& clip) const
{
    auto it = m_lengths.find(clip);
    return it == m_lengths.end() ? 1.0 : it->second;
}

void Audio::track(AudioSource& source)
{
    Ref<AudioSource> r(&source);
    if (std::find(m_playing.begin(), m_playing.end(), r) == m_playing.end())
        m_playing.push_back(r);
}

void Audio::advance(double unscaled_dt)
{
    if (m_paused)
        return;
    // Drops sources that no longer exist; the sweep after advancing also drops those that stopped
    // or ran out.
    std::erase_if(m_playing, [](const Ref<AudioSource>& r) { return !r; });
    auto playing = m_playing;
    for (auto& r : playing)
        if (AudioSource* s = r.get())
            s->advance(unscaled_dt);
    std::erase_if(m_playing, [](const Ref<AudioSource>& r) { return !r || !r->is_playing(); });
}

} // namespace engine
