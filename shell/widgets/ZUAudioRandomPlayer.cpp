/*
 * Picks an index into the clip list and plays that clip; an empty list or a missing audio source
 * makes the call do nothing.
 */
#include "shell/widgets/ZUAudioRandomPlayer.h"

#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/Random.h"

void ZUAudioRandomPlayer::RandomPlay()
{
    if (m_audios.empty())
        return;
    auto* source = game_object().get<engine::AudioSource>();
    if (!source)
        return;
    // The upper bound is exclusive: three clips give 0 to 2.
    const int index = engine::rng().range_int(0, static_cast<int>(m_audios.size()));
    source->play_one_shot(m_audios[static_cast<size_t>(index)], VOLUME);
}
