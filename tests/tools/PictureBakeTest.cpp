/*
 * Bakes small SVG drawings in a folder of its own and checks the pictures, atlases and error texts
 * that come out. Draw writes a source, BakeAll runs the bake on the whole folder as a command line
 * would, and Baked finds a result. Because the folder lasts for a whole test, a test can bake,
 * change a source and bake again to see what is redone or removed.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <set>

#include "bake/Bake.h"
#include "bake/media/Bitmap.h"
#include "bake/media/Pictures.h"
#include "engine/core/Files.h"
#include "engine/core/Json.h"

namespace Tarvok {
namespace {

namespace fs = std::filesystem;
using Pixel = Bitmap::Pixel;

const Pixel kRed(255, 0, 0, 255);
const Pixel kGreen(0, 255, 0, 255);
const Pixel kBlue(0, 0, 255, 255);

class PictureBakeTest : public testing::Test {
protected:
    // The box has no fill, so a use of it can give the colour.
    void SetUp() override { Draw("art/shared.svg", "", R"(<g id="gloss"/><rect id="box" width="4" height="4"/>)"); }
    void TearDown() override { fs::remove_all(m_folder); }

    void Draw(const std::string& file, const std::string& attributes, const std::string& content) {
        const fs::path path = m_folder / "assets" / file;
        fs::create_directories(path.parent_path());
        WriteFile(path, "<svg " + attributes + ">\n" + content + "</svg>");
    }

    // Gives what the bake complained of, which is nothing exactly when it succeeds.
    std::string BakeAll() {
        // Main gets writable char pointers, so the words live here until it has returned.
        std::string words[] = {"bake", m_folder / "assets", m_folder / "build"};
        char* arguments[] = {words[0].data(), words[1].data(), words[2].data()};
        testing::internal::CaptureStderr();
        const int code = Bake::Main(3, arguments, {BakePictures, BakeAtlases});
        std::string complaints = testing::internal::GetCapturedStderr();
        EXPECT_EQ(code == 0, complaints.empty());
        return complaints;
    }

    fs::path Baked(const std::string& name) const { return m_folder / "build/Assets/GameMain/GResources" / name; }

    // The process id keeps test programs that run side by side out of each other's folder.
    const fs::path m_folder = fs::temp_directory_path() / ("tarvok-pictures-" + std::to_string(getpid()));
};

TEST_F(PictureBakeTest, AnAtlasSaysWhereItsSpritesLieAndPadsThemWithTheirOwnColour) {
    Draw("atlases/Kit/sheet.svg", R"(data-sheet="")", R"(
        <svg id="solid" width="4" height="4" data-scale="2" data-border="1 2 3 0"><use href="#box" fill="#f00"/></svg>
        <svg id="dashes" width="20" height="4"><use href="#box" fill="#00f" data-repeat="2 translate(8 0) "/></svg>)");
    ASSERT_EQ(BakeAll(), "");

    const JsonValue sprites = JsonValue::Parse(*ReadFile(Baked("UI/Atlas/Kit.atlas")))["sprites"];
    const Bitmap page = Bitmap::Load(Baked("UI/Atlas/Kit.png"));
    // Counts from the sprite's corner on the page, so -4 reaches into the padding.
    const auto at = [&](const char* sprite, int x, int y) {
        const std::vector<JsonValue> rect = sprites[sprite]["rect"].AsArray();
        return page.At(rect[0].AsInteger() + x, rect[1].AsInteger() + y);
    };
    EXPECT_EQ(sprites["solid"]["size"].ToText(), "[4,4]");
    EXPECT_EQ(sprites["solid"]["border"].ToText(), "[1,2,3,0]");
    // At scale 2 the 4 units become 8 pixels, while size and border keep the drawing's units.
    EXPECT_EQ(sprites["solid"]["rect"].AsArray()[2].AsInteger(), 8);
    EXPECT_EQ(at("solid", -4, -4), kRed);
    // The sprite's last pixel is 7, so 11 lies four pixels beyond it.
    EXPECT_EQ(at("solid", 11, 11), kRed);
    EXPECT_EQ(at("dashes", 9, 1), kBlue);
    // The two boxes cover 0 to 3 and 8 to 11. Beyond them the pixel is clear but keeps the blue,
    // so that smoothing at the edge mixes in no other colour.
    EXPECT_EQ(at("dashes", 18, 1), Pixel(0, 0, 255, 0));
}

TEST_F(PictureBakeTest, ALargeAtlasComesInPagesAndEachSpriteSaysItsOwn) {
    const char* colours[] = {"#f00", "#0f0", "#00f"};
    std::string content;
    // Nine squares of 300 do not fit on one page. The colour follows from the index, so that a
    // sprite found on the wrong page or place can show.
    for (int index = 0; index < 9; ++index)
        content +=
            fmt::format(R"(<svg id="s{}" width="300" height="300"><rect width="300" height="300" fill="{}"/></svg>)",
                        index, colours[index % 3]);
    Draw("atlases/Big/sheet.svg", R"(data-sheet="")", content);
    ASSERT_EQ(BakeAll(), "");

    const JsonValue atlas = JsonValue::Parse(*ReadFile(Baked("UI/Atlas/Big.atlas")));
    const std::vector<JsonValue> pages = atlas["pages"].AsArray();
    ASSERT_GT(pages.size(), 1u);
    std::set<int64_t> used;
    for (int index = 0; index < 9; ++index) {
        const JsonValue sprite = atlas["sprites"][fmt::format("s{}", index)];
        used.insert(sprite["page"].AsInteger());
        const Bitmap page = Bitmap::Load(Baked("UI/Atlas/" + pages.at(sprite["page"].AsInteger()).AsString()));
        const std::vector<JsonValue> rect = sprite["rect"].AsArray();
        const Pixel expected[] = {kRed, kGreen, kBlue};
        // The far corner, 299, also proves that the sprite was not cut off.
        EXPECT_EQ(page.At(rect[0].AsInteger() + 299, rect[1].AsInteger() + 299), expected[index % 3]) << index;
    }
    EXPECT_EQ(used.size(), pages.size());

    // With one small sprite left a single page is enough, and the second page's file from the bake
    // before must go.
    Draw("atlases/Big/sheet.svg", R"(data-sheet="")", R"(<svg id="s0" width="4" height="4"><use href="#box"/></svg>)");
    ASSERT_EQ(BakeAll(), "");
    EXPECT_EQ(JsonValue::Parse(*ReadFile(Baked("UI/Atlas/Big.atlas")))["pages"].ToText(), R"(["Big.png"])");
    EXPECT_FALSE(fs::exists(Baked("UI/Atlas/Big-1.png")));
}

TEST_F(PictureBakeTest, ABallsTextureAndIconShowTheSameSideUp) {
    // y grows downwards in SVG, so the red patch is up and to the right of the middle, and the
    // green stamp at -45 -30 is down and to the left. Texture and icon have to agree on both: red
    // at rows 85 and 91, green at rows 171 and 269.
    Draw("balls/7-test.svg", R"(data-color="#f00")", R"(
        <circle r="200" fill="#00f"/>
        <rect data-wrap="front" y="-100" width="100" height="100" fill="#f00"/>
        <circle data-wrap="stamps" data-radius="20" data-at="-45 -30 0" r="90" fill="#0f0"/>)");
    ASSERT_EQ(BakeAll(), "");

    const Bitmap texture = Bitmap::Load(Baked("Textures/Balls/7.png"));
    EXPECT_EQ(texture.At(320, 85), kRed);
    EXPECT_EQ(texture.At(448, 85), kBlue);
    EXPECT_EQ(texture.At(192, 171), kGreen);
    const Bitmap icon = Bitmap::Load(Baked("UI/Sprites/Balls/7.png"));
    EXPECT_EQ(icon.At(289, 91), kRed);
    EXPECT_EQ(icon.At(71, 91), kBlue);
    EXPECT_EQ(icon.At(71, 269), kGreen);
    EXPECT_THAT(*ReadFile(Baked("UI/Atlas/UIBallAtlas.atlas")), testing::HasSubstr("icon_ball_7"));
}

TEST_F(PictureBakeTest, APictureIsMadeAgainOnlyWhenItOrTheSharedArtChanges) {
    Draw("sprites/Home/tile.svg", R"(width="4" height="4")", R"(<use href="#box" fill="#f00"/>)");
    ASSERT_EQ(BakeAll(), "");
    // The false content survives if the next bake leaves the file alone.
    WriteFile(Baked("UI/Sprites/Home/tile.png"), "untouched");
    ASSERT_EQ(BakeAll(), "");
    EXPECT_EQ(ReadFile(Baked("UI/Sprites/Home/tile.png")), "untouched");

    // The box's own fill wins over the one given by its use, so the tile turns from red to green
    // although its own file is the same.
    Draw("art/shared.svg", "", R"(<rect id="box" width="4" height="4" fill="#0f0"/>)");
    ASSERT_EQ(BakeAll(), "");
    EXPECT_EQ(Bitmap::Load(Baked("UI/Sprites/Home/tile.png")).At(1, 1), kGreen);
}

TEST_F(PictureBakeTest, AMistakeIsReportedWithItsPlace) {
    // Each case overwrites bad.svg. Borders of 3 and 3 need 6 where the picture has 4.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<svg id="a" width="4" height="4"><use href="#nothing"/></svg>)", "nothing has the id"},
        {R"(<svg id="a" width="4"/>)", "a picture needs a width and a height"},
        {R"(<svg id="a" width="4" height="4" data-border="3 0 3 0"/>)", "data-border"},
        {R"(<svg id="a" width="4" height="4"/><svg id="a" width="4" height="4"/>)", "the atlas already has"},
    };
    for (const auto& [content, complaint] : cases) {
        Draw("atlases/Kit/bad.svg", R"(data-sheet="")", content);
        EXPECT_THAT(BakeAll(), testing::HasSubstr("bad.svg:2: " + complaint));
    }
}

TEST_F(PictureBakeTest, WhatADeletedSourceMadeIsRemoved) {
    for (const char* file :
         {"sprites/kept.svg", "sprites/Shop/gone.svg", "atlases/Kept/dot.svg", "atlases/Gone/dot.svg"})
        Draw(file, R"(width="4" height="4")", R"(<rect width="4" height="4"/>)");
    ASSERT_EQ(BakeAll(), "");
    // Each removed folder has a neighbour that stays, which shows that only the orphans are
    // cleared.
    fs::remove_all(m_folder / "assets/sprites/Shop");
    fs::remove_all(m_folder / "assets/atlases/Gone");
    ASSERT_EQ(BakeAll(), "");
    for (const char* file : {"UI/Sprites/kept.png", "UI/Atlas/Kept.atlas", "UI/Atlas/Kept.png"})
        EXPECT_TRUE(fs::exists(Baked(file))) << file;
    for (const char* file : {"UI/Sprites/Shop/gone.png", "UI/Atlas/Gone.atlas", "UI/Atlas/Gone.png"})
        EXPECT_FALSE(fs::exists(Baked(file))) << file;
}

}  // namespace
}  // namespace Tarvok
