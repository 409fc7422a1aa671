/*
 * Keeps the player's magic records and runs what hangs on them: slot buttons, list, purchases,
 * casts for both sides, cooldowns and silences. Opening a magic and unlocking or releasing a slot
 * take two steps: a request to the server API, then a Response method that changes the state;
 * level-ups and slotting change it at once. A player's cast starts a cooldown in the
 * ZUDegreeController, whose callbacks write the time left into the record and its button. Init has
 * to run first, since it makes the timers, loads the records and registers for saving.
 */
#include "weapons/ZUMagicController.h"

#include <algorithm>
#include <cmath>

#include <spdlog/spdlog.h>

#include "data/ZUDataManager.h"
#include "engine/App.h"
#include "engine/Application.h"
#include "engine/MethodTable.h"
#include "engine/Objects.h"
#include "engine/ResourceRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/TableCell.h"
#include "server/KWAnalytics.h"
#include "server/ZULambdaAPI.h"
#include "server/ZULambdaNotice.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommonDia.h"
#include "state/SAVELOAD_100.h"
#include "state/ZULocalUser.h"
#include "weapons/IWeaponHost.h"
#include "weapons/ZUMagicDesc.h"
#include "weapons/ZUMagicSpell.h"
#include "weapons/ZUMagicTemplates.h"

namespace {
constexpr const char* CELL_REUSE_ID = "CellMagic";
// Slot numbers run from 0 to the unlocked index inclusive, so an index of 0 means one usable slot.
constexpr int MAX_UNLOCK_INDEX = Defs::MAX_AVAILABLE_MAGICS - 1;
// Levels count from 0, so the top one is MAX_MAGIC_LEVEL - 1.
constexpr int MAX_LEVEL_INDEX = Defs::MAX_MAGIC_LEVEL - 1;

// Anchor ranges in the button bar of the k-th shown button, by how many show.
struct AnchorRange {
    float min;
    float max;
};
// The row is the number shown minus one, the column the place from the left. The bar fills from
// the right: a single button takes 0.66 to 1.0, and a second one goes to its left.
constexpr AnchorRange ANCHORS[Defs::MAX_AVAILABLE_MAGICS][Defs::MAX_AVAILABLE_MAGICS] = {
    {{0.66f, 1.0f}, {0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.33f, 0.66f}, {0.66f, 1.0f}, {0.0f, 0.0f}},
    {{0.0f, 0.33f}, {0.33f, 0.66f}, {0.66f, 1.0f}},
};

} // namespace

ZUMagicController* ZUMagicController::Find() { return engine::find_first<ZUMagicController>(); }

// ---- Set-up and display ---------------------------------------------------------

void ZUMagicController::Init()
{
    // A second run would add another timer child and register the cooldown callbacks twice.
    if (_isStarted)
        return;
    engine::GameObject& timerGO = engine::create_object(TIMER_OBJECT_NAME, &game_object());
    m_timerC = &timerGO.add_component<ZUTimerController>();

    // A cooldown controller already on the object is kept; one is added only when there is none.
    ZUDegreeController* degree = game_object().get<ZUDegreeController>();
    if (!degree)
        degree = &game_object().add_component<ZUDegreeController>();
    // Scaled frame time: the speed buffs shorten cooldowns.
    degree->Init(false, 0.0);
    _degreeC = degree;
    degree->OnRefreshedUpgrade().add([this](int32_t id) { UpdateMethod(id); }, engine::Ref<engine::Object>(this));
    degree->OnCompletedUpgrade().add([this](int32_t id) { CompleteMethod(id); }, engine::Ref<engine::Object>(this));

    _magicPool.clear();
    _enemyMagicPool.clear();
    if (m_tableView)
        m_tableView->set_data_source(this);
    _isStarted = true;
    _magicDataList.clear();

    ZULocalUser& user = ZULocalUser::Instance();
    user.RegistDisplayToken(TOKEN::HONOR, &game_object());
    user.RegistDisplayToken(TOKEN::DIAMOND, &game_object());

    Reset();
    // The flag records the registration, so on_destroy removes the provider only if it was added.
    if (!_isSaveProvider) {
        SAVELOAD_100::AddSaveProvider(this);
        _isSaveProvider = true;
    }
}

