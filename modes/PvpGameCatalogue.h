#pragma once
// The league service's view of the game, taken from the loaded game data:
// how many minion, relic and magic kinds there are, the game's caps and PVP
// prices, and bots whose decks are the first-rank minions and relics of the
// data, one bot per ground. The in-process backend is given this; a
// stand-alone zubackend keeps the same numbers in PvpCatalogue::Default().
#include "backend/pvp/PvpCatalogue.h"

class ZUDataManager;

class PvpGameCatalogue {
public:
    static backend::PvpCatalogue From(const ZUDataManager& data);
};
