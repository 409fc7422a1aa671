/*
 * Keeps the rebirth-level icon's text current. start draws it once and registers with the value
 * change detector; each notification then redraws it through Refresh.
 */
#include "economy/tutorial/RebirthLevelIcon.h"

#include "engine/GameObject.h"
#include "engine/Text.h"
#include "shell/POPUP.h"
#include "shell/PopupManager.h"
#include "shell/ZUValueChangeDetector.h"
#include "state/ZULocalUser.h"

void RebirthLevelIcon::start()
{
    _imgIcon = game_object().get<engine::Image>();
    // Drawn at once, so the level is visible without waiting for a first notification.
    Refresh();
    // Set before GetKey is called for the registration below.
    _category = VALUE_CHANGE_CATEGORY::LEV_REBIRTH;
    if (ZUValueChangeDetector* vcd = ZUValueChangeDetector::Instance())
        vcd->Regist(GetKey(), this);
}

// The argument is ignored because Refresh reads the level from the local user.
void RebirthLevelIcon::Notify(int) { Refresh(); }

void RebirthLevelIcon::Refresh()
{
    if (engine::Image* img = _imgIcon.get())
        img->set_color(engine::Color::white());
    if (engine::Text* t = _tLevRebirth.get()) {
        t->set_color(engine::Color::white());
        t->set_text(engine::text::format("Lv.{0}", ZULocalUser::Instance().GetLevel_RebirthStage50()));
    }
}

void RebirthLevelIcon::OpenPopupBuffRebirth()
{
    if (PopupManager* pm = PopupManager::Instance())
        pm->Show(POPUP::LEV_REBIRTH, 0, engine::Value(int32_t{0}));
}
