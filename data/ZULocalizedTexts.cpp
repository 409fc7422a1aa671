/*
 * Maps a language to its text resource and turns that resource's text into a hash table. Load cuts
 * the text into lines and cells by position, without copying until a pair is stored. Both lookups
 * go through Find, and GetLocalizedString replaces a miss with the key.
 */
#include "data/ZULocalizedTexts.h"

#include <spdlog/spdlog.h>

std::string_view ZULocalizedTexts::ResourceFor(int32_t lang)
{
    switch (static_cast<LANGUAGE>(lang)) {
    case LANGUAGE::JAPAN: return "db/LocalizedString - jp";
    case LANGUAGE::CHINA_TRAD: return "db/LocalizedString - cht";
    case LANGUAGE::KOREA: return "db/LocalizedString - ko";
    default: return "db/LocalizedString - en";
    }
}

LANGUAGE ZULocalizedTexts::ChooseFromSystem(SystemLanguage systemLanguage)
{
    switch (systemLanguage) {
    case SystemLanguage::Japanese: return LANGUAGE::JAPAN;
    case SystemLanguage::ChineseTraditional: return LANGUAGE::CHINA_TRAD;
    case SystemLanguage::Korean: return LANGUAGE::KOREA;
    default: return LANGUAGE::ENGLISH;
    }
}

void ZULocalizedTexts::Load(std::string_view text)
{
    std::size_t lineNo = 0;
    std::size_t pos = 0;
    // The bound is inclusive, so an empty text or one ending in a newline yields a last empty
    // line, which is skipped for having one cell. The loop ends because pos becomes size + 1 after
    // the last line.
    while (pos <= text.size()) {
        std::size_t end = text.find('\n', pos);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(pos, end - pos);

        // Only the first three cells matter.
        std::string_view cells[3];
        std::size_t n = 0;
        std::size_t c = 0;
        // Stops after the third cell, which itself ends at the next tab; later columns are
        // ignored.
        while (n < 3) {
            std::size_t tab = line.find('\t', c);
            cells[n++] = line.substr(c, tab == std::string_view::npos ? std::string_view::npos : tab - c);
            if (tab == std::string_view::npos)
                break;
            c = tab + 1;
        }

        if (!(n >= 1 && cells[0] == "//") && n == 3) {
            auto [it, added] = m_localizedString.try_emplace(std::string(cells[1]), std::string(cells[2]));
            if (!added) {
                // The logged index counts from 0 and includes comment and skipped lines.
                spdlog::error("중복된 로컬라이징 키가 있음 index : {}, key: {}, v: {}", lineNo, cells[1],
                              cells[2]);
            }
        }

        ++lineNo;
        pos = end + 1;
    }
}

std::string ZULocalizedTexts::GetLocalizedString(std::string_view key) const
{
    if (const std::string* text = Find(key))
        return *text;
    return std::string(key);
}

const std::string* ZULocalizedTexts::Find(std::string_view key) const
{
    // The transparent hash and equality let a string_view be looked up without building a
    // std::string. The returned pointer survives further Load calls, since a rehash does not move
    // elements, but not Clear.
    auto it = m_localizedString.find(key);
    return it == m_localizedString.end() ? nullptr : &it->second;
}
