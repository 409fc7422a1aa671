/*
 * Fills the two report texts from the object's PanelParam each time the parameterless GoActive
 * runs; without that component both texts stay as they were.
 */
#include "economy/screens/PopupReportOfflineMarchGold.h"

#include "economy/screens/PopupReportStageText.h"
#include "engine/GameObject.h"
#include "shell/PanelParam.h"

void PopupReportOfflineMarchGold::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    if (engine::Text* gold = _tGold.get())
        gold->set_text(param->GetParamObj().as_text());
    if (engine::Text* stage = _tStage.get())
        stage->set_text(PopupReportStageText::Format(param->GetParam()));
}
