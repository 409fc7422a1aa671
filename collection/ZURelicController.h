#pragma once
// The relics the player owns and the ten gear slots they are worn in. A relic
// is equipped when the slot of its gear kind (ZULocalUser::_gearRelics) holds
// its id; at most one per kind. Equips, swaps and unequips relics (an unequip
// needs room in the inventory), reinforces them locally in their own token
// (at most 20 steps), sells them locally for everything paid for them, opens
// a gear slot on the server's "buy_relic_slot" reply, keeps the inventory
// list sorted and feeds the tab's slot widgets and its two lists.
//
// It also keeps the player's 27 relic effect sums (ZURelicEffectSums): the
// equipped relics at their reinforce, the rebirth bonus and the active quest
// buffs (once the quest controller is initialised). They are recomputed after
// every change of these and read, never cached, by the battle's own minions,
// the minion level-up price, the quest prices and rewards, gold per second
// and offline gold.
//
// A component on a child object of "ZUGameController"; the battle controller
// runs Init first of all controllers and recomputes the sums once every
// controller is up. From Init on it is a save provider (the relics, the relic
// shop list and its ticket end; the slots live in ZULocalUser). Relics stay
// through a rebirth; Clear only recomputes the sums.
//
// Rebuilding from the save: a slot saved EQUIPED with a relic no longer owned
// opens (OPEN, id 0), so it can be used again.
//
// Saving: UpgradeItem, the shop's purchases, its ticket replies and the
// revolution reply save; equip, unequip, sale, AppendRelic and a slot
// opening leave it to the calling screen or to the next save.
//
// Main thread only.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "collection/IRelicViews.h"
#include "collection/TYPE_SORT.h"
#include "collection/ZURelicData.h"
#include "collection/ZURelicEffectSums.h"
#include "collection/ZURevolutionData.h"
#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/main/IRelicLink.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUGearRelic.h"
#include "state/ZURelicSystem.h"
#include "state/ZUShopItem.h"

class ZUUpgradeController;

