#pragma once
// A question panel with one or two answer buttons. Each answer runs its
// action and then closes the panel. Nothing in the game shows it yet; it is
// kept for screens that ask a question without a numbered message.
#include <optional>
#include <string>

#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "shell/IPopup.h"

struct EventButtonDetails {
    std::string buttonTitle;
    PopupAction action;
};

struct ModalPanelDetails {
    std::string title; // not shown
    std::string question;
    EventButtonDetails detailBtn1;
    std::optional<EventButtonDetails> detailBtn2;
};

class ModalPanel : public engine::Component {
public:
    engine::Ref<engine::Text> question;
    engine::Ref<engine::Button> button1;
    engine::Ref<engine::Button> button2;
    engine::Ref<engine::Text> button1Text;
    engine::Ref<engine::Text> button2Text;
    engine::Ref<engine::GameObject> modalPanelObject;

    // The cached panel while it lives, else the first on an active object;
    // none: an error is logged and null returned.
    static ModalPanel* Instance();

    void Show(const ModalPanelDetails& details);
    void ClosePanel();

protected:
    void on_destroy() override;

private:
    void SetUp(engine::Button* button, engine::Text* caption, const EventButtonDetails& details);

    static engine::Ref<ModalPanel> modalPanel;
};
