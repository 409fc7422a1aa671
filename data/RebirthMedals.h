#pragma once
// The medals a rebirth asks for: the stage's reward a plus the bonus of the
// medal-buff purchases, b = (int)(a x (n x 0.1)) in single precision; a
// double rebirth asks twice as many. The client shows and asks this figure
// and the server computes it again from its own purchase count. Sums are
// kept in 64 bits and saturate at the 32-bit top (a huge stage would
// otherwise wrap).
#include <cstdint>

namespace RebirthMedals {

struct Reward {
    int32_t base = 0;  // a
    int32_t bonus = 0; // b
    // a + b when b > 0, else a.
    int32_t Total() const;
};

Reward For(int32_t stage, int32_t medalBuffPurchases);
// Total, or twice it for a double rebirth, saturated.
int32_t Asked(const Reward& reward, bool isDouble);

} // namespace RebirthMedals
