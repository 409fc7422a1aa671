/*
 * Breaks coloured runs of UTF-8 text into lines no wider than a limit. The runs are first cut into
 * words, blanks and forced breaks, keeping the colours as pieces within each; the pieces are then
 * measured through the caller's function and fed to a line builder in order. The builder joins
 * neighbours of equal colour into segments, drops blanks around wraps and hands each finished line
 * to the result.
 */
#include "engine/sdl/TextLayout.h"

#include <algorithm>
#include <cstdint>

namespace engine::sdl {
namespace {

enum class Kind { Word, Space, Break };

struct Piece {
    std::string text;
    std::optional<Color> color;
    float width = 0.0f;
};

// A unit that normally stays on one line. It holds several pieces when the colour changes inside
// it, so a colour change alone never allows a wrap.
struct Word {
    Kind kind = Kind::Word;
    std::vector<Piece> pieces;
    float width = 0.0f;
};

// Length of a UTF-8 character from its first byte. A stray continuation byte counts as 1, so
// malformed text still moves the caller's loop forward.
size_t char_length(unsigned char b)
{
    if (b >= 0xF0)
        return 4;
    if (b >= 0xE0)
        return 3;
    if (b >= 0xC0)
        return 2;
    return 1;
}

// Decodes by the slice's length, which must be at least one byte. For E4 B8 AD the parts are 4000,
// E00 and 2D in hex, together 4E2D.
uint32_t code_point(std::string_view c)
{
    auto b = static_cast<unsigned char>(c[0]);
    if (c.size() == 4)
        return ((b & 0x07u) << 18) | ((c[1] & 0x3Fu) << 12) | ((c[2] & 0x3Fu) << 6) | (c[3] & 0x3Fu);
    if (c.size() == 3)
        return ((b & 0x0Fu) << 12) | ((c[1] & 0x3Fu) << 6) | (c[2] & 0x3Fu);
    if (c.size() == 2)
        return ((b & 0x1Fu) << 6) | (c[1] & 0x3Fu);
    return b;
}

// True for characters that form a word of their own, so a line may wrap before or after each, as
// these scripts have no spaces between words.
bool breaks_around(uint32_t cp)
{
    return (cp >= 0x2E80 && cp <= 0x303F) ||  // CJK radicals, symbols and punctuation
           (cp >= 0x3040 && cp <= 0x30FF) ||  // kana
           (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFF00 && cp <= 0xFFEF) ||  // full-width forms
           (cp >= 0x20000 && cp <= 0x2FFFF);
}

void add_piece(std::vector<Piece>& pieces, std::string_view text, const std::optional<Color>& color)
{
    if (!pieces.empty() && pieces.back().color == color)
        pieces.back().text.append(text);
    else
        pieces.push_back({std::string(text), color, 0.0f});
}

std::vector<Word> tokenize(const std::vector<TextRun>& runs)
{
    std::vector<Word> words;
    Word current;
    // Closes the word being collected, if there is one. It runs before anything that isn't part of
    // that word is pushed, which keeps the order of the text.
    auto flush = [&] {
        if (!current.pieces.empty())
            words.push_back(std::move(current));
        current = Word{};
    };
    for (const TextRun& run : runs) {
        std::string_view s = run.text;
        for (size_t i = 0; i < s.size();) {
            // A character cut off at the end of a run is shortened to the bytes left, so the slice
            // never reaches past the string.
            size_t n = std::min(char_length(static_cast<unsigned char>(s[i])), s.size() - i);
            std::string_view c = s.substr(i, n);
            i += n;
            if (c == "\n") {
                flush();
                words.push_back({Kind::Break, {}, 0.0f});
            } else if (c == " " || c == "\t") {
                flush();
                // Blanks in a row share one entry, even across runs; a tab counts as one space.
                if (words.empty() || words.back().kind != Kind::Space)
                    words.push_back({Kind::Space, {}, 0.0f});
                add_piece(words.back().pieces, " ", run.color);
            } else if (c == "\r") {
                continue;
            } else if (breaks_around(code_point(c))) {
                flush();
                Word w;
                add_piece(w.pieces, c, run.color);
                words.push_back(std::move(w));
            } else {
                // The word isn't flushed at the end of a run, so it goes on into the next one.
                add_piece(current.pieces, c, run.color);
            }
        }
    }
    flush();
    return words;
}

// Collects one line at a time. finish() must be called for the last line too, or it never reaches
// the output.
class LineBuilder {
public:
    explicit LineBuilder(std::vector<TextLine>& out) : m_out(out) {}

    float x() const { return m_x; }
    // Blanks don't count as content, so a line holding only an indent is never wrapped before its
    // first word.
    bool has_content() const { return m_content; }

