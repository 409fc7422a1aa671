#pragma once
// The two texts typed on the game's keypads: the coupon code (coupon popup)
// and the transfer code (load popup, kept by ZUTransferCodeBuffer, which the
// load popup reaches before this controller exists). Both last as long as
// the running game; a reset key empties them, and a used coupon empties the
// coupon text.
//
// A component beside the battle controller (its coupon controller); Find()
// gives the scene's one.
#include <string>

#include "engine/Component.h"

class ZUCouponController : public engine::Component {
public:
    // A character is appended only while the text holds at most this many,
    // so a coupon code holds at most 19 characters.
    static constexpr size_t MAX_COUPON_LENGTH = 18;
    static constexpr size_t MAX_SAVELOAD_CODE_LENGTH = 10;

    // The scene's coupon controller, or null.
    static ZUCouponController* Find();

    // Empties the coupon text.
    void Init();
    void AppendChar(char c);
    // Removes the last character; nothing when empty.
    void BackSpace();
    void Reset();
    const std::string& GetCurrCouponText() const { return sb; }

    // The transfer-code text (at most 11 characters).
    void Load_AppendChar(char c);
    void Load_BackSpace();
    void Load_Reset();
    const std::string& Load_GetCurrLoadCodeText() const;

private:
    std::string sb;
};
