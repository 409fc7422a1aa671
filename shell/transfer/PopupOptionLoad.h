#pragma once
// POPUP_LOAD ("UI/Popup/Option Load"): takes a transfer code typed on its
// keypad (ZULoadButton), downloads the save stored under it and takes it
// over: the local save is replaced, saving stops for the rest of the run and
// the load-complete notice quits the app, so the next start loads it.
//
// Two modes: ordinary (white title, the ordinary load button) and rebirth
// (green title, the rebirth load button), entered only when the server says
// the code is a rebirth code; every show returns to the ordinary mode.
//
// A downloaded save replaces the local one only when it passes every check
// the save reader makes; otherwise the load error is shown and nothing
// changes.
#include <string>

#include "engine/Handle.h"
#include "engine/MethodTable.h"
#include "engine/Value.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"
#include "shell/ZUValueReciever.h"

class PopupOptionLoad : public ZUValueReciever, public IPopup {
public:
    // Codes of this length or shorter are never sent.
    static constexpr size_t MIN_CODE_LENGTH_EXCLUSIVE = 7;

    engine::Ref<engine::Text> currCode;
    engine::Ref<engine::Button> btnConfirm;
    engine::Ref<engine::Button> btnConfirmRebirth;
    engine::Ref<engine::Button> btnClose;
    engine::Ref<engine::Text> tTitle;
    engine::Ref<engine::Text> tDesc;

    void GoActive() override;
    void GoActive(PopupAction) override {}
    // The keypad changed the code (the value is not used).
    void Notify(int value) override;
    void ClickLoad();
    void ClickLoadRebirth();
    // LOAD: an error, the switch to rebirth codes, or a save to take over.
    void NotifyReq(const engine::Value& dict);

    bool IsRebirthMode() const { return _rebirthMode; }

    const engine::MethodTable* method_table() const override;

protected:
    void start() override;

private:
    void ShowCode();
    void EnterRebirthMode();
    // Sends the typed code with `call` after disabling `button`.
    void SendCode(engine::Button* button, bool (*call)(const std::string& code));
    // Verifies and stores the downloaded save; false (nothing changed) when
    // it fails the save reader's checks.
    bool TakeOver(const std::string& data, const std::string& ver);

    bool isLoad = false;
    bool _rebirthMode = false;
};
