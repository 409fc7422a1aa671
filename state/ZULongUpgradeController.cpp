/*
 * Holds only the defaulted constructor and destructor; the base template supplies the behaviour.
 */
#include "state/ZULongUpgradeController.h"

ZULongUpgradeController::ZULongUpgradeController() = default;
ZULongUpgradeController::~ZULongUpgradeController() = default;
