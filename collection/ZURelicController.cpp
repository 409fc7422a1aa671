// The relic collection: set-up and loading, the gear slots, reinforce, sale,
// the effect sums and the save. The inventory order, the tab's buttons and
// the list views are in ZURelicController_Lists.cpp.
#include "collection/ZURelicController.h"

#include <algorithm>

#include <spdlog/spdlog.h>

#include "data/Formula.h"
#include "data/ZUDataManager.h"
#include "economy/ZUQuestController.h"
#include "engine/Objects.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "state/ZUUpgradeController.h"

namespace {

// The token displays the relic tab's buttons follow.
constexpr std::array<TOKEN, 6> DISPLAY_TOKENS = {TOKEN::MATERIAL_0, TOKEN::MATERIAL_1, TOKEN::MATERIAL_2,
                                                 TOKEN::MATERIAL_3, TOKEN::MATERIAL_4, TOKEN::DIAMOND};

} // namespace

// ---- Life cycle --------------------------------------------------------------------------

void ZURelicController::Init()
{
    // Makes the whole set-up run once. BindTicketTimer relies on this, having no test of its own
    // against adding its handlers a second time.
    if (_isInited)
        return;
    _isInited = true;
    _items.clear();
    _invenItemList.clear();
    _shopItemIndexList.clear();
    _typeSort = TYPE_SORT::RANK;
    m_currEffectValueList.Clear();
    _revolutionData.Clear();
    _relicSystem.Init();
    BindTicketTimer();
    ZULocalUser& user = ZULocalUser::Instance();
    for (TOKEN token : DISPLAY_TOKENS)
        user.RegistDisplayToken(token, &game_object());
    // Widgets the scene has already supplied learn their gear index before Reset, which ends in
    // redrawing the tab. Empty places are skipped.
    for (int32_t g = 0; g < NUM_GEARS; ++g)
        if (IEquipGearUI* widget = _uiEquipGears[static_cast<size_t>(g)].get())
            widget->Init(g);
    Reset();
    engine::send(_topMenu, "Init");
    SetTableViews(m_shopTableV.get(), m_invenTableV.get());
    user.RegistDisplayLevel(SUB_TOKEN::INVEN_RELIC, &game_object());
    // Registered last, once Reset has filled the relics and the shop: FillSave writes whatever is
    // in memory, so a save taken earlier would store empty lists.
    SAVELOAD_100::AddSaveProvider(engine::Ref<ZUSaveProvider>(this));
}

// Rebuilds the state from the loaded save, and the order counts. Relics come first because the
// slot check looks them up; slots are settled before the sums and the inventory list, which both
// depend on what is worn.
void ZURelicController::Reset()
{
    const ZULocalUser& user = ZULocalUser::Instance();
    _shopItemIndexList.clear();
    _items.clear();
    const int32_t relicRows = ZUDataManager::Instance().GetRelicNum();
    for (const FB_ZU_SAVE::FBRelicInfo& record : user.GetLoadedRelicData()) {
        // A row the table no longer has reads its last row; a save written
        // with it still loads.
        if (record.Index() < 0 || record.Index() >= relicRows)
            spdlog::warn("ZURelicController: saved relic {} has index {} past the table", record.Id(), record.Index());
        // Brings a damaged level back into range, so a negative one loads as 0 and one beyond the
        // maximum as the maximum.
        const int32_t reinforce = std::clamp(record.Reinforce(), 0, Defs::MAX_REINFORCE_RELIC);
        // A repeated id in the save overwrites the earlier record, so the last one wins and the
        // map keeps one relic per id.
        _items.insert_or_assign(record.Id(), ZURelicData::FromRow(record.Id(), record.Index(), record.Rank(),
                                                                  reinforce, record.IsOnDeck()));
    }
    const auto& shop = user.GetLoadedShopRelicData();
    _shopItemIndexList.insert(_shopItemIndexList.end(), shop.begin(), shop.end());
    _shopEndTime = user.GetLoadedTicketEndTime(TOKEN::RELIC_TICKET);
    ResetShopTicket();
    OpenPhantomSlots();
    CalcAllEffects();
    ReloadMainTableV();
    ReloadInvenList();
}