void ZUMagicController::Reset()
{
    const ZULocalUser& user = ZULocalUser::Instance();
    _magicDataList.clear();
    // The list takes pointers, not copies, so later level and slot changes are made on the very
    // records handed over here.
    for (const auto& record : user.GetLoadedMagicData())
        _magicDataList.push_back(record);
    // An index outside the range is pulled back into it, because SelectMagicSlot uses it as the
    // upper limit for slots.
    _unlockMagicIndex = std::clamp(user.GetLoadedUnlockMagicIndex(), 0, MAX_UNLOCK_INDEX);
    RefreshDisplay();
    // The list was bound before the records were taken.
    ReloadList();
}

void ZUMagicController::RefreshDisplay()
{
    // Keyed by slot: if two records named the same slot, the later one would be shown.
    std::map<int, int> slots; // slot -> magic index
    for (size_t i = 0; i < _magicDataList.size(); ++i) {
        ZUMagicData& record = *_magicDataList[i];
        const int id = static_cast<int>(i);
        // Resumes a cooldown that was loaded with time left: a _time of 12 starts one of 12
        // seconds. The IsExist test keeps a refresh from restarting one that is already running.
        if (record._time > 0 && _degreeC && !_degreeC->IsExist(id))
            _degreeC->StartUpgradeWithDuration(id, static_cast<double>(record._time));
        // A negative _deckNum means the magic is on no slot.
        if (record._deckNum >= 0 && record._deckNum < Defs::MAX_AVAILABLE_MAGICS)
            slots[record._deckNum] = id;
    }
    LayoutButtons(slots);
    if (IMagicSlotMenu* menu = _topMenu.get())
        menu->Reset(_unlockMagicIndex, slots);
}

void ZUMagicController::LayoutButtons(const std::map<int, int>& slots)
{
    // Buttons close up over empty slots: with slots 0 and 2 taken, shown is 2, slot 0 gets 0.33 to
    // 0.66 and slot 2 gets 0.66 to 1.0.
    const int shown = static_cast<int>(slots.size());
    int next = 0;
    for (int s = 0; s < Defs::MAX_AVAILABLE_MAGICS; ++s) {
        IMagicButton* button = _magicButtons[static_cast<size_t>(s)].get();
        if (!button)
            continue;
        // The button is known only by its interface, so the cast finds the component that leads to
        // its game object.
        auto* component = dynamic_cast<engine::Component*>(button);
        engine::GameObject* go = component ? &component->game_object() : nullptr;
        const auto slot = slots.find(s);
        if (slot == slots.end()) {
            if (go)
                go->set_active(false);
            continue;
        }
        const int index = slot->second;
        if (go) {
            go->set_active(true);
            // This slot was found in the map, so shown is at least 1 and the row index cannot be
            // negative.
            const AnchorRange range = ANCHORS[shown - 1][next];
            go->rect().anchor_min = {range.min, 0.0f};
            go->rect().anchor_max = {range.max, 1.0f};
        }
        ++next;
        button->Init(index);
        // RefreshDisplay starts loaded cooldowns before it calls this; in the other order a magic
        // with time left would look ready here and have its _time wiped.
        if (_degreeC && _degreeC->IsExist(index)) {
            button->SetOn(false);
        } else {
            button->SetOn(true);
            _magicDataList[static_cast<size_t>(index)]->_time = 0;
        }
    }
}

void ZUMagicController::on_enable()
{
    // Before Init there are no records to list, and Init reloads the list itself.
    if (_isStarted)
        ReloadList();
}

void ZUMagicController::on_destroy()
{
    if (_isSaveProvider)
        SAVELOAD_100::RemoveSaveProvider(this);
    _isSaveProvider = false;
}

