#pragma once
// What the collection tab tests ask of a shown row or popup: a child by its
// relative path, its text, whether it is shown or pressable, and a click.
#include <string>

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace screen_queries {

inline engine::GameObject* In(engine::GameObject* o, const std::string& rel)
{
    return o ? (rel.empty() ? o : o->find_child(rel)) : nullptr;
}
inline std::string TextIn(engine::GameObject* o, const std::string& rel)
{
    engine::GameObject* c = In(o, rel);
    const auto* t = c ? c->get<engine::Text>() : nullptr;
    return t ? t->text() : "(no text " + rel + ")";
}
inline bool ActiveIn(engine::GameObject* o, const std::string& rel)
{
    engine::GameObject* c = In(o, rel);
    return c && c->active_in_hierarchy();
}
inline bool PressableIn(engine::GameObject* o, const std::string& rel)
{
    engine::GameObject* c = In(o, rel);
    const auto* b = c ? c->get<engine::Button>() : nullptr;
    return b && b->interactable() && c->active_in_hierarchy();
}
inline bool Click(engine::GameObject* o, const std::string& rel)
{
    engine::GameObject* c = In(o, rel);
    auto* b = c ? c->get<engine::Button>() : nullptr;
    return b && b->click();
}

} // namespace screen_queries
