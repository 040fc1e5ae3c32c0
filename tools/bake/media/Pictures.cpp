#include "bake/media/Pictures.h"

#include <fmt/format.h>

#include <set>

#include "bake/Bake.h"
#include "bake/media/AtlasPage.h"
#include "bake/media/BallDesign.h"
#include "bake/media/Drawing.h"
#include "engine/core/Files.h"

namespace Tarvok {
namespace {

using Path = Bake::Path;

constexpr const char* kBallAtlas = "UIBallAtlas";

// What every source may use: the contents of assets/art.
struct SharedArt {
    std::vector<Path> files;
    std::shared_ptr<SvgLibrary> library = std::make_shared<SvgLibrary>();

    explicit SharedArt(const Bake& bake) : files(bake.Sources("art", ".svg")) {
        for (const Path& file : files) library->Add(ReadSvg(file));
    }

    std::vector<Path> With(std::vector<Path> inputs) const {
        inputs.insert(inputs.end(), files.begin(), files.end());
        return inputs;
    }
};

// The source "25-panda.svg" draws the ball "25".
std::map<std::string, Path> BallSources(const Bake& bake) {
    std::map<std::string, Path> balls;
    for (const Path& source : bake.Sources("balls", ".svg")) {
        const std::string name = source.stem();
        if (!balls.emplace(name.substr(0, name.find('-')), source).second)
            throw std::runtime_error(source.string() + ": another ball has this id");
    }
    return balls;
}

Path BallIcon(const Bake& bake, const std::string& id) {
    return bake.Output("GResources/UI/Sprites/Balls/" + id + ".png");
}

void QueueFolder(Bake& bake, const SharedArt& shared, const Path& folder, const Path& destination) {
    bake.Own(destination);
    for (const Path& source : bake.Sources(folder, ".svg")) {
        const Path subfolder = Path(bake.NameOf(source, folder)).parent_path();
        for (const Drawing& drawing : ReadDrawings(source, *shared.library)) {
            const Path output = bake.Output(destination / subfolder / (drawing.name + ".png"));
            bake.Job(output, shared.With({source}), [=] { WriteFile(output, drawing.Render().EncodePng()); });
        }
    }
}

void QueueBalls(Bake& bake, const SharedArt& shared) {
    for (const auto& ball : BallSources(bake)) {
        const Path texture = bake.Output("GResources/Textures/Balls/" + ball.first + ".png");
        const Path icon = BallIcon(bake, ball.first);
        bake.Job(icon, shared.With({ball.second}), [=] {
            const BallDesign::Pictures pictures = BallDesign(ball.second, *shared.library).Paint();
            WriteFile(texture, pictures.texture.EncodePng());
            WriteFile(icon, pictures.icon.EncodePng());
        });
    }
}

void QueueBallColours(Bake& bake) {
    const Path output = bake.Output("GResources/Textures/Balls/Colors.json");
    bake.Job(output, bake.Sources("balls", ".svg"), [output, balls = BallSources(bake)] {
        std::vector<std::string> entries;
        for (const auto& [id, source] : balls) {
            const SvgElement root = ReadSvg(source);
            if (!root.Has("data-color")) root.Fail("a ball needs a data-color");
            entries.push_back(fmt::format(R"("{}":"{}")", id, root.Get("data-color")));
        }
        WriteFile(output, fmt::format("{{{}}}\n", fmt::join(entries, ",")));
    });
}

// The drawings among `sources`, and the baked ball icons among them at half their size.
std::vector<AtlasSprite> SpritesOf(const std::vector<Path>& sources, const SvgLibrary& shared) {
    std::vector<AtlasSprite> sprites;
    std::set<std::string> names;
    for (const Path& source : sources) {
        if (source.extension() == ".png") {
            constexpr float kSide = BallDesign::kIconSide / 2.0f;
            sprites.push_back({"icon_ball_" + source.stem().string(), Bitmap::Load(source).Halved(), {kSide, kSide}});
            sprites.back().bitmap.Bleed();
            continue;
        }
        for (const Drawing& drawing : ReadDrawings(source, shared)) {
            if (!names.insert(drawing.name).second)
                throw std::runtime_error(drawing.origin + ": the atlas already has a sprite " + drawing.name);
            sprites.push_back({drawing.name, drawing.Render(), drawing.size, drawing.border});
        }
    }
    return sprites;
}

}  // namespace

void BakePictures(Bake& bake) {
    const SharedArt shared(bake);
    QueueBalls(bake, shared);
    QueueBallColours(bake);
    QueueFolder(bake, shared, "sprites", "GResources/UI/Sprites");
    QueueFolder(bake, shared, "textures", "GResources/Textures");
}

void BakeAtlases(Bake& bake) {
    std::map<std::string, std::vector<Path>> atlases;
    for (const Path& source : bake.Sources("atlases", ".svg"))
        atlases[*Path(bake.NameOf(source, "atlases")).begin()].push_back(source);
    for (const auto& ball : BallSources(bake)) atlases[kBallAtlas].push_back(BallIcon(bake, ball.first));

    const Path folder = "GResources/UI/Atlas";
    bake.Own(folder);
    const SharedArt shared(bake);
    for (const auto& atlas : atlases) {
        const Path index = bake.Output(folder / (atlas.first + ".atlas"));
        std::vector<Path> pictures;
        pictures.reserve(kMostAtlasPages);
        for (int page = 0; page < kMostAtlasPages; ++page)
            pictures.push_back(bake.Output(folder / AtlasPageFile(atlas.first, page)));
        bake.Job(index, shared.With(atlas.second), [=] {
            const AtlasPages pages = PackAtlas(atlas.first, SpritesOf(atlas.second, *shared.library));
            for (size_t page = 0; page < pictures.size(); ++page) {
                if (page < pages.pictures.size())
                    WriteFile(pictures[page], pages.pictures[page].EncodePng());
                else
                    std::filesystem::remove(pictures[page]);
            }
            WriteFile(index, pages.index);
        });
    }
}

}  // namespace Tarvok
