#pragma once
// Plays one clip picked at random from its list, once, at volume 0.4,
// through its object's audio source (overlapping earlier sounds).
#include <string>
#include <vector>

#include "engine/Component.h"

class ZUAudioRandomPlayer : public engine::Component {
public:
    static constexpr float VOLUME = 0.4f;

    std::vector<std::string> m_audios;

    void RandomPlay();
};
