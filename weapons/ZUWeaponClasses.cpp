/*
 * Maps the class name in a weapon template to the fields it needs and to a function that builds
 * the component. Each row of BUILT joins a field list with a Make function: FindBuilt returns the
 * row, CheckTemplate compares a template with its list, and make adds the component to a scene
 * object and copies the fields into it. The Make functions report no missing or mistyped field
 * themselves, so CheckTemplate is where such mistakes show. The tables are constant and the
 * lookups keep no state.
 */
#include "weapons/ZUWeaponClasses.h"

#include <algorithm>
#include <array>

#include <spdlog/spdlog.h>

#include "engine/GameObject.h"
#include "weapons/ZUArrow.h"
#include "weapons/ZUArrowM.h"
#include "weapons/ZUArrowMulti.h"
#include "weapons/ZUArrowPoison.h"
#include "weapons/ZUArrowStun.h"
#include "weapons/ZUArrowUnicon7.h"
#include "weapons/ZUBolt.h"
#include "weapons/ZUBoltPoison.h"
#include "weapons/ZUBomb.h"
#include "weapons/ZUBombPumpkin.h"
#include "weapons/ZUBombman.h"
#include "weapons/ZUFireball.h"
#include "weapons/ZUHealBolt.h"
#include "weapons/ZUMeteo.h"
#include "weapons/ZUMeteoStun.h"
#include "engine/Objects.h"
#include "engine/AudioSource.h"
#include "engine/anim/Animator.h"
#include "engine/anim/SpriteRenderer.h"
#include "weapons/ZUDrill.h"
#include "weapons/ZUHealAll.h"
#include "weapons/ZUSpot.h"
#include "weapons/ZUSpotFreeze.h"
#include "weapons/ZUSpotMulti.h"
#include "weapons/ZUSpotMultiStun.h"
#include "weapons/ZUSpotPoison.h"
#include "weapons/ZUSpotShieldMagic.h"
#include "weapons/ZUSpotShieldMagicAll.h"
#include "weapons/ZUSpotShieldPhysic.h"
#include "weapons/ZUSpotSpawn.h"
#include "weapons/ZUSpotStun.h"
#include "weapons/ZUSpotStunAll.h"
#include "weapons/ZUSpotUnstunUnfreeze.h"
#include "weapons/ZUCarpetShield.h"
#include "weapons/ZUMageRain.h"
#include "weapons/ZURock.h"
#include "weapons/ZUWind.h"
#include "weapons/ZUWinds.h"
#include "weapons/ZURay.h"
#include "weapons/ZURayFreeze.h"
#include "weapons/ZURayTesla.h"
#include "weapons/ZURaysTesla.h"
#include "weapons/ZUZoneSkill.h"
#include "weapons/ZUZoneDeath.h"
#include "weapons/ZUZoneFreeze.h"
#include "weapons/ZUZoneFreezeAttack.h"
#include "weapons/ZUZonePoison.h"
#include "weapons/ZUZoneShieldPhysic.h"
#include "weapons/ZUZoneShieldPhysicMagic.h"
#include "weapons/ZUZoneSpeedUp.h"

