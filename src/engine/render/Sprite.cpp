/*
 * Finds sprites by name and remembers them for the run. A name is tried as a sprite in an atlas,
 * then as a single picture, and at last goes to the handler for missing sprites or ends in an
 * exception. An atlas is a JSON file that lists page pictures and the blocks on them, from which
 * all its sprites are made at once. The known names and both handlers are kept in Run, so all
 * callers share them.
 */
#include "engine/render/Sprite.h"

#include <fmt/core.h>

#include <filesystem>
#include <set>
#include <stdexcept>

#include "engine/core/Assets.h"
#include "engine/core/Fields.h"
#include "engine/core/Run.h"
#include "engine/render/Texture.h"

namespace Tarvok {
namespace {

struct AtlasEntry {
    int page = 0;
    // In pixels from the page's top left: x, y, width, height.
    Vec4 rect{0};
    Vec2 size{0};
    Vec4 border{0};
    TARVOK_FIELDS(page, rect, size, border)
};

// A large atlas comes in several pages, so that no one picture takes long to decode.
struct AtlasFile {
    std::vector<std::string> pages;
    std::map<std::string, AtlasEntry> sprites;
    TARVOK_FIELDS(pages, sprites)
};

struct AtlasRequests {
    Owner owner;
    SpriteAtlas::RequestHandler handler;
    std::set<std::string> asked;

    // A tag goes into `asked` only while there is a handler, because the insert comes last in the
    // condition; one met earlier can still be asked for when another sprite is named in it. The
    // receiver does nothing, since FindInAtlas gets the atlas itself.
    void Ask(const std::string& tag) {
        if (owner && handler && asked.insert(tag).second) handler(tag, [](std::shared_ptr<SpriteAtlas>) {});
    }
};

// Templates name their sprites each time they are made, so what a name stands for is looked for on disk only once.
struct SpriteNames {
    std::map<std::string, std::shared_ptr<Sprite>> known;
};

struct MissingSprites {
    Owner owner;
    std::function<void(const std::string& error)> handler;
};

std::string AtlasPath(std::string_view tag) {
    return Assets::PathOf("GResources/UI/Atlas", tag, ".atlas");
}

// The first slash parts the tag from the sprite: "Shop/icons/coin" is "icons/coin" in the atlas
// "Shop". Null sends Find on to the single pictures, where a name with slashes may still be found.
std::shared_ptr<Sprite> FindInAtlas(const std::string& name) {
    const size_t slash = name.find('/');
    if (slash == std::string::npos) return nullptr;
    const std::string tag = name.substr(0, slash);
    if (!Assets::Exists(AtlasPath(tag))) return nullptr;
    Run::Get<AtlasRequests>().Ask(tag);
    return SpriteAtlas::Named(tag)->GetSprite(name.substr(slash + 1));
}

std::shared_ptr<Sprite> StandInFor(const std::string& name) {
    const std::string error = "There is no sprite '" + name + "'.";
    const MissingSprites& missing = Run::Get<MissingSprites>();
    if (!missing.owner || !missing.handler) throw std::runtime_error(error);
    missing.handler(error);
    return std::make_shared<Sprite>(Sprite{.name = name, .missing = true});
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Whole(std::shared_ptr<Texture> texture) {
    return std::make_shared<Sprite>(Sprite{.texture = texture, .size = texture->Size()});
}

std::shared_ptr<Sprite> Sprite::Load(const std::string& path) {
    auto sprite = Whole(Assets::Get<Texture>(path));
    sprite->name = std::filesystem::path(path).stem();
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Named(const std::string& name) {
    // The reference stays good while other names are added, since a map does not move its entries.
    // If StandInFor throws, the entry stays null and the next call looks again.
    std::shared_ptr<Sprite>& sprite = Run::Get<SpriteNames>().known[name];
    if (!sprite) sprite = Find(name);
    if (!sprite) sprite = StandInFor(name);
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Find(const std::string& name) {
    if (auto sprite = FindInAtlas(name)) return sprite;
    const std::string path = Assets::PathOf("GResources/UI/Sprites", name, ".png");
    return Assets::Exists(path) ? Assets::Get<Sprite>(path) : nullptr;
}

void Sprite::SetMissingHandler(Owner owner, std::function<void(const std::string& error)> handler) {
    Run::Get<MissingSprites>() = {owner, std::move(handler)};
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(const std::string& path) {
    const auto file = FromJson<AtlasFile>(Assets::ReadBytes(path));
    std::vector<std::shared_ptr<Texture>> pages;
    for (const std::string& page : file.pages)
        pages.push_back(Assets::Get<Texture>(std::filesystem::path(path).replace_filename(page)));
    auto atlas = std::make_shared<SpriteAtlas>();
    for (const auto& [name, entry] : file.sprites) {
        // The page number comes from the file, so it is checked before it is used as an index.
        if (entry.page < 0 || entry.page >= std::ssize(pages))
            throw std::runtime_error(fmt::format("The sprite '{}' is on a page the atlas does not have.", name));
        const auto& texture = pages[entry.page];
        const glm::ivec4 pixels(entry.rect);
        const Rect uv = texture->UvOf(pixels.x, pixels.y, pixels.z, pixels.w);
        atlas->m_sprites[name] = std::make_shared<Sprite>(Sprite{name, texture, uv, entry.size, entry.border});
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::Named(const std::string& tag) {
    return Assets::Get<SpriteAtlas>(AtlasPath(tag));
}

void SpriteAtlas::SetRequestHandler(Owner owner, RequestHandler handler) {
    // This replaces the whole struct, so `asked` starts empty and a new handler hears of atlases
    // that the former one was asked for.
    Run::Get<AtlasRequests>() = {owner, std::move(handler)};
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    // The map's std::less<> lets it search by string_view without making a string.
    const auto found = m_sprites.find(name);
    return found == m_sprites.end() ? nullptr : found->second;
}

}  // namespace Tarvok
