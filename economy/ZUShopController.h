#pragma once
// ZUShopController: the shop. It keeps the catalogue (data/ShopCatalogue) in
// five category lists, starts a purchase by the entry's cost type, hands every
// paid purchase to product delivery, and owns the timed buffs it sells.
//
// Purchases (StartShop): an entry bought up to its maximum is refused in any
// case. ADS plays a rewarded video (finished or failed: delivered, failed and
// not ready also show the no-ad notice; skipped: nothing). DIA and DIA_DESC
// confirm in POPUP_ITEM_PURCHASE and go through the server, which prices them
// itself; the reply delivers. CASH asks the app-store stand-in; an approved
// order goes to the server ("purchase_by_cash", which credits the entry's dia)
// and its reply delivers. HONOR confirms in POPUP_RANDOM_BOX_PURCHASE; the
// honor is spent only when the box gave a relic.
//
// Delivery (ProvideProducts) grants each product, counts the purchase,
// saves and redraws the table. Dia products are confirmed by "add_dia"; a
// grant the client could not send waits and is sent again, never dropped.
//
// Timed buffs run on the timer table on this object (ids 121 speed x2, 122
// power x10, 123 the ad-gold cool-down, 124 speed x5): a running buff
// extends, never restarts shorter. The engine's time scale is 5 while speed
// x5 runs, else 2 while speed x2 runs, else 1 (a clock stopped for
// maintenance stays stopped). Buff states are broadcast under 12001..12003.
// The end times are saved and restored at Init.
//
// Lives on a child object of "ZUGameController" (RegisterEconomy); the battle
// controller runs Init once. Reaches relics, deck, quests and dungeons through
// their links (a missing one is skipped with a warning). It is the data source
// of the shop tab's table (two entries a row). Main thread only.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/ShopCatalogue.h"
#include "data/ZUDouble.h"
#include "economy/ZUShopData.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "engine/ui/Toggle.h"
#include "platform/AppStore.h"
#include "platform/RewardedVideoAds.h"
#include "shell/main/IShopLink.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUUpgradeController.h"

class CellShopPart;

