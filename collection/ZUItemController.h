#pragma once
// The owned-item collection base: every owned item by its local id, the
// deck ("main") and inventory id lists of the tab with their orders, the
// random shop with its refresh ticket (ZUItemController_Shop.cpp), the
// revolution selection (ZUItemController_Revolution.cpp), the inventory sort
// mode and the tab's top menu. The minion roster
// (ZUDeckController) derives from it; relics keep a controller of their own.
//
// The controller owns the records; the lists hold ids only and are rebuilt
// on request (ReloadMainList / ReloadInvenList), not on every change.
// Main thread only.
#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

#include "collection/TYPE_SORT.h"
#include "collection/ZURevolutionData.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "state/LocalUserEnums.h"
#include "state/ZUMinionData.h"
#include "state/ZURelicSystem.h"
#include "state/ZUShopItem.h"
#include "state/ZUUpgradeController.h"

class ZUItemController : public engine::Component {
public:
    // ---- Set-up and the hooks of a collection --------------------------------
    // Empty map and lists, sort mode RANK.
    virtual void Init();
    virtual void ReloadMainTableV() {}
    virtual void ReloadShopTableV() {}
    virtual void ReloadInvenTableV() {}
    // Runs before an item leaves the deck.
    virtual void PrepareMoveToInven(ZUMinionData& /*item*/) {}
    virtual void SellItem(uint32_t itemId);
    // Makes a new item of a data index.
    virtual void AddNewItem(int32_t /*itemIndex*/) {}
    virtual void ShowDetailItem(uint32_t /*itemID*/, int32_t /*index*/) {}
    // Runs after an item changed place.
    virtual void OnUseItem(uint32_t /*itemId*/) {}

    // ---- Ids and records ----------------------------------------------------------
    // True when no owned item has the id (battle-only units draw until it is).
    bool CheckNewID(uint32_t newID) const { return !_items.contains(newID); }
    // A fresh local id no owned item has.
    uint32_t NewLocalID() const;
    // The item, or null when the id is not owned.
    ZUMinionData* GetData(uint32_t itemId);
    const ZUMinionData* GetData(uint32_t itemId) const;
    // Removes the item when owned. The minion collection then has every
    // capacity counter recount, owned or not; the id lists stay as they are.
    void RemoveItem(uint32_t itemId);
    // Every item, in the map's order (the save and the PVP requests).
    std::vector<ZUMinionData> GetAllItemList() const;
    bool HasMinionIndex(int32_t minionIndex) const;
    // Ids of the owned items of a data index, lowest reinforcement first. A
    // fresh list each call, so a screen may keep it while another call runs.
    std::vector<uint32_t> GetIdsFromIndex(int32_t index) const;

    // ---- The two lists ------------------------------------------------------------------
    void ReloadItems();
    // Deck ids, highest rank first, then highest reinforcement.
    void ReloadMainList();
    // Inventory ids in the current sort mode.
    void ReloadInvenList();
    const std::vector<uint32_t>& GetMainList() const { return _mainItemList; }
    const std::vector<uint32_t>& GetInvenList() const { return _invenItemList; }
    const std::vector<ZUShopItem>& GetShopList() const { return _shopItemIndexList; }

    // ---- The tab's buttons --------------------------------------------------------------
    void ClickGotoMain();
    void ClickGotoInven();
    void ClickGotoSub();
    // Next sort mode; the top menu is told the caption of the order now in
    // force ("SortChangeString"), then the inventory list and view reload.
    void ClickChangeSort();
    void ShowDetail(uint32_t itemID) { ShowDetailItem(itemID, 0); }
    TYPE_SORT GetTypeSort() const { return _typeSort; }
    // The caption of a sort mode; empty outside the four.
    static std::string_view SortCaption(TYPE_SORT mode);

    // The tab's top menu object, which receives "SortChangeString" (set in
    // the scene).
    void SetTopMenu(engine::GameObject* topMenu) { _topMenu = topMenu; }

    // ---- The random shop and its refresh ticket -----------------------------------------
    // Fills the shop list up to its size (each collection its own rule).
    virtual void ShuffleRandomItems() {}
    // Empties the shop list, then fills it.
    void ResetShopItemList();
    // The recharge's end in Unix seconds, now when no recharge runs (the save).
    double GetShopEndTime() const;
    // The refresh button: the ticket when one is held (through the server
    // once it synchronised this run), else the diamond confirmation.
    void ClickRefreshToken();
    // The diamonds a refresh costs now, without a ticket.
    int32_t GetRefreshPrice() const;
    void RequestRefreshToken(int useDia);
    // Local redraw; without a ticket the recharge restarts for the full hour.
    void RefreshToken();
    // The server's ticket state after a ticket use: balance, recharge, redraw, save.
    void ResponseUseicket(int shopTicket, int remainTime);
    // The server refused a ticket use: its ticket state, no redraw.
    void ResponseResetShopTicket(int shopTicket, int remainTime);
    // The recharge timer's refresh and completion events.
    void UpdateMethod(int index);
    void CompleteMethod(int index);
    ZUUpgradeController* GetUpgradeController() const { return _upgradeC.get(); }

    // ---- Revolution --------------------------------------------------------------------
    void ClearMaterial() { _revolutionData.Clear(); }
    // False when the kind has a material already, or the id is the target.
    bool AddRevMaterial(int32_t index, uint32_t id);
    // False (nothing changed) when the id is the target or is not an owned
    // item of that kind.
    bool ChangeRevMaterial(int32_t index, uint32_t id);
    void AddMedals(TOKEN token, const ZUDouble& medal) { _revolutionData.AddMedals(token, medal); }
    uint32_t GetRevMaterialIdFromIndex(int32_t index) const { return _revolutionData.GetRevMaterialIdFromIndex(index); }
    uint32_t GetRevolutionTargetId() const { return _revolutionData._targetId; }
    const ZURevolutionData& GetRevolutionData() const { return _revolutionData; }
    // Chooses the target and its default materials.
    virtual void ResetRevolution(uint32_t /*id*/) {}
    virtual void CalcRevMedals() {}
    // True when the selection can still evolve an item of revIndex: the
    // target is owned and of that kind, and every material of its recipe is
    // chosen, owned, of its kind and not the target.
    bool IsRevolutionReady(int32_t revIndex) const;
    // Carries out the selected revolution: the materials and the target
    // leave, their medals come back, one item of the result kind arrives.
    // False, nothing changed, when the selection is not ready.
    bool Revolution();

protected:
    std::map<uint32_t, ZUMinionData> _items;
    std::vector<uint32_t> _mainItemList;
    std::vector<uint32_t> _invenItemList;
    std::vector<ZUShopItem> _shopItemIndexList;
    // Tells which collection this is (MINION_TICKET for minions).
    TOKEN _ticketToken = TOKEN::NONE;
    TYPE_SORT _typeSort = TYPE_SORT::RANK;
    engine::Ref<engine::GameObject> _topMenu;
    ZURelicSystem _relicSystem;
    ZURevolutionData _revolutionData;
    // The recharge timer of the ticket (id = the ticket token).
    engine::Ref<ZUUpgradeController> _upgradeC;

    // The timer table on this object, polled every 0.3 s, bound to the
    // refresh and completion events.
    void InitTicketTimer();
    // The ticket at start: the server's state once it synchronised this run,
    // else the saved recharge end (at most an hour ahead), a ticket when it
    // has passed.
    void InitTicketState(double savedEndTime);
    // Restarts the recharge for that many seconds.
    void RestartTicketTimer(double seconds);

private:
    void SortIds(std::vector<uint32_t>& ids, TYPE_SORT mode) const;
};
