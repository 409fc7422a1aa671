#pragma once
// The font the window draws texts with: a CJK-capable font found on the
// system (the Noto Sans CJK collection), opened per face and pixel size.
//
// The collection holds one face per region (JP, KR, SC, TC, HK), each with
// every glyph but the region's own forms; SDL_ttf has no fallback between
// fonts, so each text is drawn with the face of its script: Hangul in the KR
// face, kana in the JP face, Han characters in the face of the system
// language (Traditional Chinese when the language is not a CJK one).
// Needs TTF_Init (SdlRuntime).
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

struct _TTF_Font;

namespace engine::sdl {

class FontLibrary {
public:
    // Searches candidate_paths() in order; the first that opens wins.
    FontLibrary();
    // One font file (tests).
    explicit FontLibrary(const std::filesystem::path& file);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    bool available() const { return !m_path.empty(); }
    const std::filesystem::path& path() const { return m_path; }
    // False when only a Latin fallback font was found.
    bool has_cjk() const { return !m_regionFace.empty(); }

    // "KR", "JP", "SC" or "TC" for drawing `utf8` under `language` (a system
    // language name such as "Korean", "ChineseTraditional").
    static std::string region_for(std::string_view language, std::string_view utf8);
    // The face index of that region in the file (0 when it has no such face).
    int face_for(std::string_view language, std::string_view utf8) const;
    // The face at that size (pixels, clamped to 4..256); null without a font.
    // Each face is opened once and resized on demand: a face of the CJK
    // collection costs megabytes, so one per size would not do. The pointer
    // is valid until the next call for the same face at another size.
    _TTF_Font* font(int face, int pixel_size);
    // Faces opened so far.
    size_t open_faces() const;

    static const std::vector<std::filesystem::path>& candidate_paths();

private:
    bool open(const std::filesystem::path& file);

    std::filesystem::path m_path;
    std::map<std::string, int> m_regionFace;
    struct Open {
        _TTF_Font* font = nullptr;
        int size = 0;
    };
    std::map<int, Open> m_fonts;
};

} // namespace engine::sdl
