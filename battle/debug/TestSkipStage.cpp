/*
 * Turns the button on the same object into a stage skip, replacing its earlier click handlers.
 */
#include "battle/debug/TestSkipStage.h"

#include "battle/ZUGameController.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"

void TestSkipStage::start()
{
    auto* button = game_object().get<engine::Button>();
    if (!button)
        return;
    button->on_click.remove_all();
    // _skipNum is read at the click, so a value set after start still counts.
    button->on_click.add([self = engine::Ref<TestSkipStage>(this)] {
        TestSkipStage* t = self.get();
        ZUGameController* gc = ZUGameController::Instance();
        if (t && gc)
            gc->Test_SkipStage(t->_skipNum);
    });
}
