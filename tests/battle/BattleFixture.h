/*
 * Lets tests run battle actors without a real battle behind them. The BattleTest constructor
 * registers the display bar template, builds a scene whose one object carries the RecordingHost,
 * and steps once. MakeActor then hangs a TestActor below that object and gives it the host, so
 * what the actor asks of the battle lands in the host's list of calls as text, in order. Tests
 * shape an actor by writing its fields through the setters and read the outcome from the calls,
 * the log or the actor.
 */
#pragma once
// A headless App with the battle's templates, a recording host and actors
// whose statistics a test can set.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DisplayBar.h"
#include "battle/IActorHost.h"
#include "battle/ZUBaseActor.h"
#include "battle/ZUBattleLog.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/testing/TestHarness.h"

// Records what the actor bases ask of the battle.
class RecordingHost : public engine::Component, public IActorHost {
public:
    std::vector<std::string> calls;
    // While this is null, DetectEnemyMinion reports no enemy; a test sets it to choose the target.
    ZUBaseActor* detectAnswer = nullptr;
    ZUBattleLog log;

    ZUBaseActor* DetectEnemyMinion(ZUBaseActor*) override
    {
        calls.push_back("DetectEnemyMinion");
        return detectAnswer;
    }
    void Stop_TimerAll(engine::GameObject* target) override { calls.push_back("Stop_TimerAll:" + target->name()); }
    void CheckRewardKillEnemy(ZUBaseActor* actor) override
    {
        // The actor's state is noted at the moment of the call, so a test can tell whether the
        // reward was asked for before or after the death.
        calls.push_back(std::string("CheckRewardKillEnemy:") + (actor->IsAlive() ? "alive" : "dead"));
    }
    void TrashServant(int index, ZUBaseActor*, float trashDuration) override
    {
        // std::to_string writes a float with six decimals, so index 3 and 0.5 are recorded as
        // "TrashServant:3:0.500000".
        calls.push_back("TrashServant:" + std::to_string(index) + ":" + std::to_string(trashDuration));
    }
    ZUBattleLog* GetBattleLog() override { return &log; }
};

// An actor whose fields a test sets directly.
class TestActor : public ZUBaseActor {
public:
    // The health is cut to a whole number, so 99.9 becomes 99, and the actor starts at full
    // health. Side and health are in place before ResetInfo runs.
    void Spawn(Defs::ZUALLY_TYPE side, double hp, uint32_t id = 0)
    {
        SetAllyIndex(side);
        m_hp = ZUDouble(static_cast<int>(hp));
        m_currentHp = m_hp;
        ResetInfo(id);
    }
    void SetDefences(int physic, int magic)
    {
        m_defPhysic = ZUDouble(physic);
        m_defMagic = ZUDouble(magic);
    }
    void SetTower(bool tower) { m_isTower = tower; }
    void SetReach(float reach) { m_reach_detect = reach; }
    void SetRelax(float relax) { m_durationRelax = relax; }
    void SetRadiusSelf(float r) { m_radiusSelf = r; }
    void SetBoxHeight(float h) { m_boxHeight = h; }
    void SetNotMove(bool v) { m_isNotMove = v; }
    void SetSpeedIndex(int i) { m_currentIndexSpeed = i; }
    void SetHpBarPoint(engine::Vec3 p) { m_posHpBar = p; }
    void SetSizeHpBar(Defs::SIZE_HP_BAR s) { m_sizeHpBar = s; }
    // Only the attack value of the chosen kind is written and the other keeps what it had: (true,
    // 50) followed by (false, 30) leaves the magic value at 50.
    void SetMagicAtk(bool magic, int atk)
    {
        m_isMagicAtk = magic;
        (magic ? m_atkMagic : m_atkPhysic) = ZUDouble(atk);
    }
    double Hp() const { return m_currentHp.GetDouble(); }

protected:
    // Positions are set by the tests, not read back from the object.
    void update() override {}
};

class BattleTest : public ::testing::Test {
protected:
    BattleTest()
    {
        DisplayBar::RegisterTemplate(h.app().resources());
        h.build([this] {
            auto& root = engine::create_object("Battle");
            host = &root.add_component<RecordingHost>();
        });
        h.step();
    }

    // The host is set before InitActorInfo, and Spawn comes last, once the position is known. The
    // host must exist already, since the new object becomes a child of the host's object.
    TestActor& MakeActor(const std::string& name, Defs::ZUALLY_TYPE side, double hp = 1000, Vector2 pos = {})
    {
        auto& go = engine::create_object(name, &host->game_object());
        auto& actor = go.add_component<TestActor>();
        actor.SetHost(host);
        actor.InitActorInfo();
        actor.SetGroundPos(pos);
        actor.Spawn(side, hp);
        return actor;
    }

    engine::testing::TestHarness h;
    RecordingHost* host = nullptr;
};
