#pragma once
// POPUP_MAGIC_SELECT (argument = slot number): one choice per magic, closed
// magics and magics already on a slot not choosable; the chosen magic is
// shown as a sample with its level and description, and the confirm button
// puts it on the slot. Confirming without a choice shows the common "select
// a magic" notice.
#include <vector>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "weapons/screens/FrameMagic.h"
#include "weapons/screens/MagicButtonSelectable.h"

class PopupMagicSelect : public engine::Component, public IPopup {
public:
    // Magics before this go on the first panel, the rest on the second.
    static constexpr int FIRST_PANEL_COUNT = 5;

    engine::Ref<engine::Button> _btnSelectMagic;
    engine::Ref<engine::GameObject> _panelMagics1;
    engine::Ref<engine::GameObject> _panelMagics2;
    engine::Ref<engine::GameObject> _panelSample;
    engine::Ref<engine::GameObject> _sampleGO;
    engine::Ref<engine::Text> _tNameSample;
    engine::Ref<engine::Text> _tLevSample;
    engine::Ref<engine::Text> _tDescSample;
    engine::Ref<FrameMagic> _frameMagic;
    std::vector<engine::Ref<MagicButtonSelectable>> _magicBtnSelection;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    void SelectMagicIndex(int index);
    // -1 while nothing is chosen.
    int GetSelectedIndex() const { return _selectedIndex; }

private:
    void ClickConfirm(int slot);
    void ShowSample(bool on);

    int _selectedIndex = -1;
    bool _isStarted = false;
};
