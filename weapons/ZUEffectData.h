#pragma once
// ZUEffectData: a status effect to give (kind, value m_f x 1000^m_j, seconds).
#include "data/Defs.h"
#include "data/ZUDouble.h"

struct ZUEffectData {
    Defs::TYPE_EFFECT m_typeEffect = Defs::TYPE_EFFECT::NONE;
    int m_f = 0;
    int m_j = 0;
    float m_duration = 0.0f;

    ZUEffectData() = default;
    ZUEffectData(Defs::TYPE_EFFECT typeEffect, int ff, int jj, float duration)
        : m_typeEffect(typeEffect), m_f(ff), m_j(jj), m_duration(duration)
    {}
    // F and J from num.GetIntNum_jiSu().
    ZUEffectData(Defs::TYPE_EFFECT typeEffect, const ZUDouble& num, float duration)
        : m_typeEffect(typeEffect), m_duration(duration)
    {
        num.GetIntNum_jiSu(m_f, m_j);
    }

    // HEAL, the shields, SPEED_UP and the four counter kinds go to friends;
    // every other kind to enemies.
    static bool IsGoodType(Defs::TYPE_EFFECT type);
};
