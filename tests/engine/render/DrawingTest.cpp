#include <chrono>

#include "bake/media/mesh/MeshBake.h"
#include "engine/platform/Window.h"
#include "engine/render/Batcher.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Rendering.h"
#include "engine/render/Texture.h"
#include "engine/render/gl/Compositor.h"
#include "engine/render/gl/Painter.h"
#include "support/BuildYaml.h"
#include "support/RunTest.h"

namespace Tarvok {
namespace {

constexpr Color kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kBlue{0, 0, 1, 1}, kBlack{0, 0, 0, 1};
constexpr Rect kWholeView{{-45, -80}, {45, 80}};

struct Patch : Renderer {
    Rect area;
    Color color;
    Brush brush;

    void Draw(Batcher& batcher) override {
        const Vertex corners[] = {{{area.min, 0}, {0, 0}},
                                  {{area.min.x, area.max.y, 0}, {0, 1}},
                                  {{area.max, 0}, {1, 1}},
                                  {{area.max.x, area.min.y, 0}, {1, 0}}};
        batcher.AddQuads(brush, corners, color);
    }
};

MATCHER_P(IsColor, expected, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.r, arg.g, arg.b);
    return glm::distance(Vec3(arg), Vec3(expected)) < 0.03f;
}

// The camera sees one world unit to the pixel, with the origin in the middle.
class DrawingTest : public RunTest {
protected:
    DrawingTest() {
        Screen::SetWindowSize({90, 160});
        camera = AddCamera("cullingMask: [Default]");
    }

    static Camera* AddCamera(const std::string& fields) {
        return BuildYaml("{at: [0, 0, -100], Camera: {orthographic: true, orthographicSize: 80, " + fields + "}}")
            ->GetComponent<Camera>();
    }
    static Patch& AddPatch(Color color, Rect area = {{-20, -20}, {20, 20}}) {
        Patch& patch = *Node::Create("Patch")->AddComponent<Patch>();
        patch.color = color;
        patch.area = area;
        return patch;
    }
    static Color PixelAt(int x, int y) {
        const Screenshot shot = Window::DrawScreenshot();
        const uint8_t* pixel = &shot.pixels[((79 - y) * shot.width + x + 45) * 4];
        return Color(pixel[0], pixel[1], pixel[2], 255) / 255.0f;
    }

    Camera* camera;
};

TEST_F(DrawingTest, SortsByCameraThenOrderThenPlaceInTheTree) {
    Patch &red = AddPatch(kRed), &green = AddPatch(kGreen);
    red.SetActive(false);
    red.SetActive(true);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kGreen));
    red.SetSortingOrder(1);
    EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));

    green.GetNode()->SetLayer(Layer::Named("Top"));
    EXPECT_FALSE(green.IsVisible());
    Camera* top = AddCamera("depth: 1, clear: Depth, cullingMask: [Top]");
    EXPECT_TRUE(green.IsVisible());
    EXPECT_THAT(PixelAt(0, 0), IsColor(kGreen));
    top->depth = -1;
    EXPECT_THAT(PixelAt(0, 0), IsColor(kRed));
}

TEST_F(DrawingTest, BlendsAsTheMaterialSays) {
    const struct {
        Material material;
        Color color, expected;
    } cases[] = {
        {{}, {1, 0, 0, 0.5f}, {0.5f, 0, 0.5f, 1}},
        {{.blend = Blend::Additive}, {1, 0, 0, 0.5f}, {0.5f, 0, 1, 1}},
        {{.color = kGreen}, kWhite, kGreen},
        {*Material::Named("UI/gray_image_001m"), kRed, {0.3f, 0.3f, 0.3f, 1}},
    };
    AddPatch(kBlue, kWholeView);
    Patch& patch = AddPatch(kWhite, kWholeView);
    for (const auto& [material, color, expected] : cases) {
        patch.brush.material = &material;
        patch.color = color;
        EXPECT_THAT(PixelAt(0, 0), IsColor(expected));
    }
}

