#pragma once
// The transfer code typed on the load popup's keypad. It outlives the popup:
// the text stays between openings until a reset key, the rebirth mode or
// backspaces empty it. One per running App (the coupon controller's
// transfer-code buffer, reached before that controller exists).
#include <string>

class ZUTransferCodeBuffer {
public:
    // A character is appended only while the text holds at most this many,
    // so a code holds at most 11 characters.
    static constexpr size_t MAX_SAVELOAD_CODE_LENGTH = 10;

    // The running App's buffer.
    static ZUTransferCodeBuffer& Current();

    void Load_AppendChar(char c);
    // Removes the last character; nothing when empty.
    void Load_BackSpace();
    void Load_Reset();
    const std::string& Load_GetCurrLoadCodeText() const { return _sb_saveload; }

private:
    std::string _sb_saveload;
};
