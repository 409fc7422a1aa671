#pragma once
// The minions the player owns: on the deck, which fights in every battle, or
// in the inventory, which only keeps them. Adds minions, moves them between
// the two, levels deck minions up with gold and reinforces any minion with
// medals, sells minions and gives back their reinforcement medals through
// the server, clears deck levels at rebirth, feeds the minion tab's three
// list views, and sends the deck into each battle.
//
// A component on a child object of "ZUGameController"; the battle controller
// runs Init once during its own set-up. From then on it is a save provider
// (the minions, the minion shop and its ticket end).
//
// The shop (ZUDeckController_Shop.cpp): five medal entries drawn with the
// rank gacha, sometimes a sixth for diamonds; purchases with diamonds wait
// for the server's reply. Revolution (ZUDeckController_Revolution.cpp): the
// default selection, its medal refund, and the revolution on the reply.
//
// Sending the deck in: each minion id has at most one pending "RecallMinion"
// timer on the battle (IDeckBattle), addressed to this object with the id as
// argument; there is no other schedule state.
//
// Sale and withdrawal change nothing locally until the server's reply; a
// reply about a minion no longer owned is logged and ignored.
//
// Main thread only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "collection/IDeckBattle.h"
#include "collection/ZUItemController.h"
#include "data/Defs.h"
#include "data/ZUDouble.h"
#include "engine/MethodTable.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/main/IDeckLink.h"
#include "state/ZUSaveProvider.h"