// Shares the timer component of the object when there is one, else adds it. The handlers resolve a
// Ref at each event and do nothing when it gives no controller.
void ZURelicController::BindTicketTimer()
{
    ZUUpgradeController* timers = game_object().get<ZUUpgradeController>();
    if (!timers)
        timers = &game_object().add_component<ZUUpgradeController>();
    _upgradeC = timers;
    timers->Init(TICKET_POLL_INTERVAL);
    const engine::Ref<ZURelicController> self(this);
    timers->OnRefreshedUpgrade().add(
        [self](int32_t id) {
            if (ZURelicController* c = self.get())
                c->UpdateMethod(id);
        },
        engine::Ref<engine::Object>(self));
    timers->OnCompletedUpgrade().add(
        [self](int32_t id) {
            if (ZURelicController* c = self.get())
                c->CompleteMethod(id);
        },
        engine::Ref<engine::Object>(self));
}

// Goes through the slots marked as worn and opens those whose relic cannot be there. It needs
// _items filled, since with an empty map every worn slot would be opened.
void ZURelicController::OpenPhantomSlots()
{
    ZULocalUser& user = ZULocalUser::Instance();
    for (int32_t g = 0; g < NUM_GEARS; ++g) {
        const ZUGearRelic& slot = user._gearRelics[static_cast<size_t>(g)];
        if (slot._statusGear != STATUS_GEAR::EQUIPED)
            continue;
        // For an id that is not owned this is null, so the test below must look at the pointer
        // before it reads the gear kind.
        const ZURelicData* relic = GetData(slot._idRelic);
        // A worn relic that is gone, or one of another kind, leaves a slot
        // nothing could be worn in again.
        if (!relic || Defs::Index(relic->_gearIndex) != g) {
            spdlog::warn("ZURelicController: gear slot {} wore relic {}, which it cannot; the slot is open", g,
                         slot._idRelic);
            user.AssignGearRelic(g, STATUS_GEAR::OPEN, 0);
        }
    }
}

// Relics, slots and shop entries stay untouched; the recalculation picks up the current rebirth
// level and quest state.
void ZURelicController::Clear() { CalcAllEffects(); }

// ---- Queries -------------------------------------------------------------------------------

ZURelicData* ZURelicController::GetData(uint32_t itemId)
{
    // The pointer leads into the map itself, so changes through it are changes to the owned relic.
    // Adding or erasing other relics leaves it valid; erasing this one ends it.
    auto it = _items.find(itemId);
    return it == _items.end() ? nullptr : &it->second;
}

const ZURelicData* ZURelicController::GetData(uint32_t itemId) const
{
    auto it = _items.find(itemId);
    return it == _items.end() ? nullptr : &it->second;
}

// The range test comes before the cast, because a negative index would turn into a huge array
// position. The result points at the live slot in ZULocalUser, not at a copy.
ZUGearRelic* ZURelicController::Slot(int32_t gearIndex)
{
    if (gearIndex < 0 || gearIndex >= NUM_GEARS)
        return nullptr;
    return &ZULocalUser::Instance()._gearRelics[static_cast<size_t>(gearIndex)];
}

// The slot decides, not a flag on the relic: the slot must be worn and hold exactly this id.
// Another relic of the same gear kind therefore counts as lying in the inventory.
bool ZURelicController::IsOnDeck(uint32_t relicId) const
{
    const ZURelicData* relic = GetData(relicId);
    if (!relic)
        return false;
    const ZUGearRelic* slot = Slot(Defs::Index(relic->_gearIndex));
    return slot && slot->_statusGear == STATUS_GEAR::EQUIPED && slot->_idRelic == relicId;
}

int32_t ZURelicController::GetCountOnInven() const
{
    return static_cast<int32_t>(
        std::count_if(_items.begin(), _items.end(), [this](const auto& e) { return !IsOnDeck(e.first); }));
}

