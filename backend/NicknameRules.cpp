/*
 * Decides whether a player name is acceptable and computes the form in which names are compared.
 * Check() decodes the UTF-8 strictly, then tests the length, then the characters, and the first
 * failure sets the result code. Key() judges nothing: it only folds and trims, so a name needs
 * Check() as well.
 */
#include "backend/NicknameRules.h"

#include <optional>
#include <unicode/normalizer2.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <vector>

namespace backend {

namespace {
// Strict UTF-8 decoding: no overlong forms, no surrogates, nothing above U+10FFFF.
std::optional<std::vector<char32_t>> DecodeUtf8(const std::string& text)
{
    std::vector<char32_t> out;
    size_t i = 0;
    while (i < text.size()) {
        const auto b0 = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        // The smallest code point that needs this many bytes; anything lower is an overlong form.
        // C0 80 decodes to 0, below 0x80, and is refused.
        char32_t min = 0;
        if (b0 < 0x80) {
            cp = b0;
        } else if ((b0 & 0xE0) == 0xC0) {
            extra = 1, cp = b0 & 0x1F, min = 0x80;
        } else if ((b0 & 0xF0) == 0xE0) {
            extra = 2, cp = b0 & 0x0F, min = 0x800;
        } else if ((b0 & 0xF8) == 0xF0) {
            extra = 3, cp = b0 & 0x07, min = 0x10000;
        } else {
            return std::nullopt;
        }
        // The last continuation byte must lie inside the text: E3 81 alone has extra = 2 and size
        // 2, so it is refused before the loop could read past the end.
        if (i + static_cast<size_t>(extra) >= text.size() && extra > 0)
            return std::nullopt;
        for (int k = 1; k <= extra; ++k) {
            const auto b = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            if ((b & 0xC0) != 0x80)
                return std::nullopt;
            cp = (cp << 6) | (b & 0x3F);
        }
        if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return std::nullopt;
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool IsRefusedCharacter(char32_t cp)
{
    if (cp < 0x20 || (cp >= 0x7F && cp <= 0x9F))
        return true;
    switch (cp) {
    case U'<':
    case U'>':
    case U'`':
    case U'\\':
    case U'"':
        return true;
    default:
        break;
    }
    // Such characters take two UTF-16 units and lie outside the basic multilingual plane.
    if (cp > 0xFFFF)
        return true;
    // Bidi overrides, zero-width joiners and spaces, fillers: characters that
    // change how a name reads or that show as nothing.
    const auto c = static_cast<UChar32>(cp);
    return u_charType(c) == U_FORMAT_CHAR || u_hasBinaryProperty(c, UCHAR_DEFAULT_IGNORABLE_CODE_POINT);
}

bool IsBlank(char32_t cp) { return u_isUWhiteSpace(static_cast<UChar32>(cp)); }

// The text without white space at either end.
std::string Trimmed(const std::string& text)
{
    const icu::UnicodeString u = icu::UnicodeString::fromUTF8(text);
    int32_t begin = 0;
    int32_t end = u.length();
    // Steps by whole code points, so a surrogate pair is never split.
    while (begin < end && IsBlank(static_cast<char32_t>(u.char32At(begin))))
        begin = u.moveIndex32(begin, 1);
    while (end > begin && IsBlank(static_cast<char32_t>(u.char32At(u.moveIndex32(end, -1)))))
        end = u.moveIndex32(end, -1);
    std::string out;
    u.tempSubStringBetween(begin, end).toUTF8String(out);
    return out;
}
} // namespace

int NicknameRules::Check(const std::string& nickname)
{
    const auto chars = DecodeUtf8(nickname);
    if (!chars)
        return CHARACTERS_REFUSED;
    size_t units = 0;
    // One emoji counts as 2 units, so it passes the minimum length and is refused later for its
    // character.
    for (char32_t cp : *chars)
        units += cp > 0xFFFF ? 2 : 1;
    if (units < static_cast<size_t>(MIN_LENGTH) || units > static_cast<size_t>(MAX_LENGTH))
        return LENGTH_REFUSED;
    bool blank = true;
    for (char32_t cp : *chars) {
        if (IsRefusedCharacter(cp))
            return CHARACTERS_REFUSED;
        // Stays true only while every character so far is white space; "a b" is accepted, two
        // spaces are not.
        blank = blank && IsBlank(cp);
    }
    return blank ? CHARACTERS_REFUSED : OK;
}

std::string NicknameRules::Key(const std::string& nickname)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* folding = icu::Normalizer2::getNFKCCasefoldInstance(status);
    // If ICU cannot fold the name, its unchanged spelling serves as the key.
    if (U_FAILURE(status))
        return nickname;
    const icu::UnicodeString folded = folding->normalize(icu::UnicodeString::fromUTF8(nickname), status);
    if (U_FAILURE(status))
        return nickname;
    std::string key;
    folded.toUTF8String(key);
    // Only the ends are trimmed: full-width "ＡＢ" followed by a space gives "ab", while "a b" keeps
    // its inner space and stays a different name.
    return Trimmed(key);
}

} // namespace backend
