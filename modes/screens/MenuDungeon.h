#pragma once
// The dungeon tab's main view: one slot per dungeon, shown only while that
// dungeon is open, and the search button. The open flags mirror the dungeon
// controller's open timers (set by a timer's start, cleared by its end and,
// each time the tab is shown, for every dungeon without a timer). The search
// is free while no cooldown runs; during it the button sells a search for
// 200 dia through the server, unless every dungeon is open already.
#include <array>

#include "data/Defs.h"
#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

class MenuDungeon : public engine::Component {
public:
    static constexpr int NUM_DUNGEONS = Defs::MAX_DUNGEON;

    std::array<engine::Ref<engine::GameObject>, NUM_DUNGEONS> _imgDungeon;
    std::array<engine::Ref<engine::Button>, NUM_DUNGEONS> _btnDungeon;
    engine::Ref<engine::Button> _btnSearch;
    engine::Ref<engine::GameObject> _fxArrowSearch;

    // Hides the five slots; the flags stay.
    void Clear();
    void OpenDungeon(int num, bool isOpen);
    // Chooses between the free (true) and the paid search.
    void InteractableSearchButton(bool isOn);
    // At least one dungeon is closed.
    bool CheckEmptyDungeon() const;
    bool IsOpenDungeon(int num) const { return num >= 0 && num < NUM_DUNGEONS && _isOpenDungeon[static_cast<size_t>(num)]; }
    bool IsOnSearch() const { return _isOnSearch; }
    void ClickSearch();

protected:
    void awake() override;
    void start() override;
    void on_enable() override;

private:
    void ShowSlots();

    std::array<bool, NUM_DUNGEONS> _isOpenDungeon{};
    bool _isOnSearch = false;
};