int32_t ZURelicController::GetInvenCapacity() const { return ZULocalUser::Instance().GetSize(SUB_TOKEN::INVEN_RELIC); }

// Uses >= and not ==, because AddNewItem does not test the capacity and the count can rise above
// it.
bool ZURelicController::IsFullInven() const { return GetCountOnInven() >= GetInvenCapacity(); }

std::vector<ZURelicData> ZURelicController::GetAllItemList() const
{
    std::vector<ZURelicData> out;
    out.reserve(_items.size());
    for (const auto& [id, relic] : _items)
        out.push_back(relic);
    return out;
}

bool ZURelicController::HasRelicIndex(int32_t rIndex) const
{
    return std::any_of(_items.begin(), _items.end(), [&](const auto& e) { return e.second._index == rIndex; });
}

bool ZURelicController::HasGearEquipAvailable(int32_t gearIndex) const
{
    return std::any_of(_items.begin(), _items.end(),
                       [&](const auto& e) { return Defs::Index(e.second._gearIndex) == gearIndex; });
}

// Open and worn slots both count, only locked ones do not. GetBuySlotPrice feeds this number to
// GetSlotPrice.
int32_t ZURelicController::GetCount_OpenedRelicSlots() const
{
    const auto& slots = ZULocalUser::Instance()._gearRelics;
    return static_cast<int32_t>(
        std::count_if(slots.begin(), slots.end(), [](const ZUGearRelic& g) { return g._statusGear != STATUS_GEAR::LOCKED; }));
}

std::string ZURelicController::GetAllRelicString() const
{
    std::string out = "[";
    for (const auto& [id, relic] : _items) {
        // The text starts with the bracket alone, so a length above 1 means an entry is already
        // there and a comma is due. Two relics give for example "[3:0,7:12]".
        if (out.size() > 1)
            out += ",";
        out += std::to_string(relic._index) + ":" + std::to_string(relic._reinforce);
    }
    return out + "]";
}

// ---- Changes -------------------------------------------------------------------------------

uint32_t ZURelicController::AddNewItem(int32_t itemIndex)
{
    const ZUDataManager& data = ZUDataManager::Instance();
    // A row the table does not have would make a save that cannot be read back.
    if (itemIndex < 0 || itemIndex >= data.GetRelicNum()) {
        spdlog::error("ZURelicController: no relic of index {} to add", itemIndex);
        return 0;
    }
    // Draws ids until one is neither 0 nor taken. Zero is reserved: it is the failure result here
    // and the id of an empty slot.
    uint32_t id = Formula::GetLocalID();
    while (id == 0 || !CheckNewID(id))
        id = Formula::GetLocalID();
    // Only the map changes here. Sums, quests and displays are left to the caller, as AppendRelic
    // shows.
    _items.emplace(id, ZURelicData::FromRow(id, itemIndex, data.GetRelicInfo(itemIndex).Rank(), 0, false));
    return id;
}

uint32_t ZURelicController::AppendRelic(int32_t index)
{
    const uint32_t id = AddNewItem(index);
    if (id == 0)
        return 0;
    // The sums are rebuilt before the quests are told, so that a quest reading them on the notice
    // finds the new values.
    CalcAllEffects();
    NotifyQuests();
    ZULocalUser::Instance().NotifySubTokenChanged(SUB_TOKEN::INVEN_RELIC);
    return id;
}

// Does not recompute the sums, so a caller that removes a worn relic must do so, as SellItem does.
// An unowned id is ignored.
void ZURelicController::RemoveItem(uint32_t itemId)
{
    const ZURelicData* relic = GetData(itemId);
    if (!relic)
        return;
    // The slot is opened while the relic still exists: IsOnDeck and the gear kind both read it,
    // and after the erase the pointer would dangle.
    if (IsOnDeck(itemId))
        ZULocalUser::Instance().AssignGearRelic(Defs::Index(relic->_gearIndex), STATUS_GEAR::OPEN, 0);
    _items.erase(itemId);
}

