#pragma once
// The shop's texts: entry names (with the counter suffix of the permanent
// buffs), descriptions (the gold entries' with their amount) and tips.
#include <string>

namespace ShopTexts {

// "shop{i}", for entries 6..9 bought n > 0 times completed by the buff so far.
std::string Name(int shopIndex, int numBought);
// "shopDesc{i}"; for entries 10 and 11 with the gold they give now.
std::string Description(int shopIndex);
// The tip: "uiDescGetGoldAds" (10), "uiDescGetGoldDia" (11), else "shopDesc{i}".
std::string Tip(int shopIndex);

} // namespace ShopTexts
