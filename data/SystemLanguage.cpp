/*
 * Turns a platform language name into its enum value by comparing it with a fixed table in order,
 * giving Unknown when no entry is equal.
 */
#include "data/SystemLanguage.h"

#include <array>
#include <utility>

namespace {
using L = SystemLanguage;
// The size must equal the number of entries. With a larger size the spare pairs would hold an
// empty name and value 0, Afrikaans, so an empty name would no longer be Unknown; with a smaller
// one the build fails.
constexpr std::array<std::pair<std::string_view, L>, 43> kNames = {{
    {"Afrikaans", L::Afrikaans}, {"Arabic", L::Arabic}, {"Basque", L::Basque},
    {"Belarusian", L::Belarusian}, {"Bulgarian", L::Bulgarian}, {"Catalan", L::Catalan},
    {"Chinese", L::Chinese}, {"Czech", L::Czech}, {"Danish", L::Danish}, {"Dutch", L::Dutch},
    {"English", L::English}, {"Estonian", L::Estonian}, {"Faroese", L::Faroese},
    {"Finnish", L::Finnish}, {"French", L::French}, {"German", L::German}, {"Greek", L::Greek},
    {"Hebrew", L::Hebrew}, {"Hungarian", L::Hungarian}, {"Icelandic", L::Icelandic},
    {"Indonesian", L::Indonesian}, {"Italian", L::Italian}, {"Japanese", L::Japanese},
    {"Korean", L::Korean}, {"Latvian", L::Latvian}, {"Lithuanian", L::Lithuanian},
    {"Norwegian", L::Norwegian}, {"Polish", L::Polish}, {"Portuguese", L::Portuguese},
    {"Romanian", L::Romanian}, {"Russian", L::Russian}, {"SerboCroatian", L::SerboCroatian},
    {"Slovak", L::Slovak}, {"Slovenian", L::Slovenian}, {"Spanish", L::Spanish},
    {"Swedish", L::Swedish}, {"Thai", L::Thai}, {"Turkish", L::Turkish},
    {"Ukrainian", L::Ukrainian}, {"Vietnamese", L::Vietnamese},
    {"ChineseSimplified", L::ChineseSimplified}, {"ChineseTraditional", L::ChineseTraditional},
    {"Unknown", L::Unknown},
}};
} // namespace

SystemLanguage SystemLanguageFromName(std::string_view name)
{
    for (const auto& [n, lang] : kNames) {
        // The comparison is exact, case included: "korean" falls through to Unknown.
        if (n == name)
            return lang;
    }
    return SystemLanguage::Unknown;
}
