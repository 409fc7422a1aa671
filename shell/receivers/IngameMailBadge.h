#pragma once
// The unread-mail badge of the main screen: lit (white) while the broadcast
// count is above 0, transparent otherwise. It registers at its start and asks
// the mail controller for the current count (when that is set up); Register
// asks again.
#include "engine/Handle.h"
#include "engine/ui/Image.h"
#include "shell/ZUValueReciever.h"

class IngameMailBadge : public ZUValueReciever {
public:
    static constexpr const char* TAG = "IngameMailBadge";

    engine::Ref<engine::Image> _imgBadge;

    void Register();
    void Notify(int value) override;

protected:
    void start() override;
};
