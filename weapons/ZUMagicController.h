#pragma once
// ZUMagicController: the player's ten magics. It keeps the ten records (the
// local user's loaded ones, shared), the unlocked slot count, the cooldown
// table, the spell instances of the player and of the PVP opponent, both
// sides' silence, and it is the data source of the magic list on the magic
// tab. It sends the three dia purchases of magic (open a magic, unlock a
// slot, release a magic from its slot) and applies their replies, and it owns
// a second named-timer service that battle rebuilds leave alone.
//
// It lives on a child object of "ZUGameController" (RegisterWeapons puts it
// there); the battle controller initialises it once and clears its casts at
// every battle build.
//
// The controller keeps its own invariants, whatever the screens do: at most
// one magic per slot, only opened magics on slots, no magic on a locked slot,
// magics opened in index order, at most two slots unlocked beyond the first.
// Nothing is cast, and no cooldown starts, while the battle is being rebuilt
// or is not fighting.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "data/Defs.h"
#include "data/ZUDouble.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Value.h"
#include "engine/ui/TableView.h"
#include "engine/ui/TableViewDataSource.h"
#include "shell/main/IMagicLink.h"
#include "state/ZUDegreeController.h"
#include "state/ZUSaveProvider.h"
#include "state/ZUTimerController.h"
#include "weapons/IMagicButton.h"
#include "weapons/IMagicCaller.h"
#include "weapons/IMagicCell.h"
#include "weapons/IMagicSlotMenu.h"
#include "weapons/ZUMagicData.h"

class ZUBaseActor;

