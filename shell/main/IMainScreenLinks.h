#pragma once
// Every link the main screen has to the later controllers, one interface per
// owner (tutorial, deck, relics, dungeons, magic, PVP). Each controller
// implements only its own; this aggregate is for stand-ins that answer all of
// them at once (the test fakes).
#include "shell/main/IDeckLink.h"
#include "shell/main/IDungeonLink.h"
#include "shell/main/IMagicLink.h"
#include "shell/main/IPvpLink.h"
#include "shell/main/IRelicLink.h"
#include "shell/main/ITutorialLink.h"

class IMainScreenLinks : public ITutorialLink,
                         public IDeckLink,
                         public IRelicLink,
                         public IDungeonLink,
                         public IMagicLink,
                         public IPvpLink {};
