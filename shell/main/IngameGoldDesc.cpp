#include "shell/main/IngameGoldDesc.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/PopupManager.h"
#include "shell/screens/PopupCommon.h"

void IngameGoldDesc::start()
{
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    button->on_click.add([] {
        if (PopupManager* pm = PopupManager::Instance())
            pm->Show(POPUP::COMMON, static_cast<uint32_t>(PopupCommon::TYPE::ONLY_CONFIRM),
                     engine::Value(static_cast<int32_t>(PopupCommon::DESC::DESC_GOLD_NUMBER)));
    }, engine::Ref<engine::Object>(this));
}
