/*
 * Computes paths, child lookups and world transforms by walking the parent chain, and hands
 * changes of activity, parent, sibling order and components to the World. World values are not
 * cached: each read combines the local values from this object up to its root, so it costs more
 * the deeper the object sits and is right immediately after a local change. World setters convert
 * back and store only local values.
 */
#include "engine/GameObject.h"

#include <cmath>
#include <numbers>

#include "engine/App.h"
#include "engine/World.h"

namespace engine {
namespace {

// Maps a point from the object's space to its parent's: scale, then rotate, then translate. With
// position (10, 0), rotation 90 and scale 2, the point (1, 0) becomes (2, 0), then (0, 2), then
// (10, 2). Depth is scaled and shifted but not rotated.
Vec3 apply_local(const GameObject& g, Vec3 v)
{
    Vec3 s = g.local_scale();
    float x = v.x * s.x;
    float y = v.y * s.y;
    float rad = g.local_rotation() * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad);
    float sn = std::sin(rad);
    Vec3 p = g.local_position();
    return {p.x + c * x - sn * y, p.y + sn * x + c * y, p.z + v.z * s.z};
}

// An axis scaled to zero has no inverse; it yields 0 rather than infinity or NaN, which would
// spread into stored positions.
float safe_div(float a, float b) { return b == 0.0f ? 0.0f : a / b; }

// Undoes apply_local in the opposite order: translation, rotation by the negated angle, then
// scale. The order matters because scale was applied along the unrotated axes.
Vec3 unapply_local(const GameObject& g, Vec3 v)
{
    Vec3 p = g.local_position();
    float x = v.x - p.x;
    float y = v.y - p.y;
    float rad = -g.local_rotation() * std::numbers::pi_v<float> / 180.0f;
    float c = std::cos(rad);
    float sn = std::sin(rad);
    Vec3 s = g.local_scale();
    return {safe_div(c * x - sn * y, s.x), safe_div(sn * x + c * y, s.y), safe_div(v.z - p.z, s.z)};
}

} // namespace

GameObject::~GameObject() = default;

std::string GameObject::path() const
{
    std::string out = m_name;
    for (const GameObject* p = m_parent; p; p = p->m_parent)
        out = p->m_name + "/" + out;
    return out;
}

void GameObject::set_active(bool active) { app().world().set_active(*this, active); }

void GameObject::set_parent(GameObject* parent, bool keep_world) { app().world().set_parent(*this, parent, keep_world); }

// Objects without a parent are ordered in the World's root list. An object not found in its list
// also reports 0.
size_t GameObject::sibling_index() const
{
    const auto& list = m_parent ? m_parent->m_children : app().world().roots();
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i] == this)
            return i;
    return 0;
}

void GameObject::set_sibling_index(size_t index) { app().world().move_in_siblings(*this, index); }

void GameObject::set_as_last_sibling() { app().world().move_in_siblings(*this, static_cast<size_t>(-1)); }

void GameObject::set_as_first_sibling() { app().world().move_in_siblings(*this, 0); }

// Goes down one name per segment without backtracking: the first live child with a matching name
// is taken, even if only a later namesake has the rest of the path. An empty path gives null, not
// this object.
GameObject* GameObject::find_child(std::string_view path) const
{
    const GameObject* at = this;
    while (!path.empty()) {
        auto slash = path.find('/');
        std::string_view seg = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (const GameObject* ch : at->m_children)
            if (!ch->destroyed() && ch->m_name == seg) {
                next = ch;
                break;
            }
        if (!next)
            return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<GameObject*>(at);
}

Vec3 GameObject::transform_point(Vec3 v) const
{
    for (const GameObject* g = this; g; g = g->m_parent)
        v = apply_local(*g, v);
    return v;
}

// The chain is collected from this object upwards but applied from the root down, since the root's
// transform was the last one applied on the way out.
Vec3 GameObject::inverse_transform_point(Vec3 v) const
{
    std::vector<const GameObject*> chain;
    for (const GameObject* g = this; g; g = g->m_parent)
        chain.push_back(g);
    for (auto it = chain.rbegin(); it != chain.rend(); ++it)
        v = unapply_local(**it, v);
    return v;
}

// The local position is already in the parent's space, so the conversion starts at the parent;
// starting here would apply this object's own transform to it.
Vec3 GameObject::world_position() const { return m_parent ? m_parent->transform_point(m_localPosition) : m_localPosition; }

void GameObject::set_world_position(Vec3 p) { m_localPosition = m_parent ? m_parent->inverse_transform_point(p) : p; }

float GameObject::world_rotation() const
{
    float r = 0.0f;
    for (const GameObject* g = this; g; g = g->m_parent)
        r += g->m_localRotation;
    return r;
}

// Stores what the ancestors do not supply: with parents adding up to 90 degrees, a world rotation
// of 100 stores 10. The result is not wrapped to a range.
void GameObject::set_world_rotation(float degrees)
{
    m_localRotation = degrees - (m_parent ? m_parent->world_rotation() : 0.0f);
}

Vec3 GameObject::world_scale() const
{
    Vec3 s{1.0f, 1.0f, 1.0f};
    for (const GameObject* g = this; g; g = g->m_parent) {
        s.x *= g->m_localScale.x;
        s.y *= g->m_localScale.y;
        s.z *= g->m_localScale.z;
    }
    return s;
}

// Divides out the ancestors' scale per axis: a world scale of 3 under a parent scale of 2 stores
// 1.5. Under a zero parent scale it stores 0.
void GameObject::set_world_scale(Vec3 s)
{
    Vec3 p = m_parent ? m_parent->world_scale() : Vec3{1.0f, 1.0f, 1.0f};
    m_localScale = {safe_div(s.x, p.x), safe_div(s.y, p.y), safe_div(s.z, p.z)};
}

bool GameObject::send(std::string_view name, const Value& arg) { return app().world().send(*this, name, arg); }

void GameObject::attach(std::unique_ptr<Component> component) { app().world().attach(*this, std::move(component)); }

} // namespace engine
