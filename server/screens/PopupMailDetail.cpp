/*
 * Copies a mail's title and body from the popup's PanelParam into its two labels.
 */
#include "server/screens/PopupMailDetail.h"

#include "engine/GameObject.h"
#include "shell/PanelParam.h"

void PopupMailDetail::GoActive()
{
    const PanelParam* param = game_object().get<PanelParam>();
    // Both start empty, so a missing argument or key clears its label instead of leaving the
    // previous mail's text there.
    std::string title;
    std::string msg;
    if (param) {
        // Texts as the row showed them (already made safe for the labels).
        for (const auto& [key, value] : param->GetParamObj().as_map()) {
            if (key == "title")
                title = value.as_text();
            else if (key == "msg")
                msg = value.as_text();
        }
    }
    if (engine::Text* t = _tTitle.get())
        t->set_text(title);
    if (engine::Text* t = _tDesc.get())
        t->set_text(msg);
}