void ZUMagicController::ReloadList()
{
    if (engine::TableView* table = m_tableView.get())
        table->reload();
}

void ZUMagicController::ChangedTokenNum(const ZUDouble&)
{
    engine::TableView* table = m_tableView.get();
    if (!table || !table->game_object().active_in_hierarchy())
        return;
    // Redraws the visible cells in place, without a reload; the new amount is not needed, as
    // ResetDisplay takes no argument.
    for (int row : table->visible_rows())
        if (engine::TableCell* cell = table->cell_at(row))
            if (auto* magicCell = cell->game_object().get<IMagicCell>())
                magicCell->ResetDisplay();
}

void ZUMagicController::ChangedTokenNumValue(const engine::Value& num)
{
    // A value that holds no ZUDouble is turned into 0, so the call still refreshes the cells.
    const ZUDouble* value = num.get_opaque<ZUDouble>();
    ChangedTokenNum(value ? *value : ZUDouble(0));
}

void ZUMagicController::ClearMagics()
{
    // Only the references are dropped; the spell objects are not destroyed here, and the next cast
    // of a magic makes a new one.
    _magicPool.clear();
    _enemyMagicPool.clear();
    StopSilenceMy();
    StopSilenceEnemy();
}

void ZUMagicController::SetMagicButtons(const std::array<IMagicButton*, Defs::MAX_AVAILABLE_MAGICS>& buttons)
{
    for (size_t i = 0; i < buttons.size(); ++i)
        _magicButtons[i] = buttons[i];
}

void ZUMagicController::SetTopMenu(IMagicSlotMenu* topMenu) { _topMenu = topMenu; }

void ZUMagicController::SetTableView(engine::TableView* tableView, std::string cellTemplate)
{
    m_tableView = tableView;
    m_cellTemplate = std::move(cellTemplate);
    // Before Init the table is only remembered and Init binds it, so the two calls may come in
    // either order.
    if (tableView && _isStarted)
        tableView->set_data_source(this);
}

// ---- Queries ----------------------------------------------------------------------

ZUMagicData* ZUMagicController::GetMagicData(int magicIndex) const
{
    // The position in the list doubles as the magic index. Outside the list, or before the records
    // are loaded, the answer is null, which callers take as an unknown magic.
    if (magicIndex < 0 || static_cast<size_t>(magicIndex) >= _magicDataList.size())
        return nullptr;
    return _magicDataList[static_cast<size_t>(magicIndex)].get();
}

int ZUMagicController::GetMagicLevel(int index) const
{
    const ZUMagicData* record = GetMagicData(index);
    // An unknown magic reads as 0, the same as one at its first level.
    return record ? record->_level : 0;
}

bool ZUMagicController::IsOpened(int index) const
{
    const ZUMagicData* record = GetMagicData(index);
    return record && record->_isOpened;
}

bool ZUMagicController::IsOnDeck(int index) const
{
    const ZUMagicData* record = GetMagicData(index);
    return record && record->_deckNum >= 0;
}

double ZUMagicController::GetDegreeRemain(int index) const
{
    const ZUDegreeController* degree = _degreeC.get();
    return degree && degree->IsExist(index) ? degree->GetRemainTime(index) : 0.0;
}

// The fraction is cut off, so with 0.9 seconds left this gives 0 while IsCoolingDown is still
// true.
int ZUMagicController::GetDegreeTime(int index) const { return static_cast<int>(GetDegreeRemain(index)); }

bool ZUMagicController::IsCoolingDown(int index) const
{
    const ZUDegreeController* degree = _degreeC.get();
    return degree && degree->IsExist(index);
}

std::string ZUMagicController::GetLevelDesc(int magicIndex, int lev)
{
    return ZUMagicDesc::GetLevelDesc(magicIndex, lev);
}

