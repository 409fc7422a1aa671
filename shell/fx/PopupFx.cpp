/*
 * Shared steps for the effect popups: reading the arguments, setting icons and text, starting the
 * animation and timing the close. Missing parts are tolerated, so a popup without an animator
 * still shows its content.
 */
#include "shell/fx/PopupFx.h"

#include "data/ZUDataManager.h"
#include "engine/GameObject.h"
#include "shell/PanelParam.h"
#include "shell/main/IMagicLink.h"
#include "shell/main/ZUSpriteProvider.h"
#include "state/ZUTimerController.h"

// Without a PanelParam the result is 0, which a caller cannot tell from a real id of 0.
uint32_t PopupFx::ParamId() const
{
    const PanelParam* param = game_object().get<PanelParam>();
    return param ? param->GetParam() : 0;
}

int32_t PopupFx::ParamIndex() const
{
    const PanelParam* param = game_object().get<PanelParam>();
    return param ? param->GetParamIndex() : 0;
}

void PopupFx::Play(const std::string& trigger)
{
    if (auto* ani = _aniFx.get())
        ani->set_trigger(trigger);
}

std::string PopupFx::Localized(std::string_view key)
{
    return ZUDataManager::Instance().GetLocalizedString(key);
}

void PopupFx::SetIcon(const engine::Ref<engine::Image>& image, std::vector<std::string> ZUSpriteProvider::*member,
                      int index, const char* listName)
{
    if (ZUSpriteProvider* icons = ZUSpriteProvider::Find())
        ZUSpriteProvider::Apply(image.get(), icons->*member, index, listName);
}

void PopupFx::RestartDelayClose(float seconds)
{
    ZUTimerController* timers = nullptr;
    if (IMagicLink* magic = IMagicLink::Find())
        timers = magic->GetInterfaceTimer();
    // The popup's own timers come second, and are created only if neither source exists.
    if (!timers)
        timers = game_object().get<ZUTimerController>();
    if (!timers)
        timers = &game_object().add_component<ZUTimerController>();
    const engine::Ref<engine::GameObject> self(&game_object());
    // Stopping first drops the wait of an earlier show. The timer finds its target by name, so a
    // subclass that calls this must list "DelayClosePopup" in its method_table.
    timers->Stop_Timer(self, "DelayClosePopup");
    timers->Start_Timer(self, "DelayClosePopup", seconds, false);
}
