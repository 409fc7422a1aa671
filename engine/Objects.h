#pragma once
// Making, finding and destroying scene objects in the current App.
//
//   auto& root = engine::create_object("Canvas");
//   auto& btn  = engine::create_object("BtnOk", &root);
//   auto& c    = btn.add_component<MyButton>();
//   engine::Ref<MyButton> keep = &c;         // across frames
//   engine::destroy(&btn);                   // missing at once, hooks at frame end
#include <string>
#include <string_view>
#include <vector>

#include "engine/App.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace engine {

// Active by default; under `parent` (last sibling) or a new root.
GameObject& create_object(std::string name, GameObject* parent = nullptr);
void destroy(GameObject* object);
void destroy(Component* component);
// After `seconds` of scaled time, also while inactive; dropped if the object
// is destroyed earlier.
void destroy(GameObject* object, double seconds);

// First object of that name active in the hierarchy, creation order.
GameObject* find(std::string_view name);
// From the roots by names ("Canvas/Popup/Common/BtnOk"), inactive included.
GameObject* find_path(std::string_view path);
// Objects with the tag, active in the hierarchy only, creation order.
std::vector<GameObject*> find_all_with_tag(std::string_view tag);
// First component of T (or implementing T) on an object active in the
// hierarchy, creation order; enabled not required.
template <class T>
T* find_first()
{
    return app().world().find_first<T>();
}

// Kept across scene loads; a non-root object is moved to the root (warning).
void keep_across_loads(GameObject* object);

// Call by name (MethodTable.h). An unknown name, an empty or destroyed target
// is not an error: nothing happens. True when some component declared it.
bool send(GameObject* target, std::string_view name, const Value& arg = {});
bool send(const Ref<GameObject>& target, std::string_view name, const Value& arg = {});

} // namespace engine
