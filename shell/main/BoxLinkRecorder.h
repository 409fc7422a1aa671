#pragma once
// A treasure-box link that does nothing but record its calls: the battle's
// default while no box controller is registered, and the tests' stand-in.
#include <string>

#include "shell/main/IBoxLink.h"
#include "shell/main/LinkCallLog.h"

class BoxLinkRecorder : public IBoxLink {
public:
    void Init() override { log.Record("Init"); }
    void ResetBoxPos(const std::vector<std::string>& boxposList) override
    {
        log.Record("ResetBoxPos " + std::to_string(boxposList.size()));
    }
    void CheckClickBox(Vector2 pos) override
    {
        log.Record("CheckClickBox " + std::to_string(static_cast<int>(pos.x)) + " " +
                   std::to_string(static_cast<int>(pos.y)));
    }

    LinkCallLog log{"box"};
};
