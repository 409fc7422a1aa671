// The roster: set-up, additions, moves, level-ups, reinforcement, sale and
// withdrawal, rebirth, the save and the list views. The battle side is in
// ZUDeckController_Battle.cpp.
#include "collection/ZUDeckController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "collection/TemplateCell.h"
#include "data/ZUDataManager.h"
#include "engine/AudioSource.h"
#include "engine/Objects.h"
#include "engine/Random.h"
#include "engine/ResourceRegistry.h"
#include "engine/ui/TableCell.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/main/IRelicLink.h"
#include "shell/main/ITutorialLink.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"

namespace {

// Keeps the owned minions in one map, _items, keyed by id, where a flag on each record decides
// between deck and inventory, so a move flips the flag and the record stays in place. Init loads
// the map from the local user, connects the views and then registers for saving. Paid upgrades
// check the cap and the balance before touching the record, while a sale is split in two: SellItem
// sends the request and ReqSellItem applies the reply. The deck and inventory views read separate
// lists, so a change of membership rebuilds the list first and reloads its view afterwards.
int32_t ClampRank(int32_t rank) { return std::clamp(rank, 0, Defs::MAX_RANK_MINION - 1); }

} // namespace

// ---- Set-up ----------------------------------------------------------------------------

void ZUDeckController::Init()
{
    ZUItemController::Init();
    // Must be set before SetTableViews below, which returns early while it is false and would
    // leave the views without a data source.
    _isInited = true;
    if (!m_gc)
        m_gc = engine::find_first<IDeckBattle>();
    _ticketToken = TOKEN::MINION_TICKET;
    Reset();
    SetTableViews(m_mainTableV.get(), m_shopTableV.get(), m_invenTableV.get());
    ZULocalUser::Instance().RegistDisplayLevel(SUB_TOKEN::INVEN_MINION, &game_object());
    // Registered last, once Reset has filled the lists that FillSave copies, so a save cannot pick
    // up a roster that has not been loaded yet.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

// Discards the live roster and shop list and takes both again from the loaded save data. Changes
// made since that data was loaded are lost unless the local user holds them too.
void ZUDeckController::Reset()
{
    ZULocalUser& user = ZULocalUser::Instance();
    _shopItemIndexList.clear();
    _items.clear();
    // If two loaded records share an id, the later one replaces the earlier, so the map holds one
    // minion per id.
    for (const ZUMinionData& record : user.GetLoadedMinionData())
        _items.insert_or_assign(record.GetId(), ZUMinionData(record));
    const auto& shop = user.GetLoadedShopMinionData();
    _shopItemIndexList.insert(_shopItemIndexList.end(), shop.begin(), shop.end());
    InitTicketState(user.GetLoadedTicketEndTime(TOKEN::MINION_TICKET));
    ReloadItems();
}

// Reached by name through method_table, so renaming it means changing the string there as well. A
// hidden inventory view is skipped, and its list is then not rebuilt here.
void ZUDeckController::NotifyChangeSubToken(int32_t /*subTokenNum*/)
{
    engine::TableView* view = m_invenTableV.get();
    if (view && view->game_object().active_in_hierarchy()) {
        ReloadInvenList();
        ReloadInvenTableV();
    }
}

// May be called before Init: the views are then just stored, and Init passes the same three back
// in to attach them. Null views are accepted and skipped.
void ZUDeckController::SetTableViews(engine::TableView* mainView, engine::TableView* shopView,
                                     engine::TableView* invenView)
{
    m_mainTableV = mainView;
    m_shopTableV = shopView;
    m_invenTableV = invenView;
    if (!_isInited)
        return;
    for (engine::TableView* view : {mainView, shopView, invenView})
        if (view)
            view->set_data_source(this);
}

void ZUDeckController::SetCellTemplates(std::string cell, std::string invenRow)
{
    m_cellTemplate = std::move(cell);
    m_invenRowTemplate = std::move(invenRow);
}

// ---- Counts ----------------------------------------------------------------------------

int32_t ZUDeckController::GetCountOnDeck() const
{
    return static_cast<int32_t>(std::count_if(_items.begin(), _items.end(), [](const auto& e) { return e.second._isOnDeck; }));
}

// Derived from the deck count, so the two counts add up to the size of the map.
int32_t ZUDeckController::GetCountOnInven() const { return static_cast<int32_t>(_items.size()) - GetCountOnDeck(); }

int32_t ZUDeckController::GetDeckCapacity() const { return ZULocalUser::Instance().GetSize(SUB_TOKEN::DECK_MINION); }

int32_t ZUDeckController::GetInvenCapacity() const { return ZULocalUser::Instance().GetSize(SUB_TOKEN::INVEN_MINION); }

// ---- Additions -----------------------------------------------------------------------

uint32_t ZUDeckController::AddMinion(int32_t index, bool onDeck)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // A row the table does not have would make a save that cannot be read back.
    if (index < 0 || index >= data.GetTotalMinionCount()) {
        spdlog::error("ZUDeckController: no minion of index {} to add", index);
        return 0;
    }
    // The record has to be in the map before ReserveRecallMinion runs, since that method looks the
    // minion up by id and refuses an unknown one. The index goes to the battle's pool before the
    // arrival is reserved. The result is the new id, or 0 when nothing was added.
    const uint32_t id = NewLocalID();
    _items.emplace(id, ZUMinionData(id, index, data.GetMinionInfo(index).Rank(), 0, 0, onDeck));
    if (onDeck) {
        if (IDeckBattle* battle = Battle())
            battle->AddServantToPool(index);
        ReserveRecallMinion(id, Defs::SPAWN_TIME);
    }
    return id;
}

