#pragma once
// Textures of pictures handed to images as bytes (downloaded profile
// pictures), by the image's generated sprite name. Only BMP decodes without an
// image library; anything else is remembered as undecodable and the image
// falls back to its placeholder.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer) : m_renderer(renderer) {}
    ~PictureCache();
    PictureCache(const PictureCache&) = delete;
    PictureCache& operator=(const PictureCache&) = delete;

    // Null when the bytes do not decode.
    SDL_Texture* texture(const std::string& sprite, const std::shared_ptr<const std::vector<uint8_t>>& bytes);

private:
    SDL_Renderer* m_renderer;
    std::unordered_map<std::string, SDL_Texture*> m_textures;
};

} // namespace engine::sdl
