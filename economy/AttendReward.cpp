/*
 * Ties the attendance button and the box controller together at start; the tap looks the
 * controller up anew each time, so it does nothing while none exists.
 */
#include "economy/AttendReward.h"

#include "economy/BoxController.h"
#include "engine/GameObject.h"
#include "engine/Handle.h"
#include "engine/Objects.h"
#include "engine/ui/Button.h"

void AttendReward::start()
{
    if (auto* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([] {
            if (BoxController* boxes = engine::find_first<BoxController>())
                boxes->ClickDailyDiaReward();
        });
    }
    if (BoxController* boxes = engine::find_first<BoxController>())
        boxes->SetAttendButton(&game_object());
}