namespace {

using engine::json::Json;
using Field = ZUWeaponClasses::Field;
using FieldType = ZUWeaponClasses::FieldType;

// The field lists work in both directions: CheckTemplate demands each listed field with its type
// and reports any field that is not listed. A field newly read by a Make function therefore needs
// an entry here too, or templates that use it are reported.
constexpr std::array<Field, 4> ARROW_FIELDS = {{
    {"m_isRolling", FieldType::BOOL},
    {"m_decalGround", FieldType::TEXT},
    {"_isMiss", FieldType::BOOL},
    {"_isMissRadius", FieldType::NUMBER},
}};
// Repeats the four arrow fields because a span covers one contiguous array; MakeArrowStun reads
// those through ReadArrow and m_timeStun itself.
constexpr std::array<Field, 5> ARROW_STUN_FIELDS = {{
    {"m_isRolling", FieldType::BOOL},
    {"m_decalGround", FieldType::TEXT},
    {"_isMiss", FieldType::BOOL},
    {"_isMissRadius", FieldType::NUMBER},
    {"m_timeStun", FieldType::NUMBER},
}};
// Also used by ZUMageRain, which is built by MakeZone like the zone classes.
constexpr std::array<Field, 3> ZONE_FIELDS = {{
    {"_zone", FieldType::TEXT},
    {"_shot", FieldType::TEXT},
    {"_radiusZone", FieldType::NUMBER},
}};
constexpr std::array<Field, 1> DRILL_FIELDS = {{
    {"isMagic", FieldType::BOOL},
}};
// Goes with MakePlain: with an empty list, CheckTemplate reports whatever a template puts under
// "fields" as not read.
constexpr std::span<const Field> NO_FIELDS{};
constexpr std::array<Field, 3> BOLT_FIELDS = {{
    {"m_speed", FieldType::NUMBER},
    {"m_delayBolt", FieldType::NUMBER},
    {"m_fixRotate", FieldType::BOOL},
}};
constexpr std::array<Field, 4> BOMB_FIELDS = {{
    {"m_isRolling", FieldType::BOOL},
    {"m_decalGround", FieldType::TEXT},
    {"m_radius_multiDamage", FieldType::NUMBER},
    {"_hitGO", FieldType::TEXT},
}};
constexpr std::array<Field, 3> BOMB_PUMPKIN_FIELDS = {{
    {"m_isRolling", FieldType::BOOL},
    {"m_radius_multiDamage", FieldType::NUMBER},
    {"_hitGO", FieldType::TEXT},
}};
constexpr std::array<Field, 2> BOMBMAN_FIELDS = {{
    {"m_scale", FieldType::NUMBER},
    {"m_radius_multiDamage", FieldType::NUMBER},
}};
constexpr std::array<Field, 3> FIREBALL_FIELDS = {{
    {"m_isRolling", FieldType::BOOL},
    {"m_decalGround", FieldType::TEXT},
    {"m_radius_multiDamage", FieldType::NUMBER},
}};
// The key is m_hitGO here but _hitGO in the bomb lists; keys are matched exactly, so the two are
// not interchangeable.
constexpr std::array<Field, 4> METEO_FIELDS = {{
    {"m_speed", FieldType::NUMBER},
    {"m_fixRotate", FieldType::BOOL},
    {"m_radius_multiDamage", FieldType::NUMBER},
    {"m_hitGO", FieldType::TEXT},
}};

constexpr std::array<Field, 3> RAY_FIELDS = {{
    {"m_height", FieldType::NUMBER},
    {"m_delayFinished", FieldType::NUMBER},
    {"m_hitGO", FieldType::TEXT},
}};
constexpr std::array<Field, 1> ROCK_FIELDS = {{
    {"m_radius_multiDamage", FieldType::NUMBER},
}};
constexpr std::array<Field, 1> SPOT_SPAWN_FIELDS = {{
    {"minionIndex", FieldType::NUMBER},
}};
constexpr std::array<Field, 2> WIND_FIELDS = {{
    {"m_speed", FieldType::NUMBER},
    {"m_delayBolt", FieldType::NUMBER},
}};
constexpr std::array<Field, 2> WINDS_FIELDS = {{
    {"m_numWinds", FieldType::NUMBER},
    {"m_windGO", FieldType::TEXT},
}};
// Has no m_hitGO, which MakeRay treats as optional so that one function can serve both ray lists.
constexpr std::array<Field, 2> RAY_TESLA_FIELDS = {{
    {"m_height", FieldType::NUMBER},
    {"m_delayFinished", FieldType::NUMBER},
}};

float Number(const Json& f, const char* name) { return static_cast<float>(engine::json::get_double(f, name)); }

void ReadArrow(ZUArrow& arrow, const Json& f)
{
    arrow.SetRolling(engine::json::get_bool(f, "m_isRolling"));
    arrow.SetDecalGround(engine::json::get_text(f, "m_decalGround"));
    arrow.willMiss(engine::json::get_bool(f, "_isMiss"), static_cast<float>(engine::json::get_double(f, "_isMissRadius")));
}

// T must derive from ZUArrow, because ReadArrow takes the new component by that type.
template <class T>
ZUWeapon* MakeArrow(engine::GameObject& go, const Json& f)
{
    T& arrow = go.add_component<T>();
    ReadArrow(arrow, f);
    return &arrow;
}

ZUWeapon* MakeArrowStun(engine::GameObject& go, const Json& f)
{
    auto& arrow = go.add_component<ZUArrowStun>();
    ReadArrow(arrow, f);
    arrow.SetTimeStun(static_cast<float>(engine::json::get_double(f, "m_timeStun")));
    return &arrow;
}

template <class T>
ZUWeapon* MakeBolt(engine::GameObject& go, const Json& f)
{
    // The animator goes on first, so it is already present when the bolt component is added.
    go.add_component<engine::Animator>();
    T& bolt = go.add_component<T>();
    bolt.SetSpeed(Number(f, "m_speed"));
    bolt.SetDelayBolt(Number(f, "m_delayBolt"));
    bolt.SetFixRotate(engine::json::get_bool(f, "m_fixRotate"));
    return &bolt;
}

// T needs these four setters and a conversion to ZUWeapon*, but no common bomb base, since the
// calls are resolved for each T.
template <class T>
ZUWeapon* MakeBomb(engine::GameObject& go, const Json& f)
{
    T& bomb = go.add_component<T>();
    bomb.SetRolling(engine::json::get_bool(f, "m_isRolling"));
    bomb.SetDecalGround(engine::json::get_text(f, "m_decalGround"));
    bomb.SetRadius(Number(f, "m_radius_multiDamage"));
    bomb.SetHitGO(engine::json::get_text(f, "_hitGO"));
    return &bomb;
}

ZUWeapon* MakeBombman(engine::GameObject& go, const Json& f)
{
    auto& bomb = go.add_component<ZUBombman>();
    bomb.SetScale(Number(f, "m_scale"));
    bomb.SetRadius(Number(f, "m_radius_multiDamage"));
    return &bomb;
}

// The picture and sound move to the child that flies; the weapon's own
// object stays at the origin and draws nothing.
ZUWeapon* MakeFireball(engine::GameObject& go, const Json& f)
{
    auto& child = engine::create_object("fireball", &go);
    auto& sprite = child.add_component<engine::SpriteRenderer>();
    auto& audio = child.add_component<engine::AudioSource>();
    child.add_component<engine::Animator>();
    // The sprite is copied before it is cleared on the parent; the other way round the child would
    // get the empty name. An object without a renderer leaves the child's sprite unset.
    if (auto* own = go.get<engine::SpriteRenderer>()) {
        sprite.set_sprite(own->sprite());
        own->set_sprite("");
    }
    // Unlike the sprite, the clip is copied and stays on the parent as well.
    if (auto* own = go.get<engine::AudioSource>())
        audio.set_clip(own->clip());
    auto& fireball = go.add_component<ZUFireball>();
    fireball.SetFireballGO(&child);
    fireball.SetRolling(engine::json::get_bool(f, "m_isRolling"));
    fireball.SetDecalGround(engine::json::get_text(f, "m_decalGround"));
    fireball.SetRadius(Number(f, "m_radius_multiDamage"));
    return &fireball;
}

template <class T>
ZUWeapon* MakeMeteo(engine::GameObject& go, const Json& f)
{
    go.add_component<engine::Animator>();
    T& meteo = go.add_component<T>();
    meteo.SetSpeed(Number(f, "m_speed"));
    meteo.SetFixRotate(engine::json::get_bool(f, "m_fixRotate"));
    meteo.SetRadius(Number(f, "m_radius_multiDamage"));
    meteo.SetHitGO(engine::json::get_text(f, "m_hitGO"));
    return &meteo;
}

template <class T>
ZUWeapon* MakeZone(engine::GameObject& go, const Json& f)
{
    T& zone = go.add_component<T>();
    zone.SetTemplates(engine::json::get_text(f, "_zone"), engine::json::get_text(f, "_shot"),
                      static_cast<float>(engine::json::get_double(f, "_radiusZone")));
    return &zone;
}

ZUWeapon* MakeDrill(engine::GameObject& go, const Json& f)
{
    auto& drill = go.add_component<ZUDrill>();
    drill.SetMagic(engine::json::get_bool(f, "isMagic"));
    return &drill;
}

template <class T>
ZUWeapon* MakeRay(engine::GameObject& go, const Json& f)
{
    T& ray = go.add_component<T>();
    ray.SetHeight(Number(f, "m_height"));
    ray.SetDelayFinished(Number(f, "m_delayFinished"));
    // Without the key the setter is not called and the ray keeps its own default. The call is
    // still compiled for each T, so ZURayTesla must have SetHitGO even though its field list lacks
    // m_hitGO.
    if (f.contains("m_hitGO"))
        ray.SetHitGO(engine::json::get_text(f, "m_hitGO"));
    return &ray;
}

// The wind's animation: it flies ("fire") until it bursts ("bolt").
constexpr float WIND_BOLT_TIME = 0.3f;

ZUWeapon* MakeWind(engine::GameObject& go, const Json& f)
{
    // The states are set up in code and named by ZUWind's trigger constants, so a renamed trigger
    // carries over to its state.
    auto& anim = go.add_component<engine::Animator>();
    anim.add_state({ZUWind::TRIGGER_FIRE, 0.4f, true, {}, ""});
    anim.add_state({ZUWind::TRIGGER_BOLT, WIND_BOLT_TIME, false, {}, ""});
    auto& wind = go.add_component<ZUWind>();
    wind.SetSpeed(Number(f, "m_speed"));
    wind.SetDelayBolt(Number(f, "m_delayBolt"));
    return &wind;
}

ZUWeapon* MakeWinds(engine::GameObject& go, const Json& f)
{
    auto& winds = go.add_component<ZUWinds>();
    // A template without the field keeps the component's own count, though CheckTemplate would
    // list it as missing.
    if (f.contains("m_numWinds"))
        winds.SetNumWinds(static_cast<int>(engine::json::get_double(f, "m_numWinds")));
    winds.SetWindGO(engine::json::get_text(f, "m_windGO"));
    return &winds;
}

ZUWeapon* MakeSpotSpawn(engine::GameObject& go, const Json& f)
{
    auto& spot = go.add_component<ZUSpotSpawn>();
    // The cast drops a fraction, so 3.7 becomes 3; HasType lets it through because any JSON number
    // counts as NUMBER.
    spot.SetMinionIndex(static_cast<int>(engine::json::get_double(f, "minionIndex")));
    return &spot;
}

ZUWeapon* MakeRock(engine::GameObject& go, const Json& f)
{
    auto& rock = go.add_component<ZURock>();
    rock.SetRadius(Number(f, "m_radius_multiDamage"));
    return &rock;
}

// The JSON parameter is there only to match the type of the make pointer; its values are ignored.
template <class T>
ZUWeapon* MakePlain(engine::GameObject& go, const Json&)
{
    return &go.add_component<T>();
}

// The name in a row must equal the template's "class" text exactly. The size is written out, so a
// new row means raising it: too small a number fails to compile, while too large a one compiles
// and leaves rows with an empty name and a null make. The names are distinct and FindBuilt can
// search the whole table, so the order of rows does not affect the result.
const std::array<ZUWeaponClasses::Class, 46> BUILT = {{
    {"ZUArrow", ARROW_FIELDS, &MakeArrow<ZUArrow>},
    {"ZUArrowM", ARROW_FIELDS, &MakeArrow<ZUArrowM>},
    {"ZUArrowPoison", ARROW_FIELDS, &MakeArrow<ZUArrowPoison>},
    {"ZUArrowStun", ARROW_STUN_FIELDS, &MakeArrowStun},
    {"ZUArrowMulti", NO_FIELDS, &MakePlain<ZUArrowMulti>},
    {"ZUArrowUnicon7", NO_FIELDS, &MakePlain<ZUArrowUnicon7>},
    {"ZUBolt", BOLT_FIELDS, &MakeBolt<ZUBolt>},
    {"ZUBoltPoison", BOLT_FIELDS, &MakeBolt<ZUBoltPoison>},
    {"ZUHealBolt", BOLT_FIELDS, &MakeBolt<ZUHealBolt>},
    {"ZUBomb", BOMB_FIELDS, &MakeBomb<ZUBomb>},
    {"ZUBombPumpkin", BOMB_PUMPKIN_FIELDS, &MakeBomb<ZUBombPumpkin>},
    {"ZUBombman", BOMBMAN_FIELDS, &MakeBombman},
    {"ZUFireball", FIREBALL_FIELDS, &MakeFireball},
    {"ZUMeteo", METEO_FIELDS, &MakeMeteo<ZUMeteo>},
    {"ZUMeteoStun", METEO_FIELDS, &MakeMeteo<ZUMeteoStun>},
    {"ZUDrill", DRILL_FIELDS, &MakeDrill},
    {"ZUHealAll", NO_FIELDS, &MakePlain<ZUHealAll>},
    {"ZUSpot", NO_FIELDS, &MakePlain<ZUSpot>},
    {"ZUSpotFreeze", NO_FIELDS, &MakePlain<ZUSpotFreeze>},
    {"ZUSpotMulti", NO_FIELDS, &MakePlain<ZUSpotMulti>},
    {"ZUSpotMultiStun", NO_FIELDS, &MakePlain<ZUSpotMultiStun>},
    {"ZUSpotPoison", NO_FIELDS, &MakePlain<ZUSpotPoison>},
    {"ZUSpotShieldMagic", NO_FIELDS, &MakePlain<ZUSpotShieldMagic>},
    {"ZUSpotShieldMagicAll", NO_FIELDS, &MakePlain<ZUSpotShieldMagicAll>},
    {"ZUSpotShieldPhysic", NO_FIELDS, &MakePlain<ZUSpotShieldPhysic>},
    {"ZUSpotSpawn", SPOT_SPAWN_FIELDS, &MakeSpotSpawn},
    {"ZUSpotStun", NO_FIELDS, &MakePlain<ZUSpotStun>},
    {"ZUSpotStunAll", NO_FIELDS, &MakePlain<ZUSpotStunAll>},
    {"ZUSpotUnstunUnfreeze", NO_FIELDS, &MakePlain<ZUSpotUnstunUnfreeze>},
    {"ZUZoneSkill", ZONE_FIELDS, &MakeZone<ZUZoneSkill>},
    {"ZUZoneDeath", ZONE_FIELDS, &MakeZone<ZUZoneDeath>},
    {"ZUZoneFreeze", ZONE_FIELDS, &MakeZone<ZUZoneFreeze>},
    {"ZUZoneFreezeAttack", ZONE_FIELDS, &MakeZone<ZUZoneFreezeAttack>},
    {"ZUZonePoison", ZONE_FIELDS, &MakeZone<ZUZonePoison>},
    {"ZUZoneShieldPhysic", ZONE_FIELDS, &MakeZone<ZUZoneShieldPhysic>},
    {"ZUZoneShieldPhysicMagic", ZONE_FIELDS, &MakeZone<ZUZoneShieldPhysicMagic>},
    {"ZUZoneSpeedUp", ZONE_FIELDS, &MakeZone<ZUZoneSpeedUp>},
    {"ZURay", RAY_FIELDS, &MakeRay<ZURay>},
    {"ZURayFreeze", RAY_FIELDS, &MakeRay<ZURayFreeze>},
    {"ZURayTesla", RAY_TESLA_FIELDS, &MakeRay<ZURayTesla>},
    {"ZURaysTesla", NO_FIELDS, &MakePlain<ZURaysTesla>},
    {"ZURock", ROCK_FIELDS, &MakeRock},
    {"ZUCarpetShield", NO_FIELDS, &MakePlain<ZUCarpetShield>},
    {"ZUMageRain", ZONE_FIELDS, &MakeZone<ZUMageRain>},
    {"ZUWind", WIND_FIELDS, &MakeWind},
    {"ZUWinds", WINDS_FIELDS, &MakeWinds},
}};

// Weapon classes whose templates exist but whose code is still to come.
constexpr std::array<std::string_view, 0> PENDING = {};

bool HasType(const Json& v, FieldType type)
{
    switch (type) {
    case FieldType::BOOL:
        return v.is_boolean();
    case FieldType::NUMBER:
        // Integers count as well as fractions, so a radius of 0 passes, while the quoted text "0"
        // does not. Likewise 0 and 1 are no substitute for false and true above.
        return v.is_number();
    case FieldType::TEXT:
        return v.is_string();
    }
    // With no default case, compilers can warn when a new FieldType is left unhandled; this return
    // covers a value outside the enum.
    return false;
}

} // namespace