class ZURelicController : public engine::Component,
                          public IRelicLink,
                          public ZUSaveProvider,
                          public engine::TableViewDataSource {
public:
    // Relics per inventory row.
    static constexpr int NUM_PARTS = 2;
    static constexpr int NUM_GEARS = Defs::Index(Defs::GEAR_INDEX::MAX);
    // Both lists: rows of screen width / 6.1 (row_height in pixels).
    static constexpr float ROW_HEIGHT = 1.0f / 6.1f;
    static constexpr const char* REUSE_SHOP_CELL = "CellRelic";
    static constexpr const char* REUSE_INVEN_ROW = "CellRelicInven";

    // ---- Life cycle ------------------------------------------------------------------
    // Once: the token and capacity displays, the slot widgets, Reset, the two
    // lists' data source; then a save provider. A second call does nothing.
    void Init() override;
    bool IsInited() const { return _isInited; }
    // The relics and the relic shop list from the loaded save, phantom slots
    // opened, the sums (without quest buffs while the quests are not up).
    void Reset();
    // Rebirth: the sums only.
    void Clear() override;

    // ---- Queries -----------------------------------------------------------------------
    ZURelicData* GetData(uint32_t itemId);
    const ZURelicData* GetData(uint32_t itemId) const;
    // Owned and worn in the slot of its gear kind.
    bool IsOnDeck(uint32_t relicId) const;
    int32_t GetCountOnInven() const;
    // 8 + 4 x the bought inventory level.
    int32_t GetInvenCapacity() const;
    bool IsFullInven() const override;
    // Every owned relic in id order (the save, the PVP requests, the slot
    // change popup).
    std::vector<ZURelicData> GetAllItemList() const;
    bool HasRelicIndex(int32_t rIndex) const;
    bool CheckHaveItem(int32_t relicIndex) const { return HasRelicIndex(relicIndex); }
    // Any owned relic, worn or not, fits this gear kind.
    bool HasGearEquipAvailable(int32_t gearIndex) const;
    int32_t GetCount_OpenedRelicSlots() const;
    // "[index:reinforce,...]" of every owned relic.
    std::string GetAllRelicString() const;
    bool CheckNewID(uint32_t newID) const { return !_items.contains(newID); }

    // ---- Changes -------------------------------------------------------------------------
    // A new relic of the data index at reinforce 0; its id, or 0 (nothing
    // added) for an index outside the relic table. No capacity test: callers
    // test where they must.
    uint32_t AddNewItem(int32_t itemIndex);
    // AddNewItem, the sums, the quest list told, the capacity displays told
    // (the shop's random relic box). The id, or 0.
    uint32_t AppendRelic(int32_t index) override;
    // Removes the relic when owned; a slot wearing it opens.
    void RemoveItem(uint32_t itemId);
    // Wears the relic in the slot of its kind; a relic worn there goes back
    // to the inventory. A locked slot shows LOCK_RELIC_SLOT and changes
    // nothing (false); an unowned id changes nothing (false).
    bool MoveRelicToDeck(uint32_t itemId);
    // Takes the slot's relic back into the inventory; with the inventory full
    // it shows FULL_INVEN_RELIC and the relic stays worn (false).
    bool MoveRelicToInven(int32_t equipIndex);
    // After a relic changed place: the sums, the quest list told.
    void OnUseItem(uint32_t itemId);
    // Opens a locked slot (the purchase reply's local step).
    void BuySlot(int32_t equipGearIndex);
    // Dia for the next gear slot: 100 x the slots not locked - 300, never
    // below 100 (fewer than four open slots only comes from a damaged save).
    // The server asks the same from its own count.
    static int32_t GetSlotPrice(int32_t openedSlots);
    int32_t GetBuySlotPrice() const { return GetSlotPrice(GetCount_OpenedRelicSlots()); }
    // The "buy_relic_slot" reply: closes the slot purchase popup and opens
    // the slot. An index outside the ten is logged and ignored.
    void ResponseBuyRelicSlot(int32_t equipGearIndex);
    // One reinforce step for its price in the relic's token; false, silently,
    // for an unowned id, at 20 or short of the token. Saves.
    bool UpgradeItem(uint32_t itemID);
    // Sells the relic for everything paid for it, in its token; false for an
    // unowned id.
    bool SellItem(uint32_t itemId);

    // ---- The sums -------------------------------------------------------------------------
    void CalcAllEffects() override;
    const ZURelicEffectSums& GetEffectSums() const { return m_currEffectValueList; }
    int GetQuestGoldIncreaseEffect() override;
    int GetQuestTimeDecreaseEffect() override;
    int GetQuestOpenDecreaseEffect() override;
    int GetQuestUpgradeCostDecreaseEffect() override;
    int GetSpawnTimeDecreaseEffect() const;
    int GetMinionUpgradeDecreaseEffect() override;
    int GetEffectHP(Defs::SPECIES species, bool isRanger) const;
    int GetEffectAtk(Defs::SPECIES species, bool isRanger) const;
    int GetEffectDef(Defs::SPECIES species, bool isRanger) const;
    Formula::SpecEffects GetSpecEffects(Defs::SPECIES species, bool isRanger) override;
    static std::string GetDisplayEffectValue(int32_t re, int32_t value);

    // ---- The inventory list and the tab -----------------------------------------------------
    // Unequipped relic ids in the current sort.
    void ReloadInvenList();
    const std::vector<uint32_t>& GetInvenList() const { return _invenItemList; }
    TYPE_SORT GetTypeSort() const { return _typeSort; }
    // The caption of a sort; empty outside the four.
    static std::string_view SortCaption(TYPE_SORT mode);
    void ClickChangeSort();
    void ClickGotoMain() override { ReloadMainTableV(); }
    void ClickGotoSub() { ReloadShopTableV(); }
    void ClickGotoInven();
    void ShowDetailFromInven(uint32_t itemID);
    // The slot widgets from the slots.
    void ReloadMainTableV();
    void ReloadInvenTableV();
    void ReloadShopTableV();

    // ---- The relic shop (ZURelicController_Shop.cpp) -------------------------------------------
    // Ten token entries drawn by rank, now and then one diamond entry after
    // them; bought entries leave the list until the next draw. The refresh
    // ticket (RELIC_TICKET, at most one) recharges in an hour on timer 7; a
    // refresh without it costs diamonds by the time left. With a server that
    // synchronised the account, ticket and diamond refreshes and diamond
    // purchases change the shop only in the server's reply.
    static constexpr int32_t TIMER_TICKET = Defs::Index(TOKEN::RELIC_TICKET);
    const std::vector<ZUShopItem>& GetShopList() const { return _shopItemIndexList; }
    void SetShopList(std::vector<ZUShopItem> list) { _shopItemIndexList = std::move(list); }
    // Unix seconds when the ticket timer ends; now when none runs.
    double GetShopEndTime() const;
    void SetShopEndTime(double endTime) { _shopEndTime = endTime; }
    // The rank table the equipped relics choose for the next draw (0..4).
    int32_t GetRankRatioListNum_FromCurrRelic() const;
    void ShuffleRandomItems();
    void ResetShopItemList();
    // Price of a token entry in its relic's token.
    static ZUDouble GetShopPrice(int32_t relicIndex);
    // A token purchase; false (with the reason's message, or silently for a
    // row that is not a token entry) when nothing was bought. Saves.
    bool BuyItem(int32_t row);
    bool ClickBuy(int32_t row) { return BuyItem(row); }
    // The diamond entry: asks for confirmation, then sends the purchase.
    void ClickBuyDia(int32_t row);
    // Sends "buy_relic_dia"; false when refused locally or not sent.
    bool BuyItemDia(int32_t row);
    // The purchase reply: the paid relic is granted; the diamond entry of
    // that index leaves the list (the one at row, else the first one).
    void ResponseBuyRelicDia(int32_t row, int32_t itemShopIndex);
    // Dia for a refresh without a ticket: 100 per remaining hour in tenths,
    // at least 20.
    static int32_t GetRefreshDiaPrice(double remainSeconds);
    int32_t GetRefreshDiaPrice() const;
    void ClickRefreshToken();
    bool RequestRefreshToken(int32_t useDia);
    // The local refresh: the ticket timer restarts when no ticket is left,
    // and the shop is drawn anew.
    void RefreshToken();
    void ResponseUseicket(int32_t shopTicket, int32_t remainTime);
    void ResponseResetShopTicket(int32_t shopTicket, int32_t remainTime);
    // The ticket timer's events.
    void CompleteMethod(int32_t index);
    void UpdateMethod(int32_t index);

    // ---- Relic revolution (ZURelicController_Revolution.cpp) ---------------------------------------
    // The target and one owned relic per material index of its revolution
    // row are consumed; they refund everything paid for them in their
    // MATERIAL tokens; a new relic of the row's result takes the target's
    // slot when the target was worn. The server charges the diamonds; the
    // local change runs on its reply. The target is never its own material.
    void ClearMaterial() { _revolutionData.Clear(); }
    void ResetRevolution(uint32_t id);
    // Owned relics of the index, worn ones included, lowest reinforce first;
    // the revolution target is left out.
    std::vector<uint32_t> GetIdsFromIndex(int32_t index);
    bool AddRevMaterial(int32_t index, uint32_t id) { return _revolutionData.AddRevMaterial(index, id); }
    void ChangeRevMaterial(int32_t index, uint32_t id) { _revolutionData.ChangeRevMaterial(index, id); }
    void AddMedals(TOKEN token, const ZUDouble& medal) { _revolutionData.AddMedals(token, medal); }
    void CalcRevMedals();
    uint32_t GetRevolutionTargetId() const { return _revolutionData._targetId; }
    uint32_t GetRevMaterialIdFromIndex(int32_t index) const { return _revolutionData.GetRevMaterialIdFromIndex(index); }
    const ZURevolutionData& GetRevolutionData() const { return _revolutionData; }
    // Dia of the target's revolution (by its rank, clamped to the table).
    int32_t GetRevolutionPrice() const;
    // The selection can still be carried out: the target is owned, of
    // revRelicIndex when given (>= 0), has a revolution row, and every
    // chosen material is owned, of an index the row names and not the
    // target. (The screens offer the revolution only with every material.)
    bool IsRevolutionValid(int32_t revRelicIndex = -1) const;
    // Performs the selection locally; false, nothing changed, when it is
    // not valid. The new relic's id in newId.
    bool Revolution(uint32_t* newId = nullptr);
    // The "rev_relic" reply: a stale selection changes nothing.
    void ResponseRevoluetion(int32_t revRelicIndex);

    // ---- What the scene gives it ------------------------------------------------------------------
    void SetTableViews(engine::TableView* shopView, engine::TableView* invenView);
    // Resource paths of the shop cell and the inventory row.
    void SetCellTemplates(std::string shopCell, std::string invenRow);
    // The slot widget of a gear index; Init(gearIndex) runs on it at once
    // when the controller is already up, else at Init.
    void SetEquipGearUI(int32_t gearIndex, IEquipGearUI* widget);
    // Receives "SortChangeString" with the sort's caption.
    void SetTopMenu(engine::GameObject* topMenu) { _topMenu = topMenu; }

    // ---- Display receivers (called by name by ZULocalUser) ---------------------------------------
    void NotifyChangeSubToken(int32_t subTokenNum);
    void ChangedTokenNum(const engine::Value& num);

    // ---- Save -------------------------------------------------------------------------------------
    void FillSave(ZUSaveLiveState& save) override;

    // ---- List views ---------------------------------------------------------------------------------
    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;

    const engine::MethodTable* method_table() const override;

private:
    void SortIds(std::vector<uint32_t>& ids) const;
    // The slot of a gear kind, or null outside the ten.
    static ZUGearRelic* Slot(int32_t gearIndex);
    void OpenPhantomSlots();
    void AddQuestBuffs();
    void NotifyQuests();
    void FillInvenRow(engine::TableCell& cell, int row);
    static void ReloadView(const engine::Ref<engine::TableView>& view);

    static constexpr float TICKET_POLL_INTERVAL = 0.3f;
    void BindTicketTimer();
    void ResetShopTicket();
    void StartTicketTimer(double remainSeconds);
    void RestartTicketTimer(double remainSeconds);
    // A ticket state from the server: the diamond popup closes, the balance
    // and (with a time) the timer follow it.
    void TakeServerTicket(int32_t shopTicket, int32_t remainTime);
    void RemoveShopEntry(int32_t row);
    void AfterShopGrant();

    bool _isInited = false;
    engine::Ref<ZUUpgradeController> _upgradeC;
    ZURevolutionData _revolutionData;
    ZURelicSystem _relicSystem;
    std::vector<uint32_t> _revolutionIdList;
    std::map<uint32_t, ZURelicData> _items;
    std::vector<uint32_t> _invenItemList;
    std::vector<ZUShopItem> _shopItemIndexList;
    double _shopEndTime = 0.0;
    TYPE_SORT _typeSort = TYPE_SORT::RANK;
    ZURelicEffectSums m_currEffectValueList;

    engine::Ref<engine::GameObject> _topMenu;
    engine::Ref<engine::TableView> m_shopTableV;
    engine::Ref<engine::TableView> m_invenTableV;
    std::string m_shopCellTemplate;
    std::string m_invenRowTemplate;
    std::array<engine::Ref<IEquipGearUI>, NUM_GEARS> _uiEquipGears;
};
