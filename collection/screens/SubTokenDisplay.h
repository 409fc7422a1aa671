#pragma once
// A scene widget that shows something of one capacity level: registered with
// the local user as a level display when it starts, it gets
// "NotifyChangeSubToken" with the level at once and at every change, and asks
// for the level again each time it becomes active after that.
#include <cstdint>

#include "engine/Component.h"
#include "engine/MethodTable.h"
#include "state/LocalUserEnums.h"

class SubTokenDisplay : public engine::Component {
public:
    virtual void NotifyChangeSubToken(int32_t level) = 0;
    const engine::MethodTable* method_table() const override;

protected:
    virtual SUB_TOKEN DisplayedSubToken() const = 0;
    void start() override;
    void on_enable() override;

private:
    bool _isInit = false;
};
