#pragma once
// The device's system language, as the platform reports it. Only the nation
// codes and the first-run language choice look at it.
#include <cstdint>
#include <string_view>

enum class SystemLanguage : int32_t {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
    English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
    Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese,
    Romanian, Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish,
    Ukrainian, Vietnamese, ChineseSimplified, ChineseTraditional, Unknown
};

// The language of a platform name as the engine reports it ("Korean",
// "ChineseTraditional"); an unknown name is Unknown.
SystemLanguage SystemLanguageFromName(std::string_view name);
