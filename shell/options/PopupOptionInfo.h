#pragma once
// POPUP_OPTION_INFO: the player's name, id, total rebirths, best stage and
// total medals, each a localised label and a white value. Values go through
// the rich-text escape: a name cannot bring markup of its own.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

class PopupOptionInfo : public engine::Component, public IPopup {
public:
    engine::Ref<engine::Text> _tName;
    engine::Ref<engine::Text> _tId;
    engine::Ref<engine::Text> _tTotalRebirth;
    engine::Ref<engine::Text> _tMaxStage;
    engine::Ref<engine::Text> _tTotalMedals;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // Redraw the name line only ("ResetName" is called by name after a
    // nickname change).
    void ResetName();
    void Refresh() { ResetName(); }

    const engine::MethodTable* method_table() const override;
};