TEST_F(DrawingTest, AClipCutsOnlyItsOwnShapes) {
    AddPatch(kRed, kWholeView).brush.clip = Rect{{0, 10}, {20, 30}};
    AddPatch(kGreen, {{-40, -40}, {-30, -30}});
    EXPECT_THAT(PixelAt(0, 10), IsColor(kRed));
    EXPECT_THAT(PixelAt(-1, 10), IsColor(kBlack));
    EXPECT_THAT(PixelAt(19, 30), IsColor(kBlack));
    EXPECT_THAT(PixelAt(-35, -35), IsColor(kGreen));
}

TEST_F(DrawingTest, TexturesStandUprightAndFollowUpdates) {
    const auto picture = Texture::FromEncoded(Screenshot{1, 2, {255, 0, 0, 255, 0, 255, 0, 128}}.ToPng());
    Patch& patch = AddPatch(kWhite);
    patch.brush.texture = picture.get();
    EXPECT_THAT(PixelAt(0, 15), IsColor(kRed));
    EXPECT_THAT(PixelAt(0, -15), IsColor(kGreen * 0.5f));

    Texture glyphs(1, 2, Texture::Format::Alpha);
    patch.brush.texture = &glyphs;
    EXPECT_THAT(PixelAt(0, 15), IsColor(kBlack));
    glyphs.Update(0, 0, 1, 1, std::vector<uint8_t>{255});
    EXPECT_THAT(PixelAt(0, 15), IsColor(kWhite));
    EXPECT_THAT(PixelAt(0, -15), IsColor(kBlack));

    EXPECT_THROW(glyphs.Update(0, 2, 1, 1, std::vector<uint8_t>{255}), std::invalid_argument);
    EXPECT_THROW(Texture::FromEncoded("<html>"), std::runtime_error);
}

TEST_F(DrawingTest, PicturesFreedToMakeRoomAreDrawnAsBeforeWhenTheyShowAgain) {
    const auto picture = Texture::FromEncoded(Screenshot{1, 2, {255, 0, 0, 255, 0, 255, 0, 128}}.ToPng());
    Texture glyphs(1, 2, Texture::Format::Alpha);
    Patch &upper = AddPatch(kWhite, {{-20, 0}, {20, 20}}), &lower = AddPatch(kWhite, {{-20, -20}, {20, 0}});
    upper.brush.texture = picture.get();
    lower.brush.texture = &glyphs;
    EXPECT_THAT(PixelAt(0, 18), IsColor(kRed));
    EXPECT_THAT(PixelAt(0, -18), IsColor(kBlack));

    constexpr int kSide = 1024;
    std::vector<std::unique_ptr<Texture>> others;
    for (size_t held = 0; held <= 2 * kMostTextureBytes; held += kSide * kSide * 4) {
        upper.brush.texture = lower.brush.texture = others.emplace_back(new Texture(kSide, kSide)).get();
        PixelAt(0, 0);
    }
    glyphs.Update(0, 1, 1, 1, std::vector<uint8_t>{255});
    upper.brush.texture = picture.get();
    lower.brush.texture = &glyphs;
    EXPECT_THAT(PixelAt(0, 18), IsColor(kRed));
    EXPECT_THAT(PixelAt(0, 2), IsColor(kGreen * 0.5f));
    EXPECT_THAT(PixelAt(0, -2), IsColor(kBlack));
    EXPECT_THAT(PixelAt(0, -18), IsColor(kWhite));
}

