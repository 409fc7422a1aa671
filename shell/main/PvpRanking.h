#pragma once
// One row of a PVP ranking list (the ground's ranking, the top 100, an
// earlier league's top 100). Top-100 rows carry 0 for the four counters.
#include <string>

struct PvpRanking {
    std::string _uid;
    std::string _name;
    // Two letters or digits; "00" when the server gave none.
    std::string _nation = "00";
    int _ground = 0;
    int _rating = 0;
    int _winAtkNum = 0;
    int _loseAtkNum = 0;
    int _winDefNum = 0;
    int _loseDefNum = 0;
};
