/*
 * Covers the switch to a dungeon battle with a timed curtain. Reset stores the stage and starts
 * the task, which reads it only after the wait.
 */
#include "modes/screens/ZULoading.h"

#include "battle/ZUGameController.h"
#include "engine/GameObject.h"
#include "modes/ZUDungeonController.h"

void ZULoading::Reset(int num, int subNum, int difficulty)
{
    game_object().set_active(true);
    _num = num;
    _subNum = subNum;
    _difficulty = difficulty;
    // A repeated call restarts the wait, and two tasks never run side by side.
    if (_task)
        stop_task(_task);
    _task = start_task(DelayLoading());
}

engine::Task ZULoading::DelayLoading()
{
    co_await engine::wait_seconds(_timeLoading);
    if (ZUGameController* gc = ZUDungeonController::Battle())
        gc->PrepareForDungeon(_num, _subNum, _difficulty);
    // The battle has to be prepared before the dungeon is started on it.
    if (ZUDungeonController* dungeons = ZUDungeonController::Find())
        dungeons->StartDungeon();
    if (engine::Animator* anim = _anim.get())
        anim->set_trigger("ending");
    co_await engine::wait_seconds(TIME_CLOSING);
    _task = {};
    game_object().set_active(false);
}