// The deck count is taken before the addition: with 9 of 10 places used the minion joins the deck,
// with 10 of 10 it goes to the inventory, even a full one.
void ZUDeckController::AddNewItem(int32_t itemIndex) { AddMinion(itemIndex, GetCountOnDeck() < GetDeckCapacity()); }

void ZUDeckController::NotifyCapacities()
{
    ZULocalUser& user = ZULocalUser::Instance();
    user.NotifySubTokenChanged(SUB_TOKEN::DECK_MINION);
    user.NotifySubTokenChanged(SUB_TOKEN::INVEN_MINION);
}

// AddNewItem leaves lists and saving to its caller, so both are done here. The list is rebuilt
// before its view reloads, because rows reads the list's size.
void ZUDeckController::AddMinion_Forcely(int mindex)
{
    AddNewItem(mindex);
    ReloadMainList();
    ReloadMainTableV();
    NotifyCapacities();
    ZULocalUser::Instance().SaveMB();
}

void ZUDeckController::AddMagicMinion_5Rank_Forcely()
{
    // The upper bound 8 is exclusive and equals the length of the table; change both together.
    const int32_t index = MAGIC_MINION_5RANK[static_cast<size_t>(engine::rng().range_int(0, 8))];
    // When both places are full the reward still goes to the deck, above its capacity: with 10 of
    // 10 on the deck and 20 of 20 in the inventory, the deck ends with 11.
    AddMinion(index, GetCountOnDeck() < GetDeckCapacity() || GetCountOnInven() >= GetInvenCapacity());
    ReloadMainList();
    ReloadMainTableV();
    NotifyCapacities();
    ZULocalUser::Instance().SaveMB();
}

// ---- Moves, levels, reinforcement -------------------------------------------------------

