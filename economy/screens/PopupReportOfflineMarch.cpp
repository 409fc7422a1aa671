/*
 * Shows the stages gained offline, formatting the popup's integer parameter through
 * PopupReportStageText; without a parameter the text stays as it was.
 */
#include "economy/screens/PopupReportOfflineMarch.h"

#include "economy/screens/PopupReportStageText.h"
#include "engine/GameObject.h"
#include "shell/PanelParam.h"

void PopupReportOfflineMarch::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    if (engine::Text* gold = _tGold.get())
        gold->set_text(PopupReportStageText::Format(param->GetParam()));
}
