#pragma once
// The closing of the relic detail popup (its backdrop and its close
// button): the gear slots redrawn, the inventory list rebuilt and reloaded,
// the popup closed. Nothing is saved here.
#include "collection/screens/DetailCloseButtons.h"

class PanelCloseForRelicDetail : public DetailCloseButtons<PanelCloseForRelicDetail> {
public:
    static void Close();
};
