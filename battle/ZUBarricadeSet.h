#pragma once
// ZUBarricadeSet: barricades that fall together. When one is destroyed the
// set tells every other one to drop to 0 hit points ("DieSelf"), so each
// dies at its own next frame step.
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

class ZUBarricade;

class ZUBarricadeSet : public engine::Component {
public:
    // A barricade joins once; adding it again changes nothing.
    void AddBarricade(ZUBarricade* bb);
    void NotifyBarricadeDie(ZUBarricade* bb);
    size_t GetCount() const { return m_barrcadeSet.size(); }

private:
    // No duplicates; kept in joining order so the calls go out in a fixed order.
    std::vector<engine::Ref<ZUBarricade>> m_barrcadeSet;
};