void ZUDeckController::MoveItemDeck(uint32_t itemId)
{
    ZUMinionData* item = GetData(itemId);
    if (!item) {
        spdlog::warn("MoveItemDeck: minion {} is not owned", itemId);
        return;
    }
    // Room is checked on the side the minion is moving to, before the flag changes. A refusal
    // leaves the minion, the lists and the open popup as they were.
    if (item->_isOnDeck && GetCountOnInven() >= GetInvenCapacity()) {
        ZULambdaNotice::Show(PopupCommon::DESC::FULL_INVEN_MINION);
        return;
    }
    if (!item->_isOnDeck && GetCountOnDeck() >= GetDeckCapacity()) {
        ZULambdaNotice::Show(PopupCommon::DESC::FULL_DECK_MINION);
        return;
    }
    item->_isOnDeck = !item->_isOnDeck;
    // Leaving the deck costs the minion its level, and this comes before the reloads so that the
    // lists are rebuilt from the new state.
    if (!item->_isOnDeck)
        PrepareMoveToInven(*item);
    ReloadMainList();
    ReloadMainTableV();
    ReloadInvenList();
    ReloadInvenTableV();
    NotifyCapacities();
    // Acts only when the minion has just joined the deck, where it reserves an arrival in the
    // battle. For a move to the inventory it does nothing, and an arrival still pending is turned
    // away in RecallMinion.
    OnUseItem(itemId);
    if (PopupManager* pm = PopupManager::Instance())
        pm->CloseLastPopup();
}

ZUDouble ZUDeckController::GetCostLevupMinion(int32_t rank, int32_t lev, int32_t add) const
{
    const ZUDataManager& data = ZUDataManager::Instance();
    ZUDouble cost;
    // Sums the price of each single step, starting from the current level: lev 10 with add 3 adds
    // the prices at 10, 11 and 12. The discount is then applied once, to the sum.
    for (int32_t i = 0; i < add; ++i)
        cost.Add(data.GetCostLevup1(rank, lev + i));
    cost.DecreaseEffect(GetMinionUpgradeDecreaseEffect());
    return cost;
}

int32_t ZUDeckController::GetMinionUpgradeDecreaseEffect() const
{
    // Read at every price: the relics may have changed since the last one.
    IRelicLink* relics = IRelicLink::Find();
    return relics ? relics->GetMinionUpgradeDecreaseEffect() : 0;
}

bool ZUDeckController::UpgradeItem(uint32_t itemID, int32_t add)
{
    ZUMinionData* item = GetData(itemID);
    if (!item || !item->_isOnDeck || add < 1)
        return false;
    // The whole step is refused when it would pass either the general cap or the cap of the rank;
    // it is not shortened to fit. With a cap of 100, level 95 and add 10 changes nothing.
    const int32_t level = item->_level + add;
    if (level > Defs::MAX_LEVEL_MINION || level > Defs::GetMaxLevelRank(item->_rank))
        return false;
    // Priced from the old level, so it must be computed before the level is assigned.
    const ZUDouble cost = GetCostLevupMinion(item->_rank, item->_level, add);
    ZULocalUser& user = ZULocalUser::Instance();
    if (!user.IsFullToken(TOKEN::GOLD, cost))
        return false;
    item->_level = level;
    user.SpendToken(TOKEN::GOLD, cost);
    return true;
}

void ZUDeckController::UpgradeBy(uint32_t mid, int32_t add)
{
    // The tutorial is requested before the upgrade is tried, so it appears even when UpgradeItem
    // then refuses. A missing tutorial link is tolerated.
    if (!ZULocalUser::Instance().GetTutorialDone(TUTORIAL_INDEX::FIRST_PRESS_MINION_UPGRADE))
        if (ITutorialLink* tutorial = ITutorialLink::Find())
            tutorial->ShowTutorial(TUTORIAL_INDEX::FIRST_PRESS_MINION_UPGRADE, 0.01f);
    UpgradeItem(mid, add);
}

void ZUDeckController::ClickEndLong(uint32_t mid, int32_t add)
{
    if (!m_sound_click.empty())
        if (auto* source = game_object().get<engine::AudioSource>())
            source->play_one_shot(m_sound_click);
    UpgradeBy(mid, add);
}

bool ZUDeckController::InforceMinionDeck(uint32_t minionId, int32_t add)
{
    ZUMinionData* item = GetData(minionId);
    if (!item || add < 1)
        return false;
    const int32_t reinforce = item->_reinforce + add;
    if (reinforce > Defs::MAX_REINFORCE_MINION || reinforce > Defs::GetMaxReinforceRank(item->_rank))
        return false;
    // Covers the steps from the current value to the new one, for example 5 to 8 for add 3, and
    // must be read before the record changes.
    const ZUDouble cost = ZUDataManager::Instance().GetCostReinforce_from_to(item->_reinforce, reinforce);
    ZULocalUser& user = ZULocalUser::Instance();
    if (!user.IsFullToken(TOKEN::MEDAL, cost))
        return false;
    item->_reinforce = reinforce;
    user.SpendToken(TOKEN::MEDAL, cost);
    // Counts reinforcement steps and not presses, so add 3 raises the total by 3.
    user.SetArchievement_totalReinforce(user.GetArchievement_totalReinforce() + add);
    return true;
}

