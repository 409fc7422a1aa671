#pragma once
// What the league service knows of the game: the ranges an uploaded deck must
// keep to, the league's prices and grants, and the bots that stand in when no
// player fits. The backend sees no game data of its own, so the game (and
// zubackend) hand it this table; Default() holds the game's values, and a
// test of the game checks them against its data.
#include <cstdint>
#include <string>
#include <vector>

namespace backend {

struct PvpBot {
    std::string name;
    int64_t rating = 0;
    // Deck strings in the client's form, "[kind:level,...]".
    std::string minions;
    std::string relics;
    std::string magics;
};

struct PvpCatalogue {
    // Kinds are 0 .. count - 1.
    int64_t minionKinds = 144;
    int64_t relicKinds = 80;
    int64_t magicKinds = 10;
    int64_t maxMinionReinforce = 3000;
    int64_t maxRelicReinforce = 20;
    // Magic levels are 0-based: 0 .. maxMagicLevel.
    int64_t maxMagicLevel = 9;
    int64_t maxDeckMinions = 12;
    int64_t maxDeckRelics = 10;
    int64_t maxDeckMagics = 3;
    // The 42 shop counters "num_shop" carries.
    int64_t shopItems = 42;

    int64_t ticketCap = 5;
    int64_t ticketRefillSeconds = 1800;
    int64_t fullTicketPrice = 150;
    int64_t changeOpponentPrice = 3;
    int64_t victoryDia = 10;

    std::vector<PvpBot> bots;

    // The game's values with a ladder of bots across the grounds.
    static const PvpCatalogue& Default();
    // One bot per ground, from the bottom of ground 1 up: each fields more of
    // the given kinds (in their order) at a higher reinforcement.
    static std::vector<PvpBot> Ladder(const std::vector<int64_t>& minions, const std::vector<int64_t>& relics,
                                      const std::vector<int64_t>& magics);
};

} // namespace backend
