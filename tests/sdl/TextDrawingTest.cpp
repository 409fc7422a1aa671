/*
 * Draws one text label through the engine's canvas and judges the result by its pixels: how many
 * are lit, in which colour, and how far the lit area reaches. Each test places the label once,
 * then changes its text, size or fit and takes a new frame, so pictures of the same label can be
 * compared. The font library is also asked directly which face serves a script and how many faces
 * are open.
 */
#include "DrawingSupport.h"

#include "engine/Application.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/ui/Text.h"

using engine::Color;
using engine::Text;
using engine::TextAnchor;
using sdltest::near;

namespace {

// The bounding box of lit pixels, engine coordinates, inclusive.
struct Box {
    // Starts inverted, so the first lit pixel sets all four edges through min and max. With no lit
    // pixel x1 stays -1, which empty() tests; width() is then a large negative number, so check
    // empty() before relying on it.
    int x0 = 1 << 30, y0 = 1 << 30, x1 = -1, y1 = -1;
    bool empty() const { return x1 < 0; }
    int width() const { return x1 - x0 + 1; }
};

Box lit_box(const engine::sdl::Snapshot& s)
{
    Box b;
    for (int y = 0; y < s.height; ++y)
        for (int x = 0; x < s.width; ++x)
            if (!sdltest::dark(s.at_engine(x, y))) {
                b.x0 = std::min(b.x0, x);
                b.y0 = std::min(b.y0, y);
                b.x1 = std::max(b.x1, x);
                b.y1 = std::max(b.y1, y);
            }
    return b;
}

} // namespace

class TextDrawingTest : public sdltest::DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // A skip in the base SetUp only returns from that function, so it is checked here before
        // the canvas is asked for its fonts.
        if (!IsSkipped() && !canvas.fonts().has_cjk())
            GTEST_SKIP() << "no CJK font installed (fonts-noto-cjk)";
    }
    // Builds the canvas and its label, so it must run before set_text(), which finds the label by
    // its path. The returned reference lets a test change other properties between frames.
    Text& label(const std::string& s, engine::Vec2 centre = {120, 160}, engine::Vec2 size = {220, 60}, int font = 24)
    {
        Text* t = nullptr;
        h.build([&] {
            auto& c = make_canvas();
            t = &box(c, "Label", centre, size).add_component<Text>();
            t->set_text(s);
            t->set_font_size(font);
            t->set_alignment(TextAnchor::MiddleCenter);
        });
        return *t;
    }
    void set_text(const std::string& s) { h.find("Canvas/Label")->get<Text>()->set_text(s); }
};

TEST_F(TextDrawingTest, EnglishAndKoreanGlyphsRender)
{
    label("Hello");
    auto en = frame();
    EXPECT_GT(sdltest::lit(en, 0, 0, 240, 320), 150);

    // Two different Hangul syllables must draw differently: a font without
    // Hangul would draw the same empty box for both.
    set_text("한");
    auto han = frame();
    set_text("국");
    auto guk = frame();
    EXPECT_GT(sdltest::lit(han, 0, 0, 240, 320), 60);
    EXPECT_GT(sdltest::lit(guk, 0, 0, 240, 320), 60);
    int differing = 0;
    // Steps by four bytes, one pixel at a time, and compares only the red channel.
    for (size_t i = 0; i < han.rgba.size(); i += 4)
        differing += han.rgba[i] != guk.rgba[i];
    EXPECT_GT(differing, 40);

    EXPECT_EQ(canvas.fonts().face_for("English", "한국어"), canvas.fonts().face_for("Korean", "abc"));
}

TEST_F(TextDrawingTest, ColourTagsColourTheirRunAndAreNotDrawn)
{
    label("<color=#FF0000>AB</color>");
    auto tagged = frame();
    int red = sdltest::count(tagged, 0, 0, 240, 320, [](auto p) { return p.r > 200 && p.g < 40 && p.b < 40; });
    // Counts green or blue, so tag characters drawn in a light colour would show up here.
    int other = sdltest::count(tagged, 0, 0, 240, 320, [](auto p) { return p.g > 60 || p.b > 60; });
    EXPECT_GT(red, 80);
    EXPECT_EQ(other, 0);

    set_text("AB");
    auto plain = frame();
    EXPECT_EQ(lit_box(tagged).width(), lit_box(plain).width()) << "the tag itself takes no room";

    // Escaped by the game (U+200B after "<"): shown as written, in the label's colour.
    set_text("<\u200Bcolor=#FF0000>AB");
    auto escaped = frame();
    // Written out, the tag makes 17 visible characters against 2 for the plain text.
    EXPECT_GT(lit_box(escaped).width(), 3 * lit_box(plain).width());
    EXPECT_EQ(sdltest::count(escaped, 0, 0, 240, 320, [](auto p) { return p.r > 200 && p.g < 40; }), 0);
}

TEST_F(TextDrawingTest, BestFitShrinksTheTextIntoItsRectangle)
{
    const std::string longer = "A rather long line of text that cannot fit at forty pixels";
    Text& t = label(longer, {120, 160}, {200, 60}, 40);
    auto overflow = frame();
    Box b = lit_box(overflow);
    EXPECT_TRUE(b.y0 < 130 || b.y1 > 190) << "without best fit the wrapped text runs out of its rectangle";

    t.set_best_fit(true);
    t.set_best_fit_range(8, 40);
    auto fitted = frame();
    b = lit_box(fitted);
    ASSERT_FALSE(b.empty());
    // The rectangle is 200 x 60 around (120, 160), hence x from 20 to 220 and y from 130 to 190.
    EXPECT_GE(b.x0, 20);
    EXPECT_LE(b.x1, 220);
    EXPECT_GE(b.y0, 130);
    EXPECT_LE(b.y1, 190);
}

// A face of the CJK collection costs megabytes, so sizes share one open face
// per script; switching sizes back and forth must still draw each text at
// its own size.
TEST_F(TextDrawingTest, TextsOfManySizesShareOneFaceAndKeepTheirSizes)
{
    Text& t = label("Hello", {120, 160}, {220, 120}, 12);
    auto small = lit_box(frame());
    for (int size = 10; size <= 60; size += 2) {
        t.set_font_size(size);
        frame();
    }
    EXPECT_EQ(canvas.fonts().open_faces(), 1u);
    // The trailing blank changes the string but lights no pixels, so the widths stay comparable.
    t.set_text("Hello ");  // a new texture, made after the face was resized to 60
    t.set_font_size(12);
    auto again = lit_box(frame());
    ASSERT_FALSE(small.empty());
    ASSERT_FALSE(again.empty());
    EXPECT_NEAR(again.width(), small.width(), 2);

    t.set_text("안녕");
    t.set_font_size(30);
    frame();
    EXPECT_EQ(canvas.fonts().open_faces(), 1u) << "Latin and Hangul are drawn with the same face";
}
