#pragma once
// The closing of the minion detail popup (its background and its close
// button): saves, reloads the deck and inventory lists, closes the popup.
#include "collection/screens/DetailCloseButtons.h"

class PanelCloseForMinionDetail : public DetailCloseButtons<PanelCloseForMinionDetail> {
public:
    static void Close();
};
