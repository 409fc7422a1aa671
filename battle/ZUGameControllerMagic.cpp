// What the player's and the opponent's magic ask of the battle.
#include "battle/ZUGameController.h"

bool ZUGameController::IsMagicCastAllowed() const { return m_isFighting && !m_isResetingForNewIngame; }

ZUBaseActor* ZUGameController::GetLeader(bool isEnemy) const { return isEnemy ? m_enemyHero.get() : m_hero.get(); }