// Equipping is one write to the slot. With the slot open the inventory count falls by one; with a
// relic worn there the two change places, so no room is needed and the capacity is not tested.
bool ZURelicController::MoveRelicToDeck(uint32_t itemId)
{
    const ZURelicData* relic = GetData(itemId);
    ZUGearRelic* slot = relic ? Slot(Defs::Index(relic->_gearIndex)) : nullptr;
    if (!slot) {
        spdlog::warn("MoveRelicToDeck: relic {} is not owned or fits no slot", itemId);
        return false;
    }
    const int32_t gear = Defs::Index(relic->_gearIndex);
    if (slot->_statusGear == STATUS_GEAR::LOCKED) {
        spdlog::info("MoveRelicToDeck: gear slot {} is locked", gear);
        ZULambdaNotice::Show(PopupCommon::DESC::LOCK_RELIC_SLOT);
        return false;
    }
    // A relic worn there goes back to the inventory, so the count stays.
    ZULocalUser::Instance().AssignGearRelic(gear, STATUS_GEAR::EQUIPED, itemId);
    spdlog::info("MoveRelicToDeck gearIndex:{} itemId:{} index: {}", gear, itemId, relic->_index);
    // The id list is rebuilt before its view is reloaded, since the worn relic has left it. The
    // sums and the quests follow through OnUseItem.
    ReloadInvenList();
    ReloadInvenTableV();
    ZULocalUser::Instance().NotifySubTokenChanged(SUB_TOKEN::INVEN_RELIC);
    OnUseItem(itemId);
    ReloadMainTableV();
    return true;
}

bool ZURelicController::MoveRelicToInven(int32_t equipIndex)
{
    ZUGearRelic* slot = Slot(equipIndex);
    if (!slot || slot->_statusGear != STATUS_GEAR::EQUIPED) {
        spdlog::warn("MoveRelicToInven: gear slot {} wears nothing", equipIndex);
        return false;
    }
    // Unlike a swap, taking a relic off adds one to the inventory: with 8 places and 8 relics
    // lying there it is refused, with 7 it goes through.
    if (GetCountOnInven() >= GetInvenCapacity()) {
        spdlog::info("MoveRelicToInven: the relic inventory is full");
        ZULambdaNotice::Show(PopupCommon::DESC::FULL_INVEN_RELIC);
        return false;
    }
    // Kept before the assignment, because slot points at the live entry, whose id is 0 afterwards.
    const uint32_t formerId = slot->_idRelic;
    ZULocalUser::Instance().AssignGearRelic(equipIndex, STATUS_GEAR::OPEN, 0);
    spdlog::info("MoveRelicToInven gearIndex:{} itemId:{} gearRelic._statusGear: {}", equipIndex, formerId,
                 Defs::Index(slot->_statusGear));
    ReloadInvenList();
    ReloadInvenTableV();
    ZULocalUser::Instance().NotifySubTokenChanged(SUB_TOKEN::INVEN_RELIC);
    OnUseItem(formerId);
    ReloadMainTableV();
    return true;
}

void ZURelicController::OnUseItem(uint32_t /*itemId*/)
{
    CalcAllEffects();
    NotifyQuests();
}

// Only the local state changes here; no price is tested or paid. Repeating it for the same slot
// does no harm, since a relic worn there is not displaced.
void ZURelicController::BuySlot(int32_t equipGearIndex)
{
    ZUGearRelic* slot = Slot(equipGearIndex);
    if (!slot) {
        spdlog::warn("BuySlot: no gear slot {}", equipGearIndex);
        return;
    }
    // An open or worn slot stays as it is.
    if (slot->_statusGear == STATUS_GEAR::LOCKED)
        ZULocalUser::Instance().AssignGearRelic(equipGearIndex, STATUS_GEAR::OPEN, 0);
    ReloadMainTableV();
}

