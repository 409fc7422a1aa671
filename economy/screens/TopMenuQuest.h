#pragma once
// The quest panel's top bar: automate the next quest for gold or for dia,
// with both prices and the icon of the quest they would automate. The quest
// controller enables the buttons every frame (DisButton, DisDiaButton).
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/main/DisableButton.h"

class TopMenuQuest : public engine::Component {
public:
    engine::Ref<engine::Button> m_BtnCostAuto;
    engine::Ref<engine::Text> m_TCostAuto;
    engine::Ref<engine::Button> m_BtnAutoDia;
    engine::Ref<engine::Text> m_TCostAutoDia;
    engine::Ref<engine::Image> m_imgCurrAutoIndex;
    engine::Ref<DisableButton> _disBtn;
    engine::Ref<DisableButton> _disDiaBtn;

    static constexpr float TUTORIAL_DELAY = 0.01f;

    // Explains automation the first time.
    void PressCostAuto();
    // Asks for the dia price in the dia confirm popup first.
    void PressCostAutoDia();
    void DisButton(bool isOn);
    void DisDiaButton(bool isOn);
    // The icon of quest `index`; hidden once every quest is automated (there
    // is no quest at the quest count).
    void ChangeAutoIndex(int index);

protected:
    void start() override;
};
