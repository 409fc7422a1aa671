#include "data/ZUNationCodes.h"

#include <array>
#include <utility>

namespace {
using L = SystemLanguage;

// The codes are the game's own and not ISO in every case (Czech "hk",
// Bulgarian "bj", Dutch "be"): the server keys on exactly these.
constexpr std::array<std::pair<L, std::string_view>, 39> kCodes = {{
    {L::Afrikaans, "za"}, {L::Arabic, "sa"}, {L::Belarusian, "by"}, {L::Bulgarian, "bj"},
    {L::Chinese, "cn"}, {L::Czech, "hk"}, {L::Danish, "dk"}, {L::Dutch, "be"},
    {L::English, "us"}, {L::Estonian, "ee"}, {L::Latvian, "lv"}, {L::Lithuanian, "lt"},
    {L::ChineseSimplified, "cn"}, {L::Finnish, "fi"}, {L::French, "fr"}, {L::German, "de"},
    {L::Greek, "gr"}, {L::Hebrew, "il"}, {L::Hungarian, "hu"}, {L::Icelandic, "is"},
    {L::Indonesian, "id"}, {L::Italian, "it"}, {L::Japanese, "jp"}, {L::Korean, "kr"},
    {L::Norwegian, "no"}, {L::ChineseTraditional, "tw"}, {L::Polish, "pl"}, {L::Portuguese, "pt"},
    {L::Romanian, "ro"}, {L::Russian, "ru"}, {L::Slovak, "sk"}, {L::Slovenian, "si"},
    {L::Spanish, "es"}, {L::Swedish, "se"}, {L::Thai, "th"}, {L::Turkish, "tr"},
    {L::Ukrainian, "ua"}, {L::Vietnamese, "vn"}, {L::Unknown, "00"},
}};
} // namespace

std::string_view ZUNationCodes::GetNationCode(SystemLanguage language)
{
    for (const auto& [lang, code] : kCodes) {
        if (lang == language)
            return code;
    }
    return "00";
}
