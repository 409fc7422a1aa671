#pragma once
// The reward flash of a treasure box or a diamond grant: listens under its
// category alone (FX_GOLD sends the amount as text, FX_DIA as a number) and
// on each grant shows "+amount" and fires the animation trigger "GET". The
// text stays hidden until the first grant.
#include <string>

#include "engine/Handle.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Text.h"
#include "shell/ZUValueReciever.h"

class FXGetToken : public ZUValueReciever {
public:
    static constexpr const char* TRIGGER_GET = "GET";

    engine::Ref<engine::Animator> _anim;
    engine::Ref<engine::Text> _tToken;

    void Notify(int value) override;
    void NotifyString(const std::string& value) override;

protected:
    void start() override;

private:
    void Show(const std::string& amount);
};