    void add(const Piece& p, bool is_space)
    {
        // Only wrapped lines lose leading blanks. The first line and those after a forced break
        // keep them as an indent.
        if (is_space && !m_content && m_wrapped)
            return; // no blanks at the start of a wrapped line
        auto& segs = m_line.segments;
        if (!segs.empty() && segs.back().color == p.color) {
            segs.back().text.append(p.text);
            segs.back().width += p.width;
        } else {
            segs.push_back({p.text, p.color, p.width});
        }
        m_x += p.width;
        // Remembers the width of the blanks since the last word, so finish() can take it off if
        // nothing follows.
        if (is_space)
            m_trailing += p.width;
        else {
            m_trailing = 0.0f;
            m_content = true;
        }
    }

    void finish(bool wrapped)
    {
        // Trailing blanks are neither drawn nor counted.
        auto& segs = m_line.segments;
        int blanks = 0;
        // Counts the blanks at the end, going back through segments of different colours until one
        // holds something else.
        for (auto it = segs.rbegin(); it != segs.rend(); ++it) {
            size_t keep = it->text.find_last_not_of(' ');
            size_t n = keep == std::string::npos ? it->text.size() : it->text.size() - keep - 1;
            blanks += static_cast<int>(n);
            if (keep != std::string::npos)
                break;
        }
        if (blanks > 0) {
            // Blanks were measured in groups, so each one gets an equal share: three that took 12
            // together are 4 each.
            const float each = m_trailing / static_cast<float>(blanks);
            while (!segs.empty() && blanks > 0) {
                auto& t = segs.back().text;
                while (!t.empty() && t.back() == ' ' && blanks > 0) {
                    t.pop_back();
                    segs.back().width -= each;
                    --blanks;
                }
                if (t.empty())
                    segs.pop_back();
                else
                    break;
            }
        }
        // The clamp catches rounding in the sums, so a line of blanks alone has width 0 and not
        // slightly less.
        m_line.width = std::max(0.0f, m_x - m_trailing);
        m_out.push_back(std::move(m_line));
        m_line = TextLine{};
        m_x = 0.0f;
        m_trailing = 0.0f;
        m_content = false;
        // Describes the line that starts now: true when it continues a wrapped one.
        m_wrapped = wrapped;
    }

private:
    std::vector<TextLine>& m_out;
    TextLine m_line;
    float m_x = 0.0f;
    float m_trailing = 0.0f;
    bool m_content = false;
    bool m_wrapped = false;
};

} // namespace

// Empty runs give no lines at all, while a text ending in a newline gives an empty last line. A
// limit of zero or less turns wrapping off, and only newlines break then.
std::vector<TextLine> TextLayout::wrap(const std::vector<TextRun>& runs, float max_width, const Measure& measure)
{
    std::vector<TextLine> lines;
    std::vector<Word> words = tokenize(runs);
    if (words.empty())
        return lines;
    for (Word& w : words) {
        w.width = 0.0f;
        for (Piece& p : w.pieces) {
            // Each piece is measured by itself, so a word with a colour change is as wide as the
            // sum of its parts.
            p.width = measure(p.text);
            w.width += p.width;
        }
    }
    const bool wraps = max_width > 0.0f;
    LineBuilder line(lines);
    for (const Word& w : words) {
        switch (w.kind) {
        case Kind::Break:
            line.finish(false);
            break;
        case Kind::Space:
            for (const Piece& p : w.pieces)
                line.add(p, true);
            break;
        case Kind::Word:
            // With limit 100, a word of 60, a blank of 10 and a word of 50 would reach 120, so the
            // second word starts a new line and the first line ends up 60 wide.
            if (wraps && line.has_content() && line.x() + w.width > max_width)
                line.finish(true);
            if (wraps && w.width > max_width) {
                // Too wide for any line: break between characters.
                for (const Piece& p : w.pieces)
                    for (size_t i = 0; i < p.text.size();) {
                        size_t n = std::min(char_length(static_cast<unsigned char>(p.text[i])), p.text.size() - i);
                        Piece one{p.text.substr(i, n), p.color, measure(std::string_view(p.text).substr(i, n))};
                        i += n;
                        // The content check lets a character wider than the limit stand alone on
                        // its line instead of producing empty lines before it.
                        if (line.has_content() && line.x() + one.width > max_width)
                            line.finish(true);
                        line.add(one, false);
                    }
            } else {
                for (const Piece& p : w.pieces)
                    line.add(p, false);
            }
            break;
        }
    }
    // Closes the last line, which has no break after it.
    line.finish(false);
    return lines;
}

// The widest line's width, or 0 when there are no lines.
float TextLayout::width(const std::vector<TextLine>& lines)
{
    float w = 0.0f;
    for (const auto& l : lines)
        w = std::max(w, l.width);
    return w;
}

} // namespace engine::sdl
