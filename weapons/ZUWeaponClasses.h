#pragma once
// ZUWeaponClasses: the weapon classes a template "skill/skill_{N}" may name,
// with the template fields each reads, and the classes still waiting for
// their code. Templates are JSON data (content/skills/skill_{N}.json):
//
//   {"class": "ZUArrowStun", "sprite": "arrow_stun", "clip": "shot_arrow",
//    "fields": {"m_isRolling": false, "m_decalGround": "arrow_ground",
//               "_isMiss": false, "_isMissRadius": 0, "m_timeStun": 1.5}}
//
// A weapon class that is built is listed in Built(); one whose code comes
// later is listed, by class name, in Pending() only. Moving a class from one
// table to the other is all it takes to enable its templates.
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Json.h"

namespace engine {
class GameObject;
}
class ZUWeapon;

class ZUWeaponClasses {
public:
    enum class FieldType { BOOL, NUMBER, TEXT };
    struct Field {
        std::string_view name;
        FieldType type;
    };
    struct Class {
        std::string_view name;
        std::span<const Field> fields;
        // Adds the class's component to go and sets its template fields.
        ZUWeapon* (*make)(engine::GameObject& go, const engine::json::Json& fields);
    };

    static std::span<const Class> Built();
    static std::span<const std::string_view> Pending();
    static const Class* FindBuilt(std::string_view name);
    static bool IsPending(std::string_view name);

    // What is wrong with a template for a built class: a missing "class",
    // another class than expected, a missing "sprite", a field of the class
    // missing or of the wrong type, or a field the class does not read.
    // Empty when it is sound.
    static std::vector<std::string> CheckTemplate(const engine::json::Json& tmpl, const Class& cls);
};