int ZUMagicController::GetLevelUpCost(int index) const
{
    const ZUMagicData* record = GetMagicData(index);
    // -1 stands for no price: the magic is unknown or at its top level.
    if (!record || record->_level + 1 > MAX_LEVEL_INDEX)
        return -1;
    const ZU_DB::MagicParam& row = ZUDataManager::Instance().GetMagicInfo(index);
    // The price rises by one unit per level: with a start of 100 and a unit of 50, going up from
    // level 2 costs 200.
    return row.CostStart() + record->_level * row.CostUnit();
}

// ---- Purchases and slots ----------------------------------------------------------

void ZUMagicController::ClickOpen(int index)
{
    const ZUMagicData* record = GetMagicData(index);
    if (!record) {
        spdlog::warn("ZUMagicController: open of unknown magic {}", index);
        return;
    }
    if (record->_isOpened) {
        spdlog::warn("ZUMagicController: magic {} is already open", index);
        return;
    }
    // Magics are bought in index order.
    if (index >= 1 && !IsOpened(index - 1)) {
        spdlog::warn("ZUMagicController: magic {} cannot open before magic {}", index, index - 1);
        return;
    }
    const int cost = ZUDataManager::Instance().GetMagicInfo(index).OpenCost();
    PopupManager* pm = PopupManager::Instance();
    if (!pm)
        return;
    // The popup can outlive this controller, so its callback holds a Ref and does nothing once the
    // controller is gone. The cost is captured too, so the price checked is the one shown.
    engine::Ref<ZUMagicController> self = this;
    pm->Show(POPUP::COMMON_DIAMOND, static_cast<uint32_t>(cost),
             engine::Value(static_cast<int32_t>(PopupCommonDia::DESC::OPEN_MAGIC)), [self, index, cost] {
                 if (ZUMagicController* c = self.get())
                     c->ConfirmOpen(index, cost);
             });
}

void ZUMagicController::ConfirmOpen(int index, int cost)
{
    // The balance is checked on confirmation, since it may have changed while the popup was open.
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, cost)) {
        ZULambdaNotice::Show(PopupCommon::DESC::NOT_ENOUGH_DIA);
        return;
    }
    ZULambdaAPI* api = ZULambdaAPI::Instance();
    // The record stays closed until ResponseOpenMagic; the event is logged once the call is
    // accepted, not once the magic is open.
    if (!api || !api->CallOpenMagic(cost, index))
        return;
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventMagicOpen(index);
}

void ZUMagicController::ClickLeveUp(int index)
{
    ZUMagicData* record = GetMagicData(index);
    // Must come before the price is used, because GetLevelUpCost gives -1 at the top level.
    if (!record || record->_level + 1 > MAX_LEVEL_INDEX)
        return;
    const int cost = GetLevelUpCost(index);
    ZULocalUser& user = ZULocalUser::Instance();
    if (!user.IsFullToken(TOKEN::HONOR, cost))
        return;
    // The level and the payment both change before SaveMB, so it runs with the two in step.
    record->LevelUp();
    user.SpendToken(TOKEN::HONOR, ZUDouble(cost));
    user.SaveMB();
    if (KWAnalytics* analytics = KWAnalytics::Instance())
        analytics->EventMagicUpgrade(index);
    engine::TableView* table = m_tableView.get();
    if (table && table->game_object().active_in_hierarchy())
        if (engine::TableCell* cell = table->cell_at(index))
            if (auto* magicCell = cell->game_object().get<IMagicCell>())
                magicCell->FxUpgrade();
}

void ZUMagicController::UnlockMagicSlot()
{
    if (_unlockMagicIndex >= MAX_UNLOCK_INDEX) {
        spdlog::warn("ZUMagicController: every magic slot is already unlocked");
        return;
    }
    // Too few diamonds ends the request without a notice, unlike in ConfirmOpen.
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_MAGIC_SLOT))
        return;
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallUnlockMagicSlot(Defs::COST_MAGIC_SLOT);
}