// The spans view arrays that live as long as the program, so a caller may keep them, as well as a
// row pointer from FindBuilt.
std::span<const ZUWeaponClasses::Class> ZUWeaponClasses::Built() { return BUILT; }
std::span<const std::string_view> ZUWeaponClasses::Pending() { return PENDING; }

const ZUWeaponClasses::Class* ZUWeaponClasses::FindBuilt(std::string_view name)
{
    // The loop variable is a reference, so the address returned is that of the table row and not
    // of a local copy.
    for (const Class& c : BUILT)
        if (c.name == name)
            return &c;
    return nullptr;
}

// While PENDING has no entries, begin equals end and the answer is false for every name.
bool ZUWeaponClasses::IsPending(std::string_view name)
{
    return std::find(PENDING.begin(), PENDING.end(), name) != PENDING.end();
}

// Gathers problems instead of stopping at the first; only a template or "fields" that is not an
// object ends the check early, since no keys could be looked up in it. For example, a ZURock
// template with a sprite and the fields {"radius": 2} gives two messages: m_radius_multiDamage is
// missing, and radius is not read.
std::vector<std::string> ZUWeaponClasses::CheckTemplate(const Json& tmpl, const Class& cls)
{
    std::vector<std::string> problems;
    if (!tmpl.is_object()) {
        problems.push_back("not a JSON object");
        return problems;
    }
    // The key is tested with contains first because tmpl is const, and operator[] on a const JSON
    // object cannot add an absent key.
    if (!tmpl.contains("class") || !tmpl["class"].is_string())
        problems.push_back("no \"class\"");
    else if (tmpl["class"].get<std::string>() != cls.name)
        problems.push_back("class " + tmpl["class"].get<std::string>() + ", expected " + std::string(cls.name));
    if (!tmpl.contains("sprite") || !tmpl["sprite"].is_string())
        problems.push_back("no \"sprite\"");
    // A missing "fields" counts as an empty object: a class without fields passes, and another
    // class gets one message for each field it lacks.
    Json fields = tmpl.contains("fields") ? tmpl["fields"] : Json::object();
    if (!fields.is_object()) {
        problems.push_back("\"fields\" is not an object");
        return problems;
    }
    for (const Field& f : cls.fields) {
        std::string name(f.name);
        // A listed field gives at most one message, as its type is looked at only when the key
        // exists.
        if (!fields.contains(name))
            problems.push_back("field " + name + " is missing");
        else if (!HasType(fields[name], f.type))
            problems.push_back("field " + name + " has the wrong type");
    }
    // The reverse check catches misspellings: "m_sped" in a bolt template is reported here as not
    // read, after m_speed was reported above as missing.
    for (auto it = fields.begin(); it != fields.end(); ++it) {
        bool known = std::any_of(cls.fields.begin(), cls.fields.end(),
                                 [&](const Field& f) { return f.name == it.key(); });
        if (!known)
            problems.push_back("field " + it.key() + " is not read by " + std::string(cls.name));
    }
    return problems;
}
