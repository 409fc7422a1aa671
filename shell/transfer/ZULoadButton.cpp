/*
 * One keypad key: a click edits the shared code buffer, then signals the change so that the code
 * display can be refreshed.
 */
#include "shell/transfer/ZULoadButton.h"

#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "shell/VALUE_CHANGE_CATEGORY.h"
#include "shell/ZUValueChangeDetector.h"
#include "shell/transfer/ZUTransferCodeBuffer.h"

void ZULoadButton::start()
{
    if (engine::Button* button = game_object().get<engine::Button>()) {
        button->on_click.remove_all();
        button->on_click.add([this] { Click(); }, this);
    }
}

void ZULoadButton::Click()
{
    ZUTransferCodeBuffer& buffer = ZUTransferCodeBuffer::Current();
    // The back flag wins over the reset flag, and ch is used only when both are false.
    if (isBackKey)
        buffer.Load_BackSpace();
    else if (isResetKey)
        buffer.Load_Reset();
    else
        buffer.Load_AppendChar(ch);
    // Must follow the edit, because listeners re-read the buffer.
    if (ZUValueChangeDetector* detector = ZUValueChangeDetector::Instance())
        detector->Detect_Value_Int(ValueChangeKeys::LOAD_TYPED, 0);
}