void ZUMagicController::ReleaseMagicSlot(int magicIndex)
{
    // Checked before the diamonds, so nobody is charged for releasing a magic that is on no slot.
    if (!IsOnDeck(magicIndex)) {
        spdlog::warn("ZUMagicController: magic {} is on no slot to release", magicIndex);
        return;
    }
    if (!ZULocalUser::Instance().IsFullToken(TOKEN::DIAMOND, Defs::COST_RELEASE_MAGIC))
        return;
    if (ZULambdaAPI* api = ZULambdaAPI::Instance())
        api->CallReleaseMagicSlot(Defs::COST_RELEASE_MAGIC, magicIndex);
}

bool ZUMagicController::SelectMagicSlot(int magicIndex, int slotNum)
{
    ZUMagicData* record = GetMagicData(magicIndex);
    // A magic already on a slot is refused, not moved; it has to be released first, which costs
    // diamonds.
    if (!record || !record->_isOpened || record->_deckNum >= 0) {
        spdlog::warn("ZUMagicController: magic {} cannot go on a slot (closed, unknown or slotted)", magicIndex);
        return false;
    }
    // The limit is inclusive: with an unlocked index of 1, slots 0 and 1 are accepted and slot 2
    // is refused.
    if (slotNum < 0 || slotNum > _unlockMagicIndex) {
        spdlog::warn("ZUMagicController: magic slot {} is locked", slotNum);
        return false;
    }
    // Keeps one magic per slot, which the slot map in RefreshDisplay relies on.
    for (const auto& other : _magicDataList)
        if (other->_deckNum == slotNum) {
            spdlog::warn("ZUMagicController: magic slot {} already holds magic {}", slotNum, other->_index);
            return false;
        }
    record->SetDeck(slotNum);
    RefreshDisplay();
    return true;
}

void ZUMagicController::ResponseOpenMagic(int magicIndex)
{
    // The index comes from a reply, so it must be valid in itself and also lie within the loaded
    // list.
    ZUMagicData* record = IsValidIndex(magicIndex) ? GetMagicData(magicIndex) : nullptr;
    if (!record) {
        spdlog::warn("ZUMagicController: open reply names no magic ({})", magicIndex);
        return;
    }
    record->Open();
    if (PopupManager* pm = PopupManager::Instance())
        pm->ClosePopupIfAlive(POPUP::COMMON_DIAMOND);
    ZULocalUser::Instance().AddToken(TOKEN::DIAMOND, ZUDouble(0));
}

void ZUMagicController::ResponseUnlockMagicSlot()
{
    // The cap keeps a reply that arrives with all slots unlocked from pushing the index past the
    // last one.
    _unlockMagicIndex = std::min(_unlockMagicIndex + 1, MAX_UNLOCK_INDEX);
    RefreshDisplay();
}

void ZUMagicController::ResponseReleaseMagicSlot(int magic_index)
{
    // Matches the record's own _index; a number that no record carries releases nothing.
    for (const auto& record : _magicDataList)
        if (record->_index == magic_index)
            record->SetDeckOff();
    RefreshDisplay();
}

// ---- Casting ------------------------------------------------------------------------

bool ZUMagicController::CanCast() const
{
    // The host is looked up among the parents on each call; without one, casting is refused.
    const IWeaponHost* host = game_object().get_in_parent<IWeaponHost>();
    return host && host->IsMagicCastAllowed();
}

bool ZUMagicController::ReadParams(int index, int lev, int& p0, int& p1, int& p2) const
{
    // Callers here ignore the result, so the outputs are zeroed first: a lookup that writes
    // nothing leaves zeros instead of stale values.
    p0 = p1 = p2 = 0;
    return ZUDataManager::Instance().GetParamFromLev(index, lev, p0, p1, p2);
}

