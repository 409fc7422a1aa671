/*
 * Finds a font file, maps the region names of its faces to face indices, and hands out open faces
 * at the size asked for. The constructors call open, which only probes the faces and closes them
 * again; font reopens a face on first use and keeps it in m_fonts until the destructor. face_for
 * scans a text for its scripts and gives the index to pass to font. m_path stays empty until a
 * file has opened, and available() rests on that.
 */
#include "engine/sdl/FontLibrary.h"

#include <algorithm>
#include <cstdint>

#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

namespace engine::sdl {
namespace {

// System languages whose texts pick their own region's face.
const std::map<std::string_view, std::string_view> kLanguageRegion = {
    {"Korean", "KR"},
    {"Japanese", "JP"},
    {"Chinese", "SC"},
    {"ChineseSimplified", "SC"},
    {"ChineseTraditional", "TC"},
};

// Upper bound for probing; the loop in open normally stops sooner, at the first index that fails.
constexpr int kMaxFaces = 16;

struct Scripts {
    bool hangul = false;
    bool kana = false;
    bool han = false;
};

// Decodes UTF-8 by hand and notes which scripts occur. The flags add up over the text, so several
// can be set; region_for decides which one counts.
Scripts scan(std::string_view s)
{
    Scripts out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        uint32_t cp = b;
        int len = 1;
        // Each branch checks that its last byte exists, so a sequence cut off at the end is read
        // in a shorter form and never past the text.
        if (b >= 0xF0 && i + 3 < s.size()) {
            cp = ((b & 0x07u) << 18) | ((s[i + 1] & 0x3Fu) << 12) | ((s[i + 2] & 0x3Fu) << 6) | (s[i + 3] & 0x3Fu);
            len = 4;
        } else if (b >= 0xE0 && i + 2 < s.size()) {
            // The bytes EA B0 80 give 0xA000 + 0xC00 + 0 = 0xAC00, the first Hangul syllable.
            cp = ((b & 0x0Fu) << 12) | ((s[i + 1] & 0x3Fu) << 6) | (s[i + 2] & 0x3Fu);
            len = 3;
        } else if (b >= 0xC0 && i + 1 < s.size()) {
            cp = ((b & 0x1Fu) << 6) | (s[i + 1] & 0x3Fu);
            len = 2;
        }
        i += len;
        if ((cp >= 0xAC00 && cp <= 0xD7AF) || (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F))
            out.hangul = true;
        else if ((cp >= 0x3040 && cp <= 0x30FF) || (cp >= 0x31F0 && cp <= 0x31FF))
            out.kana = true;
        else if ((cp >= 0x4E00 && cp <= 0x9FFF) || (cp >= 0x3400 && cp <= 0x4DBF) || (cp >= 0xF900 && cp <= 0xFAFF) ||
                 (cp >= 0x20000 && cp <= 0x2FFFF))
            out.han = true;
    }
    return out;
}

} // namespace

const std::vector<std::filesystem::path>& FontLibrary::candidate_paths()
{
    // The order is the priority: the constructor stops at the first file that opens, so a Latin
    // font placed earlier would hide an installed CJK collection.
    static const std::vector<std::filesystem::path> paths = {
        "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",    // Debian, Ubuntu
        "/usr/share/fonts/noto-cjk/NotoSansCJK-Regular.ttc",         // Arch
        "/usr/share/fonts/google-noto-cjk/NotoSansCJK-Regular.ttc",  // Fedora
        "/usr/share/fonts/truetype/noto/NotoSansCJK-Regular.ttc",
        "/usr/local/share/fonts/NotoSansCJK-Regular.ttc",
        // Latin only: texts in Korean, Japanese and Chinese show empty boxes.
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
        "/usr/share/fonts/TTF/DejaVuSans.ttf",
    };
    return paths;
}

FontLibrary::FontLibrary()
{
    for (const auto& p : candidate_paths())
        if (open(p))
            break;
    if (!available())
        spdlog::error("no font found for the window's texts (install fonts-noto-cjk)");
    else if (!has_cjk())
        spdlog::warn("no CJK font found; Korean, Japanese and Chinese texts will not show (install fonts-noto-cjk)");
}

