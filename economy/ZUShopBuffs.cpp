// The shop's timed buffs: speed x2, power x10, speed x5 and the ad-gold
// cool-down on the shop's timer table, the game speed, the buff broadcast,
// the save and the restore at start.
#include <spdlog/spdlog.h>

#include <algorithm>
#include <climits>
#include <cmath>

#include "data/Formula.h"
#include "data/ZUFormatter.h"
#include "economy/ZUShopController.h"
#include "engine/Time.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"
#include "state/ZUSaveLiveState.h"

// Asks the timer table afresh on each call, so there is no separate flag to keep in step with the
// timers. Until Init has set the table, the answer is false.
bool ZUShopController::IsRunning(int id) const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    return timers && timers->IsUpgrading(id);
}

bool ZUShopController::IsSpeed2State() const { return IsRunning(UPGRADE_INDEX_SPEED_UP); }
bool ZUShopController::IsPower10State() { return IsRunning(UPGRADE_INDEX_POWER_UP); }
bool ZUShopController::IsSpeed5State() { return IsRunning(UPGRADE_INDEX_SPEED_5); }

int ZUShopController::GetUpgradeRemainTime(int id) const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    if (!timers || !timers->IsExist(id))
        return 0;
    // The cast drops the fraction, so 59.9 seconds left reads as 59, and a timer in its last
    // second reads as 0 while it still exists. The clamp keeps a timer past its end from giving a
    // negative number.
    return static_cast<int>(std::max(0.0, timers->GetRemainTime(id)));
}

// Gives the absolute end time, which FillSave stores. The 0.0 for an absent timer lies before any
// current time, so RestoreBuffs would not start a buff from it.
double ZUShopController::GetUpgradeEndTime(int id) const
{
    const ZUUpgradeController* timers = _upgradeC.get();
    return timers && timers->IsExist(id) ? timers->GetEndTime(id) : 0.0;
}

void ZUShopController::SetGameSpeed(float speed)
{
    // Maintenance stops the game clock for the rest of the run.
    if (engine::time_scale() == 0.0f)
        return;
    engine::set_time_scale(speed);
}

void ZUShopController::ProvideBuff(int id, int sec)
{
    ZUUpgradeController* timers = _upgradeC.get();
    if (!timers)
        return;
    // The new time is added to what is left: 1200 seconds bought with 300 left gives one timer of
    // 1500. The old timer is ended first so that the id can be started again. Callers set the game
    // speed after this call, which also overrides any speed that CompleteUpgrade sets while the
    // old timer is being ended.
    if (timers->IsExist(id)) {
        // What is left is added on: a buff never restarts shorter.
        const double left = std::max(0.0, timers->GetEndTime(id) - Formula::GetUnixTimeStampUTC());
        timers->ForceComplete(id);
        timers->StartUpgradeWithRemainTime(id, sec + left, false);
    } else {
        timers->StartUpgradeWithRemainTime(id, sec, false);
    }
}

void ZUShopController::ProvideSpeed2(int sec)
{
    ProvideBuff(UPGRADE_INDEX_SPEED_UP, sec);
    // While speed x5 runs, the purchase just books time for speed x2. CompleteUpgrade switches to
    // 2 when x5 ends first.
    if (!IsSpeed5State())
        SetGameSpeed(2.0f);
    NotifyIngameHyogwa();
}

void ZUShopController::ProvidePowerup10(int sec)
{
    ProvideBuff(UPGRADE_INDEX_POWER_UP, sec);
    NotifyIngameHyogwa();
}

void ZUShopController::ProvideSpeed5(float sec)
{
    // Timers are booked here in whole seconds, so 90.7 becomes 90.
    ProvideBuff(UPGRADE_INDEX_SPEED_5, static_cast<int>(sec));
    SetGameSpeed(5.0f);
    NotifyIngameHyogwa();
}

void ZUShopController::NotifyIngameHyogwa()
{
    ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance();
    if (!vcd)
        return;
    vcd->Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_UP, IsSpeed2State() ? 1 : 0);
    vcd->Detect_Value_Int(ValueChangeKeys::SHOP_POWER_UP, IsPower10State() ? 1 : 0);
    // With both speeds running, the x2 key sent above is overwritten with 0, so listeners end up
    // with one active speed although the x2 timer goes on. This has to stay after the first x2
    // broadcast.
    if (IsSpeed5State()) {
        vcd->Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_UP, 0);
        vcd->Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_5, 1);
    } else {
        vcd->Detect_Value_Int(ValueChangeKeys::SHOP_SPEED_5, 0);
    }
}