double ZUMagicController::GetCooldownSeconds(int index, int lev) const
{
    int p0 = 0, p1 = 0, p2 = 0;
    ReadParams(index, lev, p0, p1, p2);
    // MORPH takes its cooldown from its first level parameter and TELEPORT from its second, so
    // theirs can vary with level; the other magics share one fixed delay.
    if (index == Defs::Index(Defs::MAGIC_INDEX::MORPH))
        return static_cast<double>(p0);
    if (index == Defs::Index(Defs::MAGIC_INDEX::TELEPORT))
        return static_cast<double>(p1);
    return static_cast<double>(Defs::DELAY_BASE_MAGIC);
}

IMagicCaller* ZUMagicController::UseSpell(SpellPool& pool, int index)
{
    // Each pool holds one spell per magic, made on its first cast and reused for as long as it is
    // alive.
    if (engine::Component* alive = pool[index].get())
        if (auto* spell = dynamic_cast<IMagicCaller*>(alive))
            return spell;
    // The lookup above adds an empty entry when there was none; erasing it means a failed creation
    // leaves nothing in the pool.
    pool.erase(index);
    IWeaponHost* host = game_object().get_in_parent<IWeaponHost>();
    engine::GameObject* root = host ? host->GetAllObjectsRoot() : nullptr;
    if (!root)
        return nullptr;
    engine::GameObject* made =
        engine::app().resources().instantiate(ZUMagicTemplates::TemplatePath(index), root, engine::Vec3{0.0f, 0.0f, 0.0f});
    IMagicCaller* spell = made ? made->get<IMagicCaller>() : nullptr;
    if (!spell) {
        spdlog::error("ZUMagicController: no spell on \"{}\"", ZUMagicTemplates::TemplatePath(index));
        // An object without a spell is removed at once, or each failed cast would leave another
        // one under the root.
        if (made)
            engine::destroy(made);
        return nullptr;
    }
    // Host and controller are set before InitInfo, so they are in place when it runs.
    if (auto* own = dynamic_cast<ZUMagicSpell*>(spell)) {
        own->SetHost(host);
        own->SetMagicController(this);
    }
    spell->InitInfo();
    pool[index] = dynamic_cast<engine::Component*>(spell);
    return spell;
}

bool ZUMagicController::ClickMagicButton(int index)
{
    const ZUMagicData* record = GetMagicData(index);
    if (!record || !CanCast())
        return false;
    IWeaponHost* host = game_object().get_in_parent<IWeaponHost>();
    ZUBaseActor* caster = host ? host->GetLeader(false) : nullptr;
    IMagicCaller* spell = caster ? UseSpell(_magicPool, index) : nullptr;
    // All refusals come before the cooldown starts, so a cast that fails costs no waiting time.
    if (!spell)
        return false;
    int p0 = 0, p1 = 0, p2 = 0;
    ReadParams(index, record->_level, p0, p1, p2);
    if (_degreeC)
        _degreeC->StartUpgradeWithDuration(index, GetCooldownSeconds(index, record->_level));
    spell->Run(caster, p0, p1, p2);
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::FX_MAGIC, 0, engine::Value(static_cast<int32_t>(index)));
    return true;
}

bool ZUMagicController::RunEnemyMagic(int index, int lev)
{
    // Both come from another player's upload.
    if (!IsValidIndex(index)) {
        spdlog::warn("ZUMagicController: opponent magic {} skipped", index);
        return false;
    }
    // A level out of range is corrected, while an unknown magic is refused above.
    lev = std::clamp(lev, 0, MAX_LEVEL_INDEX);
    if (!CanCast())
        return false;
    IWeaponHost* host = game_object().get_in_parent<IWeaponHost>();
    ZUBaseActor* caster = host ? host->GetLeader(true) : nullptr;
    // The enemy has its own pool, so both sides can use the same magic without sharing a spell
    // object. No cooldown starts here.
    IMagicCaller* spell = caster ? UseSpell(_enemyMagicPool, index) : nullptr;
    if (!spell)
        return false;
    int p0 = 0, p1 = 0, p2 = 0;
    ReadParams(index, lev, p0, p1, p2);
    spell->Run(caster, p0, p1, p2);
    return true;
}