class ZUDeckController : public ZUItemController,
                         public IDeckLink,
                         public ZUSaveProvider,
                         public engine::TableViewDataSource {
public:
    // Inventory minions per inventory row.
    static constexpr int NUM_PARTS = 5;
    // Every row of the three views: screen width / 6.1.
    static constexpr float ROW_HEIGHT = 1.0f / 6.1f;
    static constexpr const char* RECALL_MINION = "RecallMinion";
    static constexpr int32_t SPECIAL_BGM_MINION = 47;
    // The tutorial's reward minions, one drawn uniformly.
    static constexpr std::array<int32_t, 8> MAGIC_MINION_5RANK = {10, 8, 27, 25, 26, 43, 59, 69};
    static constexpr const char* REUSE_CELL = "CellMinion";
    static constexpr const char* REUSE_INVEN_ROW = "CellMinionInven";

    // ---- Set-up --------------------------------------------------------------------
    // Base set-up, the roster from the save, the three views' data source,
    // the inventory capacity display; then a save provider.
    void Init() override;
    bool IsInited() const { return _isInited; }
    // Rebuilds the roster from the local user's loaded minions and shop.
    void Reset();
    // The inventory capacity changed: rebuilds the inventory list and view
    // while that view is shown.
    void NotifyChangeSubToken(int32_t subTokenNum);

    // The views and the battle "set in the scene" (the battle is otherwise
    // found at Init).
    void SetTableViews(engine::TableView* mainView, engine::TableView* shopView, engine::TableView* invenView);
    void SetBattle(IDeckBattle* battle) { m_gc = battle; }
    // The cell resource paths: deck and shop cells, inventory rows.
    void SetCellTemplates(std::string cell, std::string invenRow);
    void SetClickSound(std::string clip) { m_sound_click = std::move(clip); }

    // ---- Roster ----------------------------------------------------------------------
    int32_t GetCountOnDeck() const;
    int32_t GetCountOnInven() const;
    int32_t GetDeckCapacity() const;
    int32_t GetInvenCapacity() const;

    // A new minion of the data index: on the deck while it has room, else in
    // the inventory (full or not). The caller rebuilds the lists and saves.
    void AddNewItem(int32_t itemIndex) override;
    // As AddNewItem, then lists, counters and a save (shop products, coupons).
    void AddMinion_Forcely(int mindex) override;
    // The tutorial reward: on the deck unless the deck is full and the
    // inventory has room.
    void AddMagicMinion_5Rank_Forcely();

    // Deck to inventory or back; a full target shows its message instead.
    void MoveItemDeck(uint32_t itemId);
    // Levels a deck minion up by add; false (nothing spent) past a cap, short
    // of gold or off the deck.
    bool UpgradeItem(uint32_t itemID, int32_t add);
    // Gold for add levels from lev, lowered by the relic discount.
    ZUDouble GetCostLevupMinion(int32_t rank, int32_t lev, int32_t add) const;
    void UpgradeBy(uint32_t mid, int32_t add);
    void ClickEndLong(uint32_t mid, int32_t add);
    // Reinforces any owned minion by add; false (nothing spent) past a cap or
    // short of medals.
    bool InforceMinionDeck(uint32_t minionId, int32_t add);

    // Sends the sale request; nothing changes until the reply.
    void SellItem(uint32_t itemId) override;
    // The sale's reply: the medals (reply's sell price plus the used-medals
    // text, read strictly), the minion removed, lists reloaded, detail closed.
    // False, nothing changed, for an unowned id or a bad text.
    bool ReqSellItem(uint32_t itemId, int32_t cost, std::string_view medals);
    // Gives back the reinforcement medals; reinforcement 0. False when the id
    // is not owned.
    bool WithdrawMedal(uint32_t itemId);
    // The withdrawal's reply: WithdrawMedal, then the popups.
    void ResponseWithdrawMedal(uint32_t mid);
    // Rebirth: every deck minion back to level 0.
    void Clear() override;

    void RefreshMainList() override;
    void ReloadMainTableV() override;
    void ReloadShopTableV() override;
    void ReloadInvenTableV() override;
    void PrepareMoveToInven(ZUMinionData& item) override;
    void ShowDetailItem(uint32_t itemID, int32_t index) override;
    void OnUseItem(uint32_t itemId) override;

    // ---- In battle -----------------------------------------------------------------
    // Every deck minion, in a random order, about 2 s apart by 1 or 2 s.
    void StartRecallMinions() override;
    // Replaces the minion's pending arrival with one about interval seconds
    // from now (interval - 2 .. interval + 1, at least 0.1 s). False, and any
    // earlier arrival dropped, when it may not fight now.
    bool ReserveRecallMinion(uint32_t minionId, int interval) override;
    // The timer's call: spawns the minion while the battle runs and it is
    // still an owned deck minion.
    void RecallMinion(uint32_t minionId) override;
    BuffMinion GetBuffMinion() override;
    int CalcStrongMaxStage() override;
    int GetAverageMinionReinforce() override;
    int GetMinionMaxReinforce() const;
    int GetMinionMaxLev() const;
    bool HasMinionWithSpecailBGM() override;
    bool CheckNewID(uint32_t id) override { return ZUItemController::CheckNewID(id); }

    // ---- Shop ----------------------------------------------------------------------------
    // Five medal entries (an empty rank falls back to the nearest lower rank
    // with minions), then a 20 % chance of one diamond entry.
    void ShuffleRandomItems() override;
    // True while the deck or the inventory has a free place.
    bool HasFreePlace() const;
    // Buys a medal entry; a row outside the list or a diamond entry is refused.
    void BuyItem(int row);
    // The diamond confirmation of a diamond entry, then BuyItemDia.
    void ClickBuyDia(int row);
    // Sends the diamond purchase; nothing changes until the reply.
    void BuyItemDia(int row);
    // The reply: removes the diamond entry of that kind (at row when it is
    // there, else the first such entry, else none) and adds the minion.
    void ResponseBuyMinionDia(int row, int32_t itemShopIndex);

    // ---- Revolution ------------------------------------------------------------------------
    // Target id, and for each material kind of its recipe the least
    // reinforced owned minion of that kind other than the target; then the
    // refund.
    void ResetRevolution(uint32_t id) override;
    // The medals of reinforcement of the target and the chosen materials.
    void CalcRevMedals() override;
    // The diamonds of evolving the minion, by its rank; -1 when not owned.
    int32_t GetRevolutionPrice(uint32_t id) const;
    // The reply of a revolution the server charged for: carried out only
    // while the selection still evolves a minion of revMinionIndex; then the
    // popups. False when nothing changed.
    bool ResponseRevoluetion(int32_t revMinionIndex);

    // ---- Save ----------------------------------------------------------------------------
    void FillSave(ZUSaveLiveState& save) override;

    // ---- List views -----------------------------------------------------------------------
    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    int GetNumberOfRowsForTableView(engine::TableView& table) { return rows(table); }
    float GetHeightForRowInTableView(engine::TableView& table, int row) { return row_height(table, row); }
    engine::TableCell* GetCellForRowInTableView(engine::TableView& table, int row) { return cell_for_row(table, row); }

    // A storage text ("001,234") read strictly: digit groups of one to three
    // digits (three after the first) joined by commas, at most 40 characters.
    static std::optional<ZUDouble> ParseMedalText(std::string_view text);

    const engine::MethodTable* method_table() const override;

private:
    // Puts a new minion of the index into the map and, on the deck, into the
    // running battle.
    uint32_t AddMinion(int32_t index, bool onDeck);
    void NotifyCapacities();
    // The level-up discount of the relics, in percent.
    int32_t GetMinionUpgradeDecreaseEffect() const;
    IDeckBattle* Battle();
    engine::Ref<engine::GameObject> Self() const;
    void ReloadView(const engine::Ref<engine::TableView>& view);

    bool _isInited = false;
    engine::Ref<IDeckBattle> m_gc;
    engine::Ref<engine::TableView> m_mainTableV;
    engine::Ref<engine::TableView> m_shopTableV;
    engine::Ref<engine::TableView> m_invenTableV;
    std::string m_cellTemplate;
    std::string m_invenRowTemplate;
    std::string m_sound_click;
};