// Columns of blue, red, red, blue and so on: drawn a quarter of its size, plain sampling finds only red, where the
// smaller copies are purple throughout.
TEST_F(DrawingTest, APictureDrawnSmallIsSampledFromItsSmallerCopies) {
    std::vector<uint8_t> stripes;
    for (int pixel = 0; pixel < 64; ++pixel) {
        const bool red = (pixel % 4 == 1) || (pixel % 4 == 2);
        stripes.insert(stripes.end(), {uint8_t(red ? 255 : 0), 0, uint8_t(red ? 0 : 255), 255});
    }
    const Color purple{0.5f, 0, 0.5f, 1};
    const auto encoded = Texture::FromEncoded(Screenshot{8, 8, stripes}.ToPng());
    Texture blank(8, 8);
    blank.Update(0, 0, 8, 8, stripes);
    Patch& patch = AddPatch(kWhite, {{0, 0}, {2, 2}});
    for (Texture* picture : {encoded.get(), &blank}) {
        patch.brush.texture = picture;
        EXPECT_THAT(PixelAt(0, 0), IsColor(purple));
    }

    // Drawn at its size first, it is decoded again with its copies, and drawn small without them till then.
    const auto later = Texture::FromEncoded(Screenshot{8, 8, stripes}.ToPng());
    patch.brush.texture = later.get();
    patch.area = {{0, 0}, {8, 8}};
    EXPECT_THAT(PixelAt(1, 0), IsColor(kRed));
    patch.area = {{0, 0}, {2, 2}};
    Color seen = PixelAt(0, 0);
    for (int frame = 0; frame < 1000 && glm::distance(Vec3(seen), Vec3(purple)) > 0.03f; ++frame) seen = PixelAt(0, 0);
    EXPECT_THAT(seen, IsColor(purple));
}

// In play, what shows for the first time may wait some frames for its pictures, but the first frame that begins after
// the longest wait shows it, however slowly the frames come.
TEST_F(DrawingTest, SomethingNewShowsSoonInPlay) {
    AddPatch(kBlue, kWholeView);
    PixelAt(0, 0);
    const auto picture = Texture::FromEncoded(Screenshot{1, 1, {255, 0, 0, 255}}.ToPng());
    AddPatch(kWhite).brush.texture = picture.get();
    const auto drawn = [] {
        Window::Draw();
        const Screenshot shot = Rendering::Capture({45, 80, 1, 1});
        return Color(shot.pixels[0], shot.pixels[1], shot.pixels[2], 255) / 255.0f;
    };
    Color seen = drawn();
    const auto waitBegan = std::chrono::steady_clock::now();  // no earlier than the wait itself
    for (bool last = false; seen != kRed && !last;) {
        last = std::chrono::steady_clock::now() - waitBegan > kLongestWait;
        seen = drawn();
    }
    EXPECT_THAT(seen, IsColor(kRed));
}

TEST_F(DrawingTest, MeshesHideWhatIsBehindThemAndKeepTheirOwnColours) {
    const auto flat = Material::Create(Shader::Unlit);
    for (const char* ball : {"{at: [-10, 0, -30], scale: 30, MeshRenderer: {mesh: Sphere, color: '#ff0000'}}",
                             "{at: [10, 0, 30], scale: 50, MeshRenderer: {mesh: Sphere, color: '#00ff00'}}"})
        BuildYaml(ball)->GetComponent<MeshRenderer>()->material = flat;
    AddPatch(kBlue);
    EXPECT_THAT(PixelAt(-5, 0), IsColor(kRed));
    EXPECT_THAT(PixelAt(15, 0), IsColor(kBlue));
    EXPECT_THAT(PixelAt(28, 0), IsColor(kGreen));

    camera->clear = CameraClear::Depth;
    AddCamera("depth: -1, cullingMask: [], backgroundColor: '#ffffff'");
    EXPECT_THAT(PixelAt(-5, 0), IsColor(kRed));
    EXPECT_THAT(PixelAt(0, 60), IsColor(kWhite));
}

TEST_F(DrawingTest, OnlyMeshesBelowTheGivenHeightAreHollowed) {
    const auto stacked = Material::Create(Shader::Unlit);
    stacked->floats = {{"_Hollow", 0.4f}, {"_HollowBelow", 0}};
    for (const float y : {-30.0f, 30.0f}) {
        auto* ring = BuildYaml("{rotation: [90, 0, 0], scale: 50, MeshRenderer: {}}")->GetComponent<MeshRenderer>();
        ring->GetNode()->SetPosition({0, y, 0});
        ring->mesh = BuildMesh("ring: {radius: 0.5, inner: 0.1, steps: 24, height: 0.1}");
        ring->material = stacked;
    }
    EXPECT_THAT(PixelAt(2, 42), IsColor(kWhite));
    EXPECT_THAT(PixelAt(2, -18), IsColor(kBlack));
    EXPECT_THAT(PixelAt(22, -30), IsColor(kWhite));
}

