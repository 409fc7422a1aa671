#pragma once
// The two ways out of a detail popup, its transparent backdrop and its close
// button (either may be absent), both bound at creation to Self::Close().
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/ui/Button.h"

template <class Self>
class DetailCloseButtons : public engine::Component {
public:
    engine::Ref<engine::Button> _btnExitTranparent;
    engine::Ref<engine::Button> _btnExit;

protected:
    void start() override
    {
        for (engine::Button* button : {_btnExitTranparent.get(), _btnExit.get()})
            if (button) {
                button->on_click.remove_all();
                button->on_click.add([] { Self::Close(); }, this);
            }
    }
};
