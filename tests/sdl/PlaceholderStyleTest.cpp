/*
 * Checks that a sprite's name alone settles its placeholder: a colour drawn from a hash and, for
 * certain icon names, a symbol and an off state. The colour test looks at repeatability,
 * brightness and spread over many names. The symbol test runs a table of names through both
 * lookups.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/sdl/PlaceholderStyle.h"

using engine::sdl::PlaceholderStyle;

TEST(PlaceholderStyle, ColourIsStablePerNameAndSpreadsAcrossNames)
{
    // FNV-1a reference values: the colour must not change between runs or machines.
    EXPECT_EQ(PlaceholderStyle::hash(""), 2166136261u);
    // One round of the hash: the byte 0x61 is xored into the starting value and the result
    // multiplied by 16777619, modulo 2^32.
    EXPECT_EQ(PlaceholderStyle::hash("a"), 0xE40C292Cu);

    auto c = PlaceholderStyle::color_for("minions/minion_3");
    EXPECT_EQ(PlaceholderStyle::color_for("minions/minion_3"), c);
    EXPECT_EQ(c.a, 1.0f);
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 50; ++i) {
        auto k = PlaceholderStyle::color_for("minions/minion_" + std::to_string(i));
        // Colours are compared in whole steps of 255, so two that differ by less than a step may
        // count as one.
        seen.insert({int(k.r * 255), int(k.g * 255), int(k.b * 255)});
        EXPECT_GE(std::max({k.r, k.g, k.b}), 0.69f) << "too dark to read a label on";
    }
    // At least 41 different colours out of 50 names; a few may coincide.
    EXPECT_GT(seen.size(), 40u);
}

TEST(PlaceholderStyle, IconFamiliesGetTheirSymbol)
{
    using engine::sdl::PlaceholderSymbol;
    struct Case {
        const char* name;
        PlaceholderSymbol symbol;
        // Independent of the symbol: ui/toggle_off has no symbol and is still off.
        bool off;
    };
    const Case cases[] = {
        {"icon/token_0", PlaceholderSymbol::Coin, false},
        {"icon/quest_3", PlaceholderSymbol::Quest, false},
        {"icon/quest_off_3", PlaceholderSymbol::Quest, true},
        {"icon/magic_off_9", PlaceholderSymbol::Star, true},
        {"ui/check", PlaceholderSymbol::Check, false},
        {"icon/relic_12", PlaceholderSymbol::Gem, false},
        // A folder or a word named like a family does not make a sprite an icon.
        {"token/panel", PlaceholderSymbol::None, false},
        {"ui/token_slot", PlaceholderSymbol::None, false},
        {"icons/icon_gold", PlaceholderSymbol::None, false},
        {"ui/checkbox", PlaceholderSymbol::None, false},
        {"ui/toggle_off", PlaceholderSymbol::None, true},
        {"ui/input", PlaceholderSymbol::None, false},
        {"minions/minion_3", PlaceholderSymbol::None, false},
        {"", PlaceholderSymbol::None, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceholderStyle::symbol_for(c.name), c.symbol) << c.name;
        EXPECT_EQ(PlaceholderStyle::is_off(c.name), c.off) << c.name;
    }
}
