#pragma once
// The key-to-text table of the chosen language, filled once from one
// tab-separated text resource, and the choice of that resource.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "data/SystemLanguage.h"

// The stored language choice (preference "lang").
enum class LANGUAGE : int32_t { NONE = -1, ENGLISH = 0, JAPAN = 1, CHINA_TRAD = 2, KOREA = 3, MAX = 4 };

class ZULocalizedTexts {
public:
    // The text resource of a stored choice: 1 "- jp", 2 "- cht", 3 "- ko",
    // anything else (0 and unknown values) "- en". NONE is resolved with
    // ChooseFromSystem before this is asked.
    static std::string_view ResourceFor(int32_t lang);

    // First start: Japanese, Traditional Chinese and Korean devices get their
    // language; every other one (Simplified and plain Chinese too) English.
    static LANGUAGE ChooseFromSystem(SystemLanguage systemLanguage);

    // Fills the table from a whole resource text: lines split at "\n" only,
    // cells at "\t", nothing trimmed. A line whose first cell is "//" is a
    // comment; otherwise cell 1 is the key and cell 2 the text. Lines with
    // fewer than three cells are not text lines and are skipped. A repeated
    // key keeps its first text and logs an error naming the line.
    // Adds to what is already there.
    void Load(std::string_view text);

    void Clear() { m_localizedString.clear(); }

    // The text for key, or the key itself when there is none.
    std::string GetLocalizedString(std::string_view key) const;
    // The text for key, or null; for callers that must tell a miss apart.
    const std::string* Find(std::string_view key) const;

    std::size_t Count() const { return m_localizedString.size(); }

private:
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>> m_localizedString;
};