TEST_F(DrawingTest, ALineRunsThroughItsPointsAtItsWidth) {
    BuildYaml("LineRenderer: {positions: [[-40, 0], [0, 0], [40, 40]], widthMultiplier: 10, color: '#ff0000'}");
    EXPECT_THAT(PixelAt(-30, 3), IsColor(kRed));
    EXPECT_THAT(PixelAt(-30, 7), IsColor(kBlack));
    EXPECT_THAT(PixelAt(20, 20), IsColor(kRed));
    EXPECT_THAT(PixelAt(20, 0), IsColor(kBlack));
}

TEST_F(DrawingTest, TheFlowingLightCrossesAPictureWithTime) {
    const auto picture = Texture::FromEncoded(Screenshot{1, 1, {0, 0, 0, 255}}.ToPng());
    Material light{.shader = Shader::FlowLight};
    light.SetColor("_FlowlightColor", kGreen);
    light.floats = {{"_Power", 1}, {"_MoveSpeed", 1}, {"_LargeWidth", 0.03f}, {"_WidthRate", 1}, {"_HeightRate", 1}};
    AddPatch(kWhite).brush = {picture.get(), &light};
    for (const auto& [time, x] : {std::pair{0.75f, -10}, {1.25f, 10}}) {
        light.SetFloat("_MoveTime", time);
        EXPECT_THAT(PixelAt(x, 0), IsColor(kGreen));
        EXPECT_THAT(PixelAt(-x, 0), IsColor(kBlack));
    }
}

TEST_F(DrawingTest, NothingSpillsOntoTheBarsOfAWideWindow) {
    Screen::SetWindowSize({200, 160});
    camera->backgroundColor = kGreen;
    AddPatch(kRed, {{-500, -500}, {500, 0}});
    for (const char* beside : {"name: Nothing", "{scale: 300, MeshRenderer: {mesh: Quad, material: Lit}}"}) {
        BuildYaml(beside);
        Window::DrawScreenshot();
        for (const int x : {54, 145})
            for (const int y : {40, 120})
                EXPECT_THAT(Rendering::Capture({x, y, 1, 1}).pixels, testing::ElementsAre(20, 18, 44, 255)) << beside;
    }
}

TEST_F(DrawingTest, ARenderTextureShowsItsCameraInTheSameFrame) {
    Camera* model = AddCamera("cullingMask: [Model]");
    model->targetTexture = std::make_shared<RenderTexture>(1024, 1024);
    BuildYaml("{layer: Model, at: [0, 40], scale: 60, MeshRenderer: {mesh: Quad, material: {color: '#ff0000'}}}");
    AddPatch(kBlue, kWholeView);
    AddPatch(kWhite).brush.texture = model->targetTexture.get();
    EXPECT_THAT(PixelAt(0, 10), IsColor(kRed));
    EXPECT_THAT(PixelAt(0, -10), IsColor(kBlue));
}

TEST_F(DrawingTest, APerspectiveCameraDrawsAPointWhereItSaysItIs) {
    camera->orthographic = false;
    camera->GetNode()->SetLocalEulerAngles({10, -5, 0});
    const Vec3 point{10, 15, 0};
    AddPatch(kRed, {Vec2(point) - 2.0f, Vec2(point) + 2.0f});
    const Vec3 screen = camera->WorldToViewportPoint(point) * Vec3(Screen::Size(), 1);
    EXPECT_THAT(PixelAt(RoundTo<int>(screen.x) - 45, RoundTo<int>(screen.y) - 80), IsColor(kRed));
    EXPECT_LT(glm::distance(camera->ScreenToWorldPoint(screen), point), 0.01f);
}

}  // namespace
}  // namespace Tarvok
