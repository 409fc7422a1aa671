#pragma once
// Two-letter nation codes by system language, sent to the server as "nation".
#include <string_view>

#include "data/SystemLanguage.h"

class ZUNationCodes {
public:
    // The code of the language; languages without an entry (Basque, Catalan,
    // Faroese, Serbo-Croatian) give the unknown language's "00".
    static std::string_view GetNationCode(SystemLanguage language);
};
