#pragma once
// ZUPortalBoss: the enemy leader of stages divisible by 50, a portal that
// fights. Like a tower it takes as candidate the last detectable enemy in
// reach, plays "attack" and fires a pooled weapon at the "atk" event. It may
// be immune to physical or to magic damage: a hit of that kind still shows,
// refreshes the bar and may retarget, but takes no hit points. A boss immune
// to physical damage attacks with magic at a quarter of its attack value;
// one that is not attacks physically at full value.
#include <string>

#include "battle/ZUPortal.h"
#include "battle/ZUShootingActor.h"

class ZUGameController;

extern template class ZUShootingActor<ZUPortal>;

class ZUPortalBoss : public ZUShootingActor<ZUPortal> {
public:
    static constexpr float WEAPON_DURATION = 4.0f;

    // What a template sets.
    struct Template {
        float reach = 450.0f;
        float relax = 2.0f;
        int rangeIndex = 0;
        bool isImmunMagicAtk = false;
        bool isImmunPhysicAtk = false;
        Defs::SIZE_HP_BAR sizeHpBar = Defs::SIZE_HP_BAR::MAX;
        std::string soundDie = "sound/portal_die";
    };
    void SetBossTemplate(const Template& t);
    // The two boss templates "ingame/PortalEnemyBoss50" and "...Boss100".
    static void RegisterTemplates(engine::ResourceRegistry& registry);

    void InitInfo() override;
    void ResetInfo(Defs::ZUALLY_TYPE ally, int lev, Vector2 posSpawn) override;
    void SetHead(bool isLeft) override;
    void MakeDie() override;
    void ApplyDamage(ZUBaseActor* attacker, int atkF, int atkJ, bool isMagic) override;
    using ZUBaseActor::ApplyDamage;

    bool IsImmunMagicAtk() const { return m_isImmunMagicAtk; }
    bool IsImmunPhysicAtk() const { return m_isImmunPhysicAtk; }
    int GetRangeIndex() const { return m_rangeIndex; }
    // The attack a shot carries (a quarter for a physical-immune boss).
    void GetShotAtkFJ(int& f, int& j) const;

protected:
    SpecMinion LevelSpec(int lev) const override { return Formula::GetPortalBossSpec(lev); }
    void Run_Range() override;

private:
    ZUGameController* GC() const override;
    void ToState(STATE s);

    bool m_isImmunMagicAtk = false;
    bool m_isImmunPhysicAtk = false;
};