FontLibrary::FontLibrary(const std::filesystem::path& file)
{
    if (!open(file))
        spdlog::error("font \"{}\" could not be opened", file.string());
}

FontLibrary::~FontLibrary()
{
    // SDL_ttf must still be initialised here, so the library has to be destroyed before TTF_Quit.
    for (auto& [face, o] : m_fonts)
        TTF_CloseFont(o.font);
}

bool FontLibrary::open(const std::filesystem::path& file)
{
    std::error_code ec;
    // The error_code overload reports an unreadable path as false instead of throwing.
    if (!std::filesystem::is_regular_file(file, ec))
        return false;
    const std::string name = file.string();
    bool any = false;
    for (int i = 0; i < kMaxFaces; ++i) {
        // The size is only needed to open the face for its family name; font sets the real one.
        TTF_Font* f = TTF_OpenFontIndex(name.c_str(), 16, i);
        if (!f)
            break;
        any = true;
        const char* family = TTF_FontFaceFamilyName(f);
        std::string fam = family ? family : "";
        // "Noto Sans CJK KR": the region is the last word; the monospaced
        // faces of the collection are skipped.
        if (fam.find("CJK") != std::string::npos && fam.find("Mono") == std::string::npos) {
            // Without a space, rfind gives npos, and npos + 1 wraps to 0, so the whole name
            // becomes the region. If a region turns up twice, emplace keeps the first face.
            std::string region = fam.substr(fam.rfind(' ') + 1);
            m_regionFace.emplace(region, i);
        }
        TTF_CloseFont(f);
    }
    if (any)
        m_path = file;
    return any;
}

std::string FontLibrary::region_for(std::string_view language, std::string_view utf8)
{
    auto it = kLanguageRegion.find(language);
    std::string_view lang = it == kLanguageRegion.end() ? std::string_view() : it->second;
    Scripts s = scan(utf8);
    // The order matters because Japanese text mixes kana with Han characters, and Korean text may
    // hold Han too: the script that belongs to one language decides before the shared one.
    if (s.hangul)
        return "KR";
    if (s.kana)
        return "JP";
    if (s.han)
        return std::string(lang.empty() ? "TC" : lang);
    // No CJK character at all: a Latin text under "Japanese" gives JP, and under a language not in
    // the map KR.
    return std::string(lang.empty() ? "KR" : lang);
}

int FontLibrary::face_for(std::string_view language, std::string_view utf8) const
{
    auto it = m_regionFace.find(region_for(language, utf8));
    return it == m_regionFace.end() ? 0 : it->second;
}

_TTF_Font* FontLibrary::font(int face, int pixel_size)
{
    if (!available())
        return nullptr;
    // Clamped before the comparison below, so requests for 300 and 256 count as the same size and
    // cause no resize.
    pixel_size = std::clamp(pixel_size, 4, 256);
    auto it = m_fonts.find(face);
    if (it != m_fonts.end()) {
        Open& o = it->second;
        if (o.size != pixel_size) {
            if (TTF_SetFontSize(o.font, pixel_size) != 0) {
                spdlog::error("font \"{}\" face {} size {}: {}", m_path.string(), face, pixel_size, TTF_GetError());
                return nullptr;
            }
            // Updated only after success; a failed resize leaves the old size noted, so the next
            // request tries again.
            o.size = pixel_size;
        }
        return o.font;
    }
    TTF_Font* f = TTF_OpenFontIndex(m_path.string().c_str(), pixel_size, face);
    if (!f) {
        spdlog::error("font \"{}\" face {} size {}: {}", m_path.string(), face, pixel_size, TTF_GetError());
        return nullptr;
    }
    // A face that failed to open is not recorded, so a later call tries it again and logs again.
    m_fonts.emplace(face, Open{f, pixel_size});
    return f;
}

size_t FontLibrary::open_faces() const { return m_fonts.size(); }

} // namespace engine::sdl
