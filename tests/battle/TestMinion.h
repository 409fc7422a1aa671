/*
 * Public fields carry a test's settings in and record what the controller did to the minion.
 * InitMinionInfo gives the object its index, and ResetServantInfo starts each life by copying the
 * spawn settings into the actor's health and reach. From then on update runs the life frame by
 * frame until health is gone, then reserves a rebirth with the controller and dies. Both the
 * rebirth and the fighting need a host that is a ZUGameController; under another host the minion
 * only stands and dies.
 */
#pragma once
// A small stand-in minion for the battle controller's tests: an actor with
// the minion interface whose fields a test sets. It can also fight in the
// plainest way (walk toward the enemy leader and strike it at a fixed pace),
// so a battle of portals has something that deals damage. Registered as
// "minions/minion_{index}".
#include <cmath>
#include <string>

#include "battle/IMinion.h"
#include "battle/ZUBaseActor.h"
#include "battle/ZUGameController.h"
#include "data/Formula.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/Time.h"

class TestMinion : public ZUBaseActor, public IMinion {
public:
    // Its template, for the given minion indexes.
    static void RegisterTemplate(engine::ResourceRegistry& registry, int index)
    {
        // The index goes only into the path. The built object does not know it until
        // InitMinionInfo is called.
        registry.add("minions/minion_" + std::to_string(index), [](engine::GameObject* parent) {
            auto& root = engine::create_object("TestMinion", parent);
            root.add_component<TestMinion>();
            return &root;
        });
    }

    ZUBaseActor& Actor() override { return *this; }
    void InitMinionInfo(int minionIndex) override
    {
        m_index = minionIndex;
        InitActorInfo();
        ++initCount;
    }
    void SetInitOffsetPath(Vector2 offset) override { offsetPath = offset; }
    void SetNoEffectRelic(bool on) override { noEffectRelic = on; }
    void SetHead(bool isLeft) override { headLeft = isLeft; }
    void ResetServantInfo(Defs::ZUALLY_TYPE ally, const ZUMinionData& mbi, Vector2 posSpawn, bool isBoss) override
    {
        SetAllyIndex(ally);
        dungeonBoss = isBoss;
        rank = mbi._rank;
        level = mbi._level;
        // Each life starts at full health from hpOnSpawn, so changing that field affects the next
        // spawn, while SetHp and SetMaxHp change the current life.
        m_hp = ZUDouble(hpOnSpawn);
        m_currentHp = m_hp;
        m_reach_detect = reach;
        SetGroundPos(posSpawn);
        ResetInfo(mbi._id);
        // A reused minion must not carry strike time over from its last life.
        sinceStrike = 0.0f;
    }
    void TransiteSpawn() override { ++spawnCount; }
    void SetIngmaeMenuElement(bool isOn, int numberPvp) override { pvpSlot = isOn ? numberPvp : -1; }
    int GetRank() const override { return rank; }
    bool IsProvoke() const override { return provoke; }
    bool IsDungeonBoss() const override { return dungeonBoss; }
    bool IsGuard() const override { return false; }
    // Health lost so far. SetHp may put current health above the maximum, for example 150 of 100,
    // and that gives 0 rather than -50.
    double GetSubHP() const override
    {
        const double sub = m_hp.GetDouble() - m_currentHp.GetDouble();
        return sub > 0.0 ? sub : 0.0;
    }
    int GetLastPointIndex() const override { return lastPoint; }

    // Setting 0 does not kill at once; the next update notices it.
    void SetHp(int hp) { m_currentHp = ZUDouble(hp); }
    void SetMaxHp(int hp) { m_hp = ZUDouble(hp); }
    void SetReach(float r) { m_reach_detect = r; }
    void SetTower(bool tower) { m_isTower = tower; }
    void Place(Vector2 p) { SetGroundPos(p); }
    bool IsOverlap_attackCircle_enemyCircle(ZUBaseActor* target) override
    {
        // Both sides are squared, so a circle of 50 is compared with 2500. The test is strict, so
        // the default of 0 overlaps nothing, not even a target on the same spot.
        return target && Formula::LengthDoubleVector2(m_pos, target->GetPos()) < attackCircle * attackCircle;
    }

    // Set by tests before the spawn.
    int hpOnSpawn = 100;
    // Copied at spawn. SetReach changes only the current life, and the next spawn restores this
    // value.
    float reach = 100.0f;
    // Fighting: 0 keeps it still and harmless.
    float speed = 0.0f;
    float strikeEvery = 0.5f;
    int strikeDamage = 0;

    int rank = 0;
    int level = 0;
    bool provoke = false;
    bool dungeonBoss = false;
    int lastPoint = 0;
    float attackCircle = 0.0f;
    Vector2 offsetPath;
    bool noEffectRelic = false;
    bool headLeft = false;
    int pvpSlot = -1;
    int initCount = 0;
    int spawnCount = 0;

protected:
    void update() override
    {
        if (!m_isAlive)
            return;
        ZUBase::update();
        if (m_currentHp.GetDouble() <= 0.0) {
            // The rebirth is reserved before RealDie starts the death, and the return below keeps
            // a dying minion from fighting in the same frame.
            if (auto* gc = dynamic_cast<ZUGameController*>(GetHost()))
                gc->ReserveReborn(this);
            RealDie(ZUGameController::TRASH_SERVANT_DELAY);
            return;
        }
        Fight();
    }

private:
    void Fight()
    {
        auto* gc = dynamic_cast<ZUGameController*>(GetHost());
        // A speed of 0 stops striking as well as walking, even with the leader in reach.
        if (!gc || speed <= 0.0f || !gc->IsFighting())
            return;
        ZUBaseActor* leader = IsAlliance() ? gc->GetEnemyHero() : gc->GetHero();
        if (!leader || !leader->IsAlive())
            return;
        const float dt = engine::app().time().delta_time();
        if (IsOn_reachDetect(leader)) {
            sinceStrike += dt;
            if (sinceStrike >= strikeEvery) {
                // Starts again from zero and drops the surplus, so there is at most one strike a
                // frame. With strikeEvery 0.5 and frames of 0.2 s, strikes come every 0.6 s.
                sinceStrike = 0.0f;
                int f = 0;
                int j = 0;
                // Splits the damage into the two-part number that Attack_Direct takes.
                ZUDouble(strikeDamage).GetIntNum_jiSu(f, j);
                gc->Attack_Direct(this, leader, f, j, false);
            }
            return;
        }
        const Vector2 to = leader->GetPos() - m_pos;
        const float len2 = to.x * to.x + to.y * to.y;
        // Standing exactly on the leader leaves no direction, and the division below would be by
        // zero.
        if (len2 <= 0.0f)
            return;
        // Scales the whole way down to one frame's step. For a way of (300, 400), speed 100 and
        // 0.1 s it is 10 / 500 = 0.02, a move of (6, 8).
        const float inv = speed * dt / std::sqrt(len2);
        SetGroundPos(m_pos + to * inv);
    }

    float sinceStrike = 0.0f;
};
