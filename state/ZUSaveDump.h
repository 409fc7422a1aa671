#pragma once
// A verified save in readable form (indented JSON), for the zusave tool and
// for looking at a player's save by hand. Field names are the schema's.
#include <string>

#include "state/FB_ZU_SAVE_generated.h"

class ZUSaveDump {
public:
    static std::string ToText(const FB_ZU_SAVE::Save& save);
};