void ZUShopController::RestoreBuffs()
{
    // The table is used without a null check, so Init must have set it before calling this.
    ZUUpgradeController& timers = *_upgradeC.get();
    const ZULocalUser& user = ZULocalUser::Instance();
    // One reading of the clock serves all four comparisons. The saved values are end times, so
    // time spent with the game closed counts: an end of 1000 read at 400 leaves 600 seconds, and
    // read at 1200 starts nothing.
    const double now = Formula::GetUnixTimeStampUTC();
    if (const double end = user.GetLoadedShopSpeed2Time(); end > now) {
        SetGameSpeed(2.0f);
        timers.StartUpgrade(UPGRADE_INDEX_SPEED_UP, end, false);
    }
    // After speed x2, so speed x5 wins when both run.
    if (const double end = user.GetLoadedShopSpeed5(); end > now) {
        SetGameSpeed(5.0f);
        timers.StartUpgrade(UPGRADE_INDEX_SPEED_5, end, false);
    }
    if (const double end = user.GetLoadedShopPowerup10Time(); end > now)
        timers.StartUpgrade(UPGRADE_INDEX_POWER_UP, end, false);
    if (const double end = user.GetLoadedShopGetGoldTime(); end > now)
        timers.StartUpgrade(UPGRADE_INDEX_GET_GOLD, end, false);
    NotifyIngameHyogwa();
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance()) {
        const engine::Ref<ZUShopController> self(this);
        vcd->RegistRefresher(
            VALUE_CHANGE_CATEGORY::SHOP,
            [self] {
                // The shop may be gone when the refresher is called, so the reference is checked
                // on each call.
                if (ZUShopController* shop = self.get())
                    shop->NotifyIngameHyogwa();
            },
            engine::Ref<engine::Object>(this));
    }
}

void ZUShopController::FillSave(ZUSaveLiveState& save)
{
    save.speed2EndTime = GetUpgradeEndTime(UPGRADE_INDEX_SPEED_UP);
    save.powerup10EndTime = GetUpgradeEndTime(UPGRADE_INDEX_POWER_UP);
    save.getGoldEndTime = GetUpgradeEndTime(UPGRADE_INDEX_GET_GOLD);
    save.speed5EndTime = GetUpgradeEndTime(UPGRADE_INDEX_SPEED_5);
}

// ---- Timer events ---------------------------------------------------------------------

void ZUShopController::StartUpgrade(int id) { RefreshAdButtonOf(id); }

void ZUShopController::UpdateUpgrade(int id)
{
    NotifyIngameHyogwa();
    RefreshAdButtonOf(id);
}

void ZUShopController::CompleteUpgrade(int id)
{
    // The speed falls back to the other speed buff if that still runs. With 300 seconds of x5 and
    // 1200 of x2 started together, the game runs at 5 for 300 seconds, at 2 for the next 900, then
    // at 1. The power and ad-gold timers leave the speed alone.
    switch (id) {
    case UPGRADE_INDEX_SPEED_UP:
        SetGameSpeed(IsSpeed5State() ? 5.0f : 1.0f);
        break;
    case UPGRADE_INDEX_SPEED_5:
        SetGameSpeed(IsSpeed2State() ? 2.0f : 1.0f);
        break;
    default:
        break;
    }
    NotifyIngameHyogwa();
    RefreshAdButtonOf(id);
}

void ZUShopController::RefreshAdButtonOf(int id)
{
    // Maps a timer to the shop entry whose ad button depends on it. Speed x5 has no case, so its
    // events redraw no button.
    switch (id) {
    case UPGRADE_INDEX_SPEED_UP:
        RefreshAdButton(static_cast<int>(SHOP_INDEX::SPEED2_20M));
        break;
    case UPGRADE_INDEX_POWER_UP:
        RefreshAdButton(static_cast<int>(SHOP_INDEX::POWERUP10_30M));
        break;
    case UPGRADE_INDEX_GET_GOLD:
        RefreshAdButton(static_cast<int>(SHOP_INDEX::GET_GOLD_FROM_ADS));
        break;
    default:
        break;
    }
}

#ifndef NDEBUG
// Writes the time scale directly, not through SetGameSpeed. The 10 holds until something sets the
// scale again, such as the end of a speed buff.
void ZUShopController::TestSpeedup10() { engine::set_time_scale(10.0f); }

void ZUShopController::TestStopItemDegree(int id)
{
    if (ZUUpgradeController* timers = _upgradeC.get(); timers && timers->IsExist(id))
        timers->ForceComplete(id);
}
#endif
