#pragma once
// One row of the language list: the language's own name, a mark when it is
// the stored language (preference "lang", default English), and a button
// that asks to switch to it (POPUP_CONFIRM_LANGUAGE with the language as
// argument).
#include <string>

#include "engine/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TableCell.h"
#include "engine/ui/Text.h"

class CellLanguage : public engine::TableCell {
public:
    static constexpr const char* REUSE_ID = "CellLanguage";
    static constexpr const char* KEY_LANG = "lang";

    int _lang = 0;
    engine::Ref<engine::Text> _tLang;
    engine::Ref<engine::Image> _imgSelected;
    engine::Ref<engine::Button> _btn;

    void Reset(int lang);

    // The language's name as shown in every language; English for any
    // value but 1, 2 and 3.
    static std::string Label(int lang);
    // The stored language's number (0 when absent).
    static int StoredLanguage();
};
