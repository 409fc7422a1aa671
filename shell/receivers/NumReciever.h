#pragma once
// Shows a broadcast number as it is ("{0}").
#include "engine/Handle.h"
#include "engine/ui/Text.h"
#include "shell/ZUValueReciever.h"

class NumReciever : public ZUValueReciever {
public:
    engine::Ref<engine::Text> _txt;

    void Notify(int value) override;

protected:
    void start() override;
};