int32_t ZURelicController::GetSlotPrice(int32_t openedSlots)
{
    constexpr int32_t MIN_SLOT_PRICE = 100;
    // Four slots not locked give 400 - 300 = 100, and seven give 400. Three would give 0 and are
    // lifted to 100.
    return std::max(MIN_SLOT_PRICE, 100 * openedSlots - 300);
}

void ZURelicController::ResponseBuyRelicSlot(int32_t equipGearIndex)
{
    // The popup closes whatever index the reply carries; the index itself is tested in BuySlot.
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::RELIC_SLOT_BUY);
    BuySlot(equipGearIndex);
}

bool ZURelicController::UpgradeItem(uint32_t itemID)
{
    ZURelicData* relic = GetData(itemID);
    // Asks about the level to be reached, so the last step up to the maximum is allowed and the
    // one beyond it is not.
    if (!relic || relic->_reinforce + 1 > Defs::MAX_REINFORCE_RELIC)
        return false;
    // The price is fixed before the level rises, so the check and the payment use the same amount,
    // that of the level being left.
    const ZUDouble price = relic->GetUpgradeCost();
    ZULocalUser& user = ZULocalUser::Instance();
    if (!user.IsFullToken(relic->_token, price))
        return false;
    relic->_reinforce += 1;
    user.SpendToken(relic->_token, price);
    CalcAllEffects();
    NotifyQuests();
    user.SaveMB();
    return true;
}

bool ZURelicController::SellItem(uint32_t itemId)
{
    const ZURelicData* relic = GetData(itemId);
    if (!relic) {
        spdlog::warn("SellItem: relic {} is not owned", itemId);
        return false;
    }
    // Token and refund are copied out first, because RemoveItem destroys the relic they are read
    // from.
    const TOKEN token = relic->_token;
    const ZUDouble refund = relic->GetSaleRefund();
    RemoveItem(itemId);
    ZULocalUser& user = ZULocalUser::Instance();
    user.AddToken(token, refund);
    CalcAllEffects();
    NotifyQuests();
    user.NotifySubTokenChanged(SUB_TOKEN::INVEN_RELIC);
    return true;
}

// ---- The sums --------------------------------------------------------------------------------

void ZURelicController::CalcAllEffects()
{
    // Starts from zero each time and adds up all sources again, so a relic taken off needs no
    // subtraction and repeated calls give the same result.
    m_currEffectValueList.Clear();
    for (const auto& [id, relic] : _items) {
        if (!IsOnDeck(id))
            continue;
        // Add reports an unknown kind by returning false; that relic then contributes nothing and
        // the others still count.
        if (!m_currEffectValueList.Add(relic._effect._index, relic.GetEffectValue()))
            spdlog::warn("ZURelicController: relic {} has the unknown effect kind {}", relic._index, relic._effect._index);
    }
    // Each rebirth bonus is a fixed unit times this level, so level 0 adds nothing and level 3
    // adds three units.
    const int32_t b = ZULocalUser::Instance().GetLevel_RebirthStage50();
    using E = Defs::RELIC_EFFECT;
    m_currEffectValueList.Add(Defs::Index(E::QUEST_GOLD_INCREASE), Defs::UNIT_BUFF_REBIRTH_QUEST_GOLD_INCREASE * b);
    m_currEffectValueList.Add(Defs::Index(E::QUEST_TIME_DECREASE), Defs::UNIT_BUFF_REBIRTH_QUEST_TIME_DECREASE * b);
    m_currEffectValueList.Add(Defs::Index(E::QUEST_UPGRADE_COST_DECREASE),
                              Defs::UNIT_BUFF_REBIRTH_QUEST_UPGRADE_COST_DECREASE * b);
    AddQuestBuffs();
}