// ---- Sale and withdrawal --------------------------------------------------------------------

void ZUDeckController::SellItem(uint32_t itemId)
{
    // Only reads the minion: its sell price comes from its rank and the used medals from its
    // reinforcement, and both go out with the request. ClampRank keeps the rank inside the price
    // table.
    const ZUMinionData* item = GetData(itemId);
    if (!item) {
        spdlog::warn("SellItem: minion {} is not owned", itemId);
        return;
    }
    const ZUDouble usedMedals = ZUDataManager::Instance().GetCostReinforce_from_to(0, item->_reinforce);
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallSellMinion(itemId, Defs::COST_MINION[static_cast<size_t>(ClampRank(item->_rank))], usedMedals.GetData());
}

std::optional<ZUDouble> ZUDeckController::ParseMedalText(std::string_view text)
{
    constexpr size_t MAX_CHARS = 40;
    // Valid grouping fits at most 30 digits into this limit: ten groups of three and nine commas
    // make 39 characters.
    if (text.empty() || text.size() > MAX_CHARS)
        return std::nullopt;
    size_t start = 0;
    bool first = true;
    while (true) {
        const size_t comma = text.find(',', start);
        const std::string_view group = text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start);
        // "1,234" and "001,234" pass, while "1234" fails on a group of four and "1,23" on a short
        // later group. A leading, trailing or doubled comma gives an empty group and fails too.
        if (group.empty() || group.size() > 3 || (!first && group.size() != 3))
            return std::nullopt;
        if (!std::all_of(group.begin(), group.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        first = false;
        if (comma == std::string_view::npos)
            break;
        start = comma + 1;
    }
    ZUDouble value;
    if (!value.TrySetData(text))
        return std::nullopt;
    return value;
}

bool ZUDeckController::ReqSellItem(uint32_t itemId, int32_t cost, std::string_view medals)
{
    // Also stops a repeated reply: the first one removes the minion, so the second finds nothing
    // and pays no medals.
    if (!GetData(itemId)) {
        spdlog::warn("ReqSellItem: minion {} is no longer owned; the sale is ignored", itemId);
        return false;
    }
    std::optional<ZUDouble> total = ParseMedalText(medals);
    if (!total || cost < 0) {
        spdlog::error("ReqSellItem: the reply's medals for minion {} do not read", itemId);
        return false;
    }
    // The sell price is added to the parsed medals, so "001,234" with cost 50 pays 1,284.
    // Everything that can fail has been checked by now, so payment and removal happen together.
    total->Add(cost);
    ZULocalUser::Instance().AddToken(TOKEN::MEDAL, *total);
    RemoveItem(itemId);
    ReloadMainList();
    ReloadMainTableV();
    ReloadInvenList();
    ReloadInvenTableV();
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::MINION_DETAIL);
    return true;
}

bool ZUDeckController::WithdrawMedal(uint32_t itemId)
{
    ZUMinionData* item = GetData(itemId);
    if (!item) {
        spdlog::warn("WithdrawMedal: minion {} is no longer owned; nothing given back", itemId);
        return false;
    }
    // The refund is computed from the reinforcement, so it must come before the reset to 0. After
    // that reset, a second withdrawal covers only the range 0 to 0.
    ZULocalUser::Instance().AddToken(TOKEN::MEDAL, ZUDataManager::Instance().GetCostReinforce_from_to(0, item->_reinforce));
    item->_reinforce = 0;
    return true;
}

