#pragma once
// What the server accepts as a player name. Names are shown to other players
// inside rich-text labels, so markup and escape characters are refused, and
// nothing may make one name pass for another.
#include <string>

namespace backend {

class NicknameRules {
public:
    // The "change_name" result codes.
    static constexpr int OK = 1;
    static constexpr int LENGTH_REFUSED = 103;
    static constexpr int NAME_TAKEN = 104;
    // Markup, escape, control or format characters, characters that show as
    // nothing, characters outside the basic multilingual plane, a name of
    // white space only, or text that is not UTF-8; the client shows its
    // general input error for any code but 1, 103 and 104.
    static constexpr int CHARACTERS_REFUSED = 105;

    // Length in UTF-16 code units, as the client counts it.
    static constexpr int MIN_LENGTH = 2;
    static constexpr int MAX_LENGTH = 16;

    // OK, LENGTH_REFUSED or CHARACTERS_REFUSED; uniqueness is the store's.
    static int Check(const std::string& nickname);
    // The form compared for uniqueness: compatibility-normalised and
    // case-folded (NFKC_Casefold), white space trimmed, so full-width or
    // other look-alike spellings of a taken name are taken too.
    static std::string Key(const std::string& nickname);
};

} // namespace backend