void ZURelicController::AddQuestBuffs()
{
    const ZUQuestController* quests = engine::find_first<ZUQuestController>();
    // Until the quests are up their buffs are simply left out, and a later CalcAllEffects brings
    // them in.
    if (!quests || !quests->IsInited())
        return;
    const ZUDataManager& data = ZUDataManager::Instance();
    const int32_t buffLevel = ZULocalUser::Instance().GetLevel_QuestBuff();
    const int32_t count = std::min(quests->GetQuestNum(), data.GetQuestsNum());
    // The buff level is inclusive: with five quests, level 2 looks at quests 0, 1 and 2, and level
    // 0 at the first alone. The count is the smaller of controller and table, so neither is read
    // past its end.
    for (int32_t i = 0; i < count && i <= buffLevel; ++i) {
        const QuestData* qd = quests->GetQuestData(i);
        const ZU_DB::QuestParam& row = data.GetQuestInfo(i);
        // The stored level is compared one higher: a row that asks for 10 is active from a stored
        // level of 9.
        if (qd && qd->level + 1 >= row.BuffLevActive())
            if (!m_currEffectValueList.Add(row.BuffIndex(), row.BuffValue()))
                spdlog::warn("ZURelicController: quest {} buffs the unknown effect kind {}", i, row.BuffIndex());
    }
}

// Call it after CalcAllEffects, never before, or the quests would work with the old sums. Without
// a quest controller nothing happens.
void ZURelicController::NotifyQuests()
{
    if (ZUQuestController* quests = engine::find_first<ZUQuestController>())
        quests->Notify_RelicEffects();
}

int ZURelicController::GetQuestGoldIncreaseEffect()
{
    // This getter and those after it read the sums of the last CalcAllEffects and compute nothing
    // from the relics, so a change to a worn relic shows only after a recalculation.
    return m_currEffectValueList.Get(Defs::RELIC_EFFECT::QUEST_GOLD_INCREASE);
}
int ZURelicController::GetQuestTimeDecreaseEffect()
{
    return m_currEffectValueList.Get(Defs::RELIC_EFFECT::QUEST_TIME_DECREASE);
}
int ZURelicController::GetQuestOpenDecreaseEffect()
{
    return m_currEffectValueList.Get(Defs::RELIC_EFFECT::QUEST_OPEN_DECREASE);
}
int ZURelicController::GetQuestUpgradeCostDecreaseEffect()
{
    return m_currEffectValueList.Get(Defs::RELIC_EFFECT::QUEST_UPGRADE_COST_DECREASE);
}
int ZURelicController::GetSpawnTimeDecreaseEffect() const
{
    return m_currEffectValueList.Get(Defs::RELIC_EFFECT::SPAWN_TIME_DECREASE);
}
int ZURelicController::GetMinionUpgradeDecreaseEffect()
{
    return m_currEffectValueList.Get(Defs::RELIC_EFFECT::COST_MINION_UPGRADE_DECREASE);
}
int ZURelicController::GetEffectHP(Defs::SPECIES species, bool isRanger) const
{
    return m_currEffectValueList.GetEffectHP(species, isRanger);
}
int ZURelicController::GetEffectAtk(Defs::SPECIES species, bool isRanger) const
{
    return m_currEffectValueList.GetEffectAtk(species, isRanger);
}
int ZURelicController::GetEffectDef(Defs::SPECIES species, bool isRanger) const
{
    return m_currEffectValueList.GetEffectDef(species, isRanger);
}
Formula::SpecEffects ZURelicController::GetSpecEffects(Defs::SPECIES species, bool isRanger)
{
    return m_currEffectValueList.GetSpecEffects(species, isRanger);
}

std::string ZURelicController::GetDisplayEffectValue(int32_t re, int32_t value)
{
    return ZURelicEffectSums::GetDisplayEffectValue(re, value);
}

// ---- Save --------------------------------------------------------------------------------------

void ZURelicController::FillSave(ZUSaveLiveState& save)
{
    // Emptied first, so that relics left from an earlier filling are not saved twice or after
    // their sale.
    save.relics.clear();
    save.relics.reserve(_items.size());
    for (const auto& [id, relic] : _items)
        save.relics.push_back(relic.AsItem());
    save.relicShop = _shopItemIndexList;
    // Asks for the timer's end at this moment instead of storing _shopEndTime, which holds the
    // value taken from the loaded save.
    save.relicShopEndTime = GetShopEndTime();
}