IMagicCaller* ZUMagicController::GetSpell(int index, bool isEnemy) const
{
    const SpellPool& pool = isEnemy ? _enemyMagicPool : _magicPool;
    // Uses find and not the index operator, so a query neither makes a spell nor adds an empty
    // entry.
    const auto it = pool.find(index);
    return it == pool.end() ? nullptr : dynamic_cast<IMagicCaller*>(it->second.get());
}

void ZUMagicController::UpdateMethod(int index)
{
    ZUMagicData* record = GetMagicData(index);
    if (!record || !_degreeC)
        return;
    const double remain = _degreeC->GetRemainTime(index);
    // Whole seconds only: 7.8 seconds left is recorded and shown as 7.
    record->_time = static_cast<int>(remain);
    const float per = _degreeC->GetPercentTime(index);
    // The callback's id is a magic index, so buttons are matched by the magic they carry, not by
    // slot; a magic on no slot still gets its _time updated.
    for (const auto& ref : _magicButtons)
        if (IMagicButton* button = ref.get())
            if (button->GetIndex() == index)
                button->SetTimer(record->_time, per);
}

void ZUMagicController::CompleteMethod(int index)
{
    ZUMagicData* record = GetMagicData(index);
    if (!record)
        return;
    // A leftover time above 0 would make the next RefreshDisplay start the finished cooldown
    // again.
    record->_time = 0;
    for (const auto& ref : _magicButtons)
        if (IMagicButton* button = ref.get())
            if (button->GetIndex() == index)
                button->SetOn(true);
}

// ---- Silence --------------------------------------------------------------------------

void ZUMagicController::SetSilenceMagic(Defs::ZUALLY_TYPE allyType, float sec)
{
    IWeaponHost* host = game_object().get_in_parent<IWeaponHost>();
    // ALLIANCE silences the enemy, any other value the player. The timer calls the method by this
    // name, so it must match an entry in method_table.
    const char* stop = allyType == Defs::ZUALLY_TYPE::ALLIANCE ? "StopSilenceEnemy" : "StopSilenceMy";
    if (host) {
        // The latest end wins: an earlier silence's end must not cut this one short.
        host->Stop_Timer(&game_object(), stop);
        host->Start_Timer(&game_object(), stop, sec);
    }
    if (allyType == Defs::ZUALLY_TYPE::ALLIANCE) {
        isSilencingEnemy = true;
        AniFxSilentsEnemy();
    } else {
        isSilencingMy = true;
        AniFxSilents();
    }
}

void ZUMagicController::StopSilenceMy()
{
    isSilencingMy = false;
    // Clears hidden buttons as well, though AniFxSilents starts only on active ones, so a button
    // hidden during a silence does not keep its effect.
    for (const auto& ref : _magicButtons)
        if (IMagicButton* button = ref.get())
            button->disActiveSilent();
}

void ZUMagicController::StopSilenceEnemy()
{
    isSilencingEnemy = false;
    if (IWeaponHost* host = game_object().get_in_parent<IWeaponHost>())
        host->ShowEnemyMagicSilence(false);
}

void ZUMagicController::ResetMagicSilent()
{
    // Pending end timers are not stopped here. One that fires later merely clears its side again,
    // and a new silence stops the old timer of its side first.
    StopSilenceMy();
    StopSilenceEnemy();
}

void ZUMagicController::AniFxSilents()
{
    for (const auto& ref : _magicButtons) {
        IMagicButton* button = ref.get();
        auto* component = dynamic_cast<engine::Component*>(button);
        if (button && component && component->game_object().active_in_hierarchy())
            button->AniFxSilent();
    }
}

void ZUMagicController::AniFxSilentsEnemy()
{
    // The controller's buttons belong to the player, so the enemy's silence is shown by the host.
    if (IWeaponHost* host = game_object().get_in_parent<IWeaponHost>())
        host->ShowEnemyMagicSilence(true);
}

// ---- Own named-timer service ----------------------------------------------------------

