#pragma once
// The owned-item collection base: every owned item by its local id, the
// deck ("main") and inventory id lists of the tab with their orders, the
// inventory sort mode and the tab's top menu. The minion roster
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
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "state/LocalUserEnums.h"
#include "state/ZUMinionData.h"
#include "state/ZUShopItem.h"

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

protected:
    std::map<uint32_t, ZUMinionData> _items;
    std::vector<uint32_t> _mainItemList;
    std::vector<uint32_t> _invenItemList;
    std::vector<ZUShopItem> _shopItemIndexList;
    // Tells which collection this is (MINION_TICKET for minions).
    TOKEN _ticketToken = TOKEN::NONE;
    TYPE_SORT _typeSort = TYPE_SORT::RANK;
    engine::Ref<engine::GameObject> _topMenu;

private:
    void SortIds(std::vector<uint32_t>& ids, TYPE_SORT mode) const;
};