class ZUShopController : public engine::Component,
                         public IShopLink,
                         public ZUSaveProvider,
                         public engine::TableViewDataSource {
public:
    static constexpr float POLL_INTERVAL = 0.1f;
    static constexpr float ROW_HEIGHT_DIVISOR = 3.6f;
    static constexpr int NUM_PARTS = 2;
    static constexpr int UPGRADE_INDEX_SPEED_UP = 121;
    static constexpr int UPGRADE_INDEX_POWER_UP = 122;
    static constexpr int UPGRADE_INDEX_GET_GOLD = 123;
    static constexpr int UPGRADE_INDEX_SPEED_5 = 124;
    // Gold per second of the quests times these: the ad entry, the others.
    static constexpr int GOLD_SECONDS_ADS = 300;
    static constexpr int GOLD_SECONDS = 6000;
    // A grant the client could not send is tried again this often.
    static constexpr double RETRY_SECONDS = 2.0;
    static constexpr const char* REWARDED_PLACEMENT = "rewardedVideo";

    // The scene's shop controller, or null.
    static ZUShopController* Find();

    // ---- The battle's link ------------------------------------------------------
    // Once: the timer table, the lists, the restored buffs, the broadcast.
    void Init() override;
    bool IsPower10State() override;
    bool IsSpeed5State() override;
    void ProvideSpeed5(float sec) override;
    bool IsSpeed2State() const;
    bool IsInited() const { return _isInited; }

    // ---- The catalogue ------------------------------------------------------------
    void ReloadItemShop();
    void ReloadBuffShop();
    void ReloadResourceShop();
    void ReloadPackageShop();
    void ReloadRandomBoxShop();
    // The lists with one-time offers, after their counters were reset.
    void Reset1TimeBuyProducts();
    // The entry in the item, buff, resource, package, random-box lists, in
    // that order; null when none holds it (an unlisted one-time offer).
    const ZUShopData* GetShopData(int shopIndex) const;
    const std::vector<ZUShopData>& GetList(SHOP_CATEGORY category) const;
    SHOP_CATEGORY GetCategory() const { return _category; }
    // The next dia price of a DIA or DIA_DESC entry; -1 otherwise or at its
    // maximum.
    static int GetDiaPrice(const ZUShopData& data);

    // ---- Purchases ------------------------------------------------------------------
    void StartShop(int shopIndex);
    // Grants every product of the entry, counts it, saves, redraws. False
    // (nothing granted, counted or saved) for an index no list holds, or for
    // a box that could give no relic.
    bool ProvideProducts(int shopIndex);
    // The server took the dia of a DIA or DIA_DESC entry.
    void ResponsePurchaseByDia(int shopIndex);
    void ResponsePurchaseByDiaDesc(int shopIndex);
    // The server credited an approved store order.
    void ResponsePurchaseByCash(int shopIndex);
    // The honor confirmation's action.
    void BuyByHonor(int shopIndex);
    // Grants and store orders waiting to be sent again.
    size_t PendingRequests() const { return _pending.size(); }

    // ---- Rewarded videos --------------------------------------------------------------
    void ShowRewardedAd_Speed2();
    void ShowRewardedAd_PowerUp();
    void ShowRewardedAd_GetGold();
    void HandleShowResult_SPEED2(platform::AdResult result);
    void HandleShowResult_POWERUP10(platform::AdResult result);
    void HandleShowResult_GET_GOLD(platform::AdResult result);
    void HandleTNKShowResult_Speed2(bool skipped);
    void HandleTNKShowResult_PowerUp(bool skipped);
    void HandleTNKShowResult_GetGold(bool skipped);

    // ---- Timed buffs -----------------------------------------------------------------
    void ProvideSpeed2(int sec);
    void ProvidePowerup10(int sec);
    // 12001 speed x2 (0 while speed x5 runs), 12002 power x10, 12003 speed x5.
    void NotifyIngameHyogwa();
    // Whole remaining seconds; 0 when the timer is absent.
    int GetUpgradeRemainTime(int id) const;
    // Its end time; 0 when absent.
    double GetUpgradeEndTime(int id) const;
    ZUUpgradeController* GetUpgradeController() const { return _upgradeC.get(); }
#ifndef NDEBUG
    // Developer hooks, left out of release builds.
    void TestSpeedup10();
    void TestStopItemDegree(int id);
#endif

    void FillSave(ZUSaveLiveState& save) override;
    // The TNK network's callbacks reach HandleTNKShowResult_* by name.
    const engine::MethodTable* method_table() const override;

    // ---- The shop tab's table ----------------------------------------------------------
    // The table and the five category toggles (item, buff, resource,
    // package, random box); the toggles select their category on turning on.
    void SetScreens(engine::TableView* table, const std::string& cellResource,
                    const std::array<engine::Toggle*, 5>& toggles);
    void ToggleTabItem(bool isOn);
    void ToggleTabBuff(bool isOn);
    void ToggleTabResource(bool isOn);
    void ToggleTabPackage(bool isOn);
    void ToggleTabRandomBox(bool isOn);
    void ReloadTable();
    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    // The gold an ad (10) or dia (11) gold entry gives now.
    static ZUDouble GoldOfEntry(int shopIndex);

protected:
    void update() override;

private:
    struct PendingRequest {
        // A dia grant (orderId empty) or a store order of shopIndex.
        int addDia = 0;
        int shopIndex = -1;
        std::string orderId;
    };

    void ReloadList(SHOP_CATEGORY category);
    std::vector<ZUShopData>& ListOf(SHOP_CATEGORY category);
    void SelectCategory(SHOP_CATEGORY category, bool isOn);
    void StartDiaPurchase(const ZUShopData& data, bool isRising);
    void StartCashPurchase(const ZUShopData& data);
    void StartHonorPurchase(const ZUShopData& data);
    // The honor is held and a relic slot is free; otherwise the notice.
    static bool MaySellBox(int honorCost);
    bool ProvideProduct(const ZUShopData& data, const ZUShopProduct& product);
    void ProvideGold(int shopIndex, int value);
    bool ProvideRandomBox(int shopIndex, SHOP_PRODUCT_TYPE box);
    void GrantDia(int amount);
    void SendStoreOrder(int shopIndex, const std::string& orderId);
    void RetryPending();
    void ShowRewardedAd(int shopIndex);
    void HandleShowResult(int shopIndex, platform::AdResult result);
    void HandleTNKShowResult(int shopIndex, bool skipped, bool sendsAdEvent);

    void ProvideBuff(int id, int sec);
    void RestoreBuffs();
    void SetGameSpeed(float speed);
    bool IsRunning(int id) const;
    void StartUpgrade(int id);
    void UpdateUpgrade(int id);
    void CompleteUpgrade(int id);
    // Redraws the ad button of the visible part showing this entry, or of
    // the entry a timer belongs to.
    void RefreshAdButton(int shopIndex);
    void RefreshAdButtonOf(int timerId);
    CellShopPart* VisiblePart(int shopIndex) const;

    bool _isInited = false;
    engine::Ref<ZUUpgradeController> _upgradeC;
    std::vector<ZUShopData> _itemShopList;
    std::vector<ZUShopData> _buffShopList;
    std::vector<ZUShopData> _resourceShopList;
    std::vector<ZUShopData> _packageShopList;
    std::vector<ZUShopData> _randomBoxShopList;
    SHOP_CATEGORY _category = SHOP_CATEGORY::ITEM;
    engine::Ref<engine::TableView> m_mainTableV;
    std::string _cellResource;
    std::array<engine::Ref<engine::Toggle>, 5> _toggles;
    std::vector<PendingRequest> _pending;
    double _retryIn = 0.0;
};