void ZUDeckController::ResponseWithdrawMedal(uint32_t mid)
{
    if (!WithdrawMedal(mid))
        return;
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    pm->ClosePopupIfAlive(POPUP::WITHDRAW_MINION);
    // The detail popup stays open and is told to redraw, since the reinforcement it shows has just
    // changed. It is reached by method name, so that string must match the popup's method.
    if (engine::GameObject* detail = pm->FindShowedPopup(POPUP::MINION_DETAIL))
        engine::send(detail, "RefreshDisplayAll", engine::Value(false));
}

// ---- Rebirth and the hooks ------------------------------------------------------------------

void ZUDeckController::Clear()
{
    // Inventory minions are left out; a move off the deck has already set their level to 0.
    for (auto& [id, item] : _items)
        if (item._isOnDeck)
            item._level = 0;
    ReloadMainTableV();
}

void ZUDeckController::RefreshMainList()
{
    ReloadMainList();
    ReloadMainTableV();
}

void ZUDeckController::ReloadView(const engine::Ref<engine::TableView>& view)
{
    if (engine::TableView* v = view.get())
        v->reload();
}

void ZUDeckController::ReloadMainTableV() { ReloadView(m_mainTableV); }
void ZUDeckController::ReloadShopTableV() { ReloadView(m_shopTableV); }
void ZUDeckController::ReloadInvenTableV() { ReloadView(m_invenTableV); }

void ZUDeckController::PrepareMoveToInven(ZUMinionData& item) { item._level = 0; }

void ZUDeckController::ShowDetailItem(uint32_t itemID, int32_t index)
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::MINION_DETAIL, itemID, engine::Value(index));
}

void ZUDeckController::OnUseItem(uint32_t itemId)
{
    const ZUMinionData* item = GetData(itemId);
    if (item && item->_isOnDeck)
        ReserveRecallMinion(itemId, Defs::SPAWN_TIME);
}

// ---- Save ---------------------------------------------------------------------------------

void ZUDeckController::FillSave(ZUSaveLiveState& save)
{
    // Hands over the current lists as they stand, deck and inventory minions together.
    save.minions = GetAllItemList();
    save.minionShop = _shopItemIndexList;
    save.minionShopEndTime = GetShopEndTime();
}

// ---- List views ---------------------------------------------------------------------------

int ZUDeckController::rows(engine::TableView& table)
{
    if (&table == m_mainTableV.get())
        return static_cast<int>(_mainItemList.size());
    if (&table == m_shopTableV.get())
        return static_cast<int>(_shopItemIndexList.size());
    if (&table == m_invenTableV.get()) {
        // Places up to the capacity, and every minion beyond it reachable.
        const int places = std::max(GetInvenCapacity(), static_cast<int>(_invenItemList.size()));
        // Rounds up so that a partly filled last row is shown: 12 places with 5 per row give (12 +
        // 4) / 5 = 3 rows.
        return (places + NUM_PARTS - 1) / NUM_PARTS;
    }
    return 0;
}

float ZUDeckController::row_height(engine::TableView& /*table*/, int /*row*/) { return ROW_HEIGHT; }

engine::TableCell* ZUDeckController::cell_for_row(engine::TableView& table, int /*row*/)
{
    // Inventory rows hold several minions and have their own template and reuse key; deck and shop
    // cells share the other pair. The keys must stay distinct, or a view could reuse a cell of the
    // wrong layout.
    const bool isInven = &table == m_invenTableV.get();
    return TemplateCell::Take(table, isInven ? REUSE_INVEN_ROW : REUSE_CELL,
                              isInven ? m_invenRowTemplate : m_cellTemplate);
}

// ---- Call by name -------------------------------------------------------------------------

const engine::MethodTable* ZUDeckController::method_table() const
{
    // Built once and chained to the base class table, so names registered there stay callable. The
    // battle's timer calls RecallMinion by this name; without the entry, reserved arrivals would
    // not reach it.
    static const engine::MethodTable table(ZUItemController::method_table(),
                                           {
                                               {RECALL_MINION, &ZUDeckController::RecallMinion},
                                               {"NotifyChangeSubToken", &ZUDeckController::NotifyChangeSubToken},
                                           });
    return &table;
}
