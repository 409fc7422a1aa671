/*
 * Applies options to a running tween by looking its record up by id on each call. The handle keeps
 * no pointer, so the lookup finds nothing once the tween is dead and the call changes nothing.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/App.h"
#include "engine/tween/Tweener.h"

namespace engine {

TweenHandle& TweenHandle::ease(Ease e)
{
    if (auto* r = Tweener::instance().find(m_id))
        r->ease = e;
    return *this;
}

TweenHandle& TweenHandle::unscaled(bool on)
{
    if (auto* r = Tweener::instance().find(m_id))
        r->unscaled = on;
    return *this;
}

TweenHandle& TweenHandle::on_complete(std::function<void()> fn)
{
    if (auto* r = Tweener::instance().find(m_id))
        r->complete = std::move(fn);
    return *this;
}

TweenHandle& TweenHandle::on_complete_send(GameObject* target, std::string method, Value arg)
{
    if (auto* r = Tweener::instance().find(m_id)) {
        r->complete_target = target;
        r->complete_method = std::move(method);
        r->complete_arg = std::move(arg);
    }
    return *this;
}

bool TweenHandle::alive() const
{
    auto* a = App::current();
    // Ids start at 1, so 0 marks a handle that never had a tween.
    if (!a || m_id == 0)
        return false;
    auto* r = a->service<Tweener>().find(m_id);
    return r && r->target;
}

void TweenHandle::kill()
{
    // Only flags the record; Tweener::advance erases it later.
    if (auto* r = Tweener::instance().find(m_id))
        r->dead = true;
}

} // namespace engine
