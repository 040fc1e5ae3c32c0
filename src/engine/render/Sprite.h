#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace Tarvok {

class Texture;

// A part of a texture with a size of its own.
struct Sprite {
    std::string name;
    std::shared_ptr<Texture> texture;
    Rect uv{{0, 0}, {1, 1}};  // `min` at the bottom left
    Vec2 size{0};             // in canvas units
    Vec4 border{0};           // of the nine slices, in canvas units: left, bottom, right, top
    bool missing = false;     // stands in for one that could not be had, and draws nothing

    // All of the texture, a canvas unit to the pixel.
    static std::shared_ptr<Sprite> Whole(std::shared_ptr<Texture> texture);
    static std::shared_ptr<Sprite> Load(const std::string& path);
    // "Atlas/sprite", or else the name of a single sprite under UI/Sprites. When there is neither, it throws, unless a
    // handler for missing sprites is set: then the handler is told, once for each name, and the sprite is `missing`.
    static std::shared_ptr<Sprite> Named(const std::string& name);
    // The same, but null when there is neither.
    static std::shared_ptr<Sprite> Find(const std::string& name);
    // Where the game plays, a file that went missing should leave a gap, not a screen that cannot be made; the bake has
    // no handler, so that a misspelt name fails it. An empty handler unhooks.
    static void SetMissingHandler(Owner owner, std::function<void(const std::string& error)> handler);
};

// Sprites that share a texture.
class SpriteAtlas {
public:
    using Receiver = std::function<void(std::shared_ptr<SpriteAtlas> atlas)>;
    using RequestHandler = std::function<void(const std::string& tag, Receiver receiver)>;

    static std::shared_ptr<SpriteAtlas> Load(const std::string& path);
    static std::shared_ptr<SpriteAtlas> Named(const std::string& tag);
    // The handler is asked for each atlas the first time a sprite is named in it. No sprite waits for the answer:
    // the atlas that it gives, now or later, is the one already in use. An empty handler unhooks.
    static void SetRequestHandler(Owner owner, RequestHandler handler);

    // Null when the atlas has no such sprite.
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;

private:
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> m_sprites;
};

}  // namespace Tarvok
