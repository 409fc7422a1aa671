/*
 * Runs a barricade from set-up to its fall. Hit points are only lowered by damage or DieSelf;
 * update() notices 0 and calls MakeDie, which finishes this barricade and then tells its set.
 */
#include "battle/ZUBarricade.h"

#include "battle/ZUBarricadeSet.h"
#include "engine/AudioSource.h"
#include "engine/GameObject.h"
#include "engine/anim/Animator.h"

void ZUBarricade::awake()
{
    _init = false;
    m_anim = game_object().get_in_children<engine::Animator>(true);
}

void ZUBarricade::InitBarricadeInfo(IActorHost* gc, ZUBarricadeSet* barricadeSet, Defs::ZUALLY_TYPE allyIndex)
{
    SetHost(gc);
    m_barricadeSet = barricadeSet;
    SetAllyIndex(allyIndex);
    InitActorInfo();
    // InitActorInfo has just cleared the statistics and ResetInfo sizes the bar from m_hp, so the
    // hit points must be filled between the two.
    m_hp = ZUDouble(HP);
    m_currentHp = ZUDouble(HP);
    ZUBaseActor::ResetInfo();
    _init = true;
}

void ZUBarricade::update()
{
    if (!_init || !m_isAlive)
        return;
    ZUBase::update();
    if (m_currentHp.GetDouble() <= 0.0)
        MakeDie();
}

void ZUBarricade::MakeDie()
{
    if (auto* audio = game_object().get<engine::AudioSource>())
        audio->play_one_shot(m_sound_destroy);
    if (engine::Animator* anim = m_anim.get())
        anim->set_trigger("DIE");
    SetUnderPos(m_pos);
    // Dead before the set hears of it, so its call back changes nothing here.
    RealDie(TRASH_DURATION);
    if (ZUBarricadeSet* set = m_barricadeSet.get())
        set->NotifyBarricadeDie(this);
}

void ZUBarricade::DieSelf()
{
    // The barricade that started the fall is already dead and stays untouched if called back.
    if (!m_isAlive)
        return;
    m_currentHp = ZUDouble(0);
    if (DisplayBar* bar = GetDisplayBar())
        bar->SetHP(0.0f);
}

const engine::MethodTable* ZUBarricade::method_table() const
{
    // Built once and chained to the base class's table; the name must match the text the set
    // sends.
    static const engine::MethodTable table(ZUBaseActor::method_table(), {{"DieSelf", &ZUBarricade::DieSelf}});
    return &table;
}
