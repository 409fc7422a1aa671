#pragma once
// The minion templates "minions/minion_{n}" (a skeleton playing the table
// "anim/minions/minion_{n}.json", an audio source and the ZUMinion) and the
// provoker's mark "ability/provokeEffect". The battle's pools instantiate
// them; InitMinionInfo sets each one up for its index.
#include <string>

namespace engine {
class ResourceRegistry;
}

class ZUMinionTemplates {
public:
    // One template per row of the minion sheet (checked by the tests).
    static constexpr int COUNT_MINIONS = 144;
    static constexpr const char* PROVOKE_EFFECT_PATH = "ability/provokeEffect";

    static std::string PathOf(int indexMinion);
    static void RegisterTemplates(engine::ResourceRegistry& registry);
};
