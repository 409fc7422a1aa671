#pragma once
// The relic inventory's plus button: the same behaviour as SlotBuyF.
#include "collection/screens/SlotBuyF.h"

class SlotBuy_relicInven : public SlotBuyF {
public:
    SlotBuy_relicInven() { _subToken = SUB_TOKEN::INVEN_RELIC; }
};
