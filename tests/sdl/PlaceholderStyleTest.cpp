#include <gtest/gtest.h>

#include <set>

#include "engine/sdl/PlaceholderStyle.h"

using engine::sdl::PlaceholderStyle;

TEST(PlaceholderStyle, ColourIsStablePerNameAndSpreadsAcrossNames)
{
    // FNV-1a reference values: the colour must not change between runs or machines.
    EXPECT_EQ(PlaceholderStyle::hash(""), 2166136261u);
    EXPECT_EQ(PlaceholderStyle::hash("a"), 0xE40C292Cu);

    auto c = PlaceholderStyle::color_for("minions/minion_3");
    EXPECT_EQ(PlaceholderStyle::color_for("minions/minion_3"), c);
    EXPECT_EQ(c.a, 1.0f);
    std::set<std::tuple<int, int, int>> seen;
    for (int i = 0; i < 50; ++i) {
        auto k = PlaceholderStyle::color_for("minions/minion_" + std::to_string(i));
        seen.insert({int(k.r * 255), int(k.g * 255), int(k.b * 255)});
        EXPECT_GE(std::max({k.r, k.g, k.b}), 0.69f) << "too dark to read a label on";
    }
    EXPECT_GT(seen.size(), 40u);
}

TEST(PlaceholderStyle, LabelIsTheNamesLastWord)
{
    struct Case {
        const char* name;
        const char* label;
    };
    const Case cases[] = {
        {"UI/Icons/icon_gold", "gold"},
        {"minions/minion_3", "minion 3"},
        {"flags/00", "flags 00"},
        {"portal", "portal"},
        {"UI/Button/btn-red", "red"},
        {"42", "42"},
        {"///", "///"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PlaceholderStyle::label_for(c.name), c.label) << c.name;
}

TEST(PlaceholderStyle, LabelColourContrastsWithTheBackground)
{
    EXPECT_EQ(PlaceholderStyle::label_color(engine::Color::white()), engine::Color::black());
    EXPECT_EQ(PlaceholderStyle::label_color({0.2f, 0.2f, 0.5f, 1.0f}), engine::Color::white());
}
