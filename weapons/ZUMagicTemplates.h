#pragma once
// ZUMagicTemplates: the spell templates "magics/magic_{index}", one spell
// component each in magic-index order (spawn, arrow rain, heal, freeze,
// physical shield, fireballs, magic shield, teleport, morph, silence), with
// an audio source; the morph also carries its bolt animator and sprite. And
// the teleport's portal "hit_effect/teleport" and hit "hit_effect/hit_teleport".
#include <string>

namespace engine {
class ResourceRegistry;
}

class ZUMagicTemplates {
public:
    static constexpr const char* PATH_PREFIX = "magics/magic_";

    static std::string TemplatePath(int index);
    static void Register(engine::ResourceRegistry& registry);
};
