#pragma once
// ZUAllyController: whether two battle objects are on one side. The battle
// controller keeps one (m_allyC); IsEnemy(a, b) is GetAllyState(a, b) == -1,
// so two NEUTRAL objects are friends, NEUTRAL is the enemy of both other
// sides, and a missing object is nobody's enemy.
class ZUBase;

class ZUAllyController {
public:
    void initInfo(int /*numTroop*/) {}
    // 0 when either is missing, 1 on the same side, -1 otherwise.
    static int GetAllyState(const ZUBase* me, const ZUBase* you);
    static bool IsEnemy(const ZUBase* me, const ZUBase* you) { return GetAllyState(me, you) == -1; }
};
