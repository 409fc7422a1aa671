#include "state/ZUUpgradeController.h"

ZUUpgradeController::ZUUpgradeController() = default;
ZUUpgradeController::~ZUUpgradeController() = default;