class ZUMagicController : public engine::Component,
                          public IMagicLink,
                          public ZUSaveProvider,
                          public engine::TableViewDataSource {
public:
    static constexpr const char* TIMER_OBJECT_NAME = "TimerController";
    // Row height of the magic list: screen width / this.
    static constexpr float ROW_HEIGHT_DIVISOR = 6.1f;

    // The scene's one, or null.
    static ZUMagicController* Find();

    // ---- Set-up and display ---------------------------------------------------
    // Once: own timer service, cooldown table, token displays, then Reset.
    void Init() override;
    // Takes the local user's loaded records (the same objects) and unlock
    // count, then RefreshDisplay.
    void Reset();
    // Restarts saved cooldowns, lays out and binds the battle buttons, resets
    // the slot menu.
    void RefreshDisplay();
    // HONOR and DIAMOND changed (the number is not used): visible rows redraw.
    void ChangedTokenNum(const ZUDouble& num) override;
    // At every battle build: drops both sides' spell instances, ends both
    // silences. Records and cooldowns stay.
    void ClearMagics() override;
    ZUTimerController* GetInterfaceTimer() override { return m_timerC.get(); }

    // What the scene sets: the three battle buttons (by slot), the slot menu,
    // the magic list and the resource path of its cell template (a TableCell
    // with an IMagicCell on its object). Buttons and menu are components,
    // kept by weak handle.
    void SetMagicButtons(const std::array<IMagicButton*, Defs::MAX_AVAILABLE_MAGICS>& buttons);
    void SetTopMenu(IMagicSlotMenu* topMenu);
    void SetTableView(engine::TableView* tableView, std::string cellTemplate);

    // ---- Queries ----------------------------------------------------------------
    const std::vector<std::shared_ptr<ZUMagicData>>& GetAllMagicDatas() const { return _magicDataList; }
    // Null for an index outside the list.
    ZUMagicData* GetMagicData(int magicIndex) const;
    int GetUnlocakMagicIndex() const { return _unlockMagicIndex; }
    // 0-based; 0 for an unknown index.
    int GetMagicLevel(int index) const;
    bool IsOpened(int index) const;
    bool IsOnDeck(int index) const;
    // Remaining cooldown truncated to whole seconds; 0 when none runs.
    int GetDegreeTime(int index) const;
    // The running cooldown, unrounded; 0 when none runs.
    double GetDegreeRemain(int index) const;
    bool IsCoolingDown(int index) const;
    // The description of a magic's level, for the screens (ZUMagicDesc).
    static std::string GetLevelDesc(int magicIndex, int lev);
    // The honor price of the next level, or -1 at the highest level.
    int GetLevelUpCost(int index) const;
    bool IsStarted() const { return _isStarted; }

    // ---- Purchases and slots ------------------------------------------------------
    // Asks to confirm the dia price, then sends "open_magic"; nothing changes
    // before the reply.
    void ClickOpen(int index);
    // Honor, local: the price of the current level, then one level up.
    void ClickLeveUp(int index);
    // Sends "unlock_magic_slot" when a slot is still locked and dia suffice.
    void UnlockMagicSlot();
    // Sends "release_magic_slot" for a slotted magic when dia suffice.
    void ReleaseMagicSlot(int magicIndex);
    // Local and free; refused (false, with a warning) for a locked or occupied
    // slot, or a closed or already slotted magic.
    bool SelectMagicSlot(int magicIndex, int slotNum);
    // Server replies, applied only once the reply's dia step succeeded.
    void ResponseOpenMagic(int magicIndex);
    void ResponseUnlockMagicSlot();
    void ResponseReleaseMagicSlot(int magic_index);

    // ---- Casting --------------------------------------------------------------------
    // The player's cast (from a battle button): starts the cooldown, runs the
    // spell with the player's leader, shows the cast popup. False when nothing
    // was cast (rebuild under way, not fighting, unknown index): the button
    // then stays on.
    bool ClickMagicButton(int index);
    // The PVP opponent's cast with its own level: no cooldown, no buttons.
    bool RunEnemyMagic(int index, int lev);
    // The cooldown table's refresh and completion events.
    void UpdateMethod(int index);
    void CompleteMethod(int index);
    // The cooldown of a cast of that magic at that level, in seconds.
    double GetCooldownSeconds(int index, int lev) const;

    // ---- Silence ----------------------------------------------------------------------
    // From the silence spell with the caster's side: ALLIANCE silences the
    // opponent, any other side the player. The latest end wins.
    void SetSilenceMagic(Defs::ZUALLY_TYPE allyType, float sec);
    void StopSilenceMy();
    void StopSilenceEnemy();
    void ResetMagicSilent();
    bool IsSilentMe() const { return isSilencingMy; }
    bool IsSilentEnemy() const { return isSilencingEnemy; }
    void AniFxSilents();
    void AniFxSilentsEnemy();

    // ---- Own named-timer service (outlives battle rebuilds) ---------------------------
    void Start_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func, float dur,
                     bool isRepeat, const engine::Value& obj = {});
    void Stop_Timer(const engine::Ref<engine::GameObject>& target, const std::string& func,
                    const engine::Value& obj = {});
    void Stop_TimerAll();
    void Stop_TimerAll(const engine::Ref<engine::GameObject>& target);

    // ---- The magic list's data source ---------------------------------------------------
    int rows(engine::TableView& table) override;
    float row_height(engine::TableView& table, int row) override;
    engine::TableCell* cell_for_row(engine::TableView& table, int row) override;
    void visibility_changed(engine::TableView& table, int row, bool visible) override;

    // ---- Save --------------------------------------------------------------------------
    void FillSave(ZUSaveLiveState& save) override;

    // The spell instance a side holds for a magic, or null.
    IMagicCaller* GetSpell(int index, bool isEnemy) const;

    const engine::MethodTable* method_table() const override;

protected:
    void on_enable() override;
    void on_destroy() override;

private:
    using SpellPool = std::map<int, engine::Ref<engine::Component>>;

    static bool IsValidIndex(int index) { return index >= 0 && index < Defs::TOTAL_MAGICS; }
    bool CanCast() const;
    // The spell of that side, made (and InitInfo'd) when there is none alive.
    IMagicCaller* UseSpell(SpellPool& pool, int index);
    bool ReadParams(int index, int lev, int& p0, int& p1, int& p2) const;
    void LayoutButtons(const std::map<int, int>& slots);
    void ReloadList();
    void ConfirmOpen(int index, int cost);
    void ChangedTokenNumValue(const engine::Value& num);

    std::vector<std::shared_ptr<ZUMagicData>> _magicDataList;
    int _unlockMagicIndex = 0;
    bool _isStarted = false;
    SpellPool _magicPool;
    SpellPool _enemyMagicPool;
    std::string m_cellTemplate;
    engine::Ref<engine::TableView> m_tableView;
    std::array<engine::Ref<IMagicButton>, Defs::MAX_AVAILABLE_MAGICS> _magicButtons;
    engine::Ref<IMagicSlotMenu> _topMenu;
    engine::Ref<ZUDegreeController> _degreeC;
    engine::Ref<ZUTimerController> m_timerC;
    bool isSilencingMy = false;
    bool isSilencingEnemy = false;
    bool _isSaveProvider = false;
};