void ZUMagicController::Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                    float dur, bool isRepeat, const engine::Value& obj)
{
    // Goes to the timer object made in Init and does nothing before that. The ends of silences are
    // asked of the host instead.
    if (ZUTimerController* timer = m_timerC.get())
        timer->Start_Timer(target, func, dur, isRepeat, obj);
}

void ZUMagicController::Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                                   const engine::Value& obj)
{
    if (ZUTimerController* timer = m_timerC.get())
        timer->Stop_Timer(target, func, obj);
}

void ZUMagicController::Stop_TimerAll()
{
    if (ZUTimerController* timer = m_timerC.get())
        timer->Stop_TimerAll();
}

void ZUMagicController::Stop_TimerAll(const engine::Ref<engine::GameObject>& target)
{
    if (ZUTimerController* timer = m_timerC.get())
        timer->Stop_TimerAll(target);
}

// ---- The magic list ---------------------------------------------------------------------

int ZUMagicController::rows(engine::TableView&) { return static_cast<int>(_magicDataList.size()); }

float ZUMagicController::row_height(engine::TableView&, int)
{
    // A fixed fraction of the screen width, the same for every row.
    return static_cast<float>(engine::app().application().screen_width()) / ROW_HEIGHT_DIVISOR;
}

engine::TableCell* ZUMagicController::cell_for_row(engine::TableView& table, int row)
{
    const ZUMagicData* record = GetMagicData(row);
    if (!record)
        return nullptr;
    engine::TableCell* cell = table.dequeue(CELL_REUSE_ID);
    if (!cell) {
        engine::GameObject* made =
            m_cellTemplate.empty() ? nullptr : engine::app().resources().instantiate(m_cellTemplate);
        cell = made ? made->get<engine::TableCell>() : nullptr;
        if (!cell)
            return nullptr;
        // A new cell needs this id, or dequeue could not find it for reuse.
        cell->set_reuse_id(CELL_REUSE_ID);
    }
    auto* magicCell = cell->game_object().get<IMagicCell>();
    if (!magicCell)
        return cell;
    magicCell->Reset(_magicDataList[static_cast<size_t>(row)]);
    const int index = record->_index;
    engine::Ref<ZUMagicController> self = this;
    if (engine::Button* upgrade = magicCell->GetUpgradeButton()) {
        // A reused cell still has the handlers of its former row; if they stayed, one click would
        // act on two magics.
        upgrade->on_click.remove_all();
        upgrade->on_click.add([self, index] {
            if (ZUMagicController* c = self.get())
                c->ClickLeveUp(index);
        });
    }
    if (engine::Button* open = magicCell->GetOpenButton()) {
        open->on_click.remove_all();
        open->on_click.add([self, index] {
            if (ZUMagicController* c = self.get())
                c->ClickOpen(index);
        });
    }
    return cell;
}

void ZUMagicController::visibility_changed(engine::TableView&, int row, bool visible)
{
    spdlog::info("Row {} visibility changed to {}", row, visible);
}

// ---- Save ---------------------------------------------------------------------------------

void ZUMagicController::FillSave(ZUSaveLiveState& save)
{
    save.magics.clear();
    // The time comes from the running cooldown, not from _time, in whole seconds: 12.7 left is
    // stored as 12 and a ready magic as 0.
    for (const auto& record : _magicDataList)
        save.magics.push_back({record, std::max(GetDegreeTime(record->_index), 0)});
    save.unlockMagicIndex = _unlockMagicIndex;
}

const engine::MethodTable* ZUMagicController::method_table() const
{
    // The two StopSilence names are the strings that SetSilenceMagic hands to the timer; renaming
    // one here alone would leave that silence without its timed end.
    static const engine::MethodTable table(Component::method_table(),
                                           {{"ChangedTokenNum", &ZUMagicController::ChangedTokenNumValue},
                                            {"StopSilenceMy", &ZUMagicController::StopSilenceMy},
                                            {"StopSilenceEnemy", &ZUMagicController::StopSilenceEnemy}});
    return &table;
}
