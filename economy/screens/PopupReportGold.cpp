#include "economy/screens/PopupReportGold.h"

#include "engine/GameObject.h"
#include "shell/PanelParam.h"

void PopupReportGold::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    if (!param)
        return;
    // The gold's display text; an integer argument shows as its number.
    const engine::Value& obj = param->GetParamObj();
    if (engine::Text* gold = _tGold.get())
        gold->set_text(obj.kind() == engine::Value::Kind::Text ? obj.as_text() : std::to_string(obj.as_int64()));
}
