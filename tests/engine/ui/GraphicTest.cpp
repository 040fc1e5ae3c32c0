#include "engine/core/Strings.h"
#include "engine/platform/Window.h"
#include "engine/render/Rendering.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"
#include "engine/ui/Text.h"

namespace Tarvok {
namespace {

class GraphicTest : public InterfaceTest {
protected:
    static glm::ivec3 ColorAt(const Screenshot& shot, Vec2 point) {
        const glm::ivec2 pixel = OnScreen(point);
        const uint8_t* bytes = &shot.pixels[((shot.height - 1 - pixel.y) * shot.width + pixel.x) * 4];
        return {bytes[0], bytes[1], bytes[2]};
    }
};

// What is shown, with a bar between lines.
std::string LinesOf(const TextLayout& layout) {
    std::u32string shown;
    int line = 0;
    for (const TextLayout::Character& character : layout.characters) {
        if (std::exchange(line, character.line) != character.line) shown += '|';
        if (character.code >= ' ') shown += character.code;
    }
    return EncodeUtf8(shown);
}

TEST_F(GraphicTest, LinesBreakWhereAReaderExpects) {
    const std::pair<std::string, std::string> cases[] = {{"一二三四五六", "一二三四|五六"},
                                                         {"一二三四，五", "一二三|四，五"},
                                                         {"一二三四<color=red>。</color>", "一二三|四。"},
                                                         {"一二三（四）", "一二三|（四）"},
                                                         {"一二三1,284K", "一二三|1,284K"},
                                                         {"ball   game", "ball   |game"},
                                                         {"0123456789", "012345|6789"},
                                                         {"一\r\n\n二", "一||二"},
                                                         {"<size=99>一二</size>", "一|二"},
                                                         {"<b>1<2</b><i", "1<2<i"}};
    for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(LayOutText(text, {.size = 10, .wrapWidth = 40})), lines);
}

TEST_F(GraphicTest, EveryCodePointHasAQuadAndTagsColourTheirs) {
    Build(R"([{name: Note, Text: {text: "甲<color=#ff0000>乙</color><quad name=a size=50 width=2 />丙", size: 40}}])");
    Text& text = *Get<Text>("Note");
    const std::vector<UIVertex>& vertices = text.GetMesh().vertices;
    ASSERT_EQ(vertices.size(), DecodeUtf8(text.GetText()).size() * 4);
    EXPECT_EQ(vertices[1 * 4].position, vertices[1 * 4 + 2].position);
    EXPECT_EQ(vertices[16 * 4].color, Color(1, 0, 0, 1));
    EXPECT_EQ(vertices[25 * 4 + 1].position - vertices[25 * 4 + 3].position, Vec2(100, 50));
    EXPECT_EQ(vertices.back().color, kWhite);
    EXPECT_FLOAT_EQ(text.PreferredWidth(), 3 * 40 + 100);
}

// An emoji that a player types shows as the font's box, and the selector after it, which asks for its colours, as
// nothing.
TEST_F(GraphicTest, ACharacterThatTheFontLacksShowsAPlaceholder) {
    ASSERT_FALSE(Font::Main().HasGlyph(U'\U0001F600'));
    Build(R"([{name: Note, Text: {text: "一\U0001F600\uFE0F一", size: 40}}])");
    Text& text = *Get<Text>("Note");
    const std::vector<UIVertex>& vertices = text.GetMesh().vertices;
    ASSERT_EQ(vertices.size(), 4 * 4);
    const auto extent = [&](int index) { return vertices[index * 4 + 1].position - vertices[index * 4 + 3].position; };
    EXPECT_GT(extent(1).x, 10);
    EXPECT_GT(extent(1).y, 10);
    EXPECT_EQ(extent(2), Vec2(0));
    EXPECT_EQ(text.Layout().characters[2].advance, 0);
}

TEST_F(GraphicTest, TextShrinksNoFurtherThanItMust) {
    Build(R"([{name: Amount, size: [200, 50], Text: {text: 一二三四, size: 50}},
              {name: Body, size: [200, 100], Text: {text: 一二三四五六七八九十, size: 50, wrap: true}}])");
    Text& amount = *Get<Text>("Amount");
    EXPECT_EQ(amount.Layout().scale, 1);
    amount.SetText("一二三四五六七八");
    EXPECT_FLOAT_EQ(amount.Layout().size.x, 200);
    EXPECT_EQ(LinesOf(Get<Text>("Body")->Layout()), "一二三四五|六七八九十");
}

TEST_F(GraphicTest, GlyphsAreMadeAgainOnlyForAScaleThatHolds) {
    Build("[{name: Score, Text: {text: 球, size: 40}}]");
    const auto glyphAtScale = [&](float scale) {
        Find("Score")->SetLocalScale(Vec3(scale));
        Window::DrawScreenshot();
        return Get<Text>("Score")->GetMesh().vertices[0].uv;
    };
    const Vec2 plain = glyphAtScale(1);
    for (const float scale : {0.3f, 1.2f, 2.0f}) EXPECT_EQ(glyphAtScale(scale), plain);
    EXPECT_NE(glyphAtScale(2), plain);
}

TEST_F(GraphicTest, TextSurvivesItsGlyphPageFillingUp) {
    Build("[{name: Early, Text: {text: 田, size: 200}}, {name: Late, at: [0, 400], Text: {size: 200}}]");
    Get<Text>("Early")->GetMesh();
    const std::shared_ptr<Texture> page = Font::Main().Page();
    for (char32_t code = U'一'; Font::Main().Page() == page; ++code) {
        Get<Text>("Late")->SetText(EncodeUtf8(std::u32string{U'田', code, U'田'}));
        Get<Text>("Late")->GetMesh();
    }
    const Screenshot shot = Window::DrawScreenshot();
    for (const Vec2 centre : {Vec2(0, 0), Vec2(-200, 400), Vec2(200, 400)})
        EXPECT_EQ(ColorAt(shot, centre), glm::ivec3(255));
}

TEST_F(GraphicTest, SlicesKeepTheirCornersAndShrinkThemEvenly) {
    Build("[{name: Panel, size: [300, 100], pivot: bottom-left, Image: {}}]");
    Image& image = *Get<Image>("Panel");
    image.SetSprite(std::make_shared<Sprite>(Sprite{.size = {100, 100}, .border = Vec4(40)}));
    EXPECT_EQ(image.GetMesh().vertices[1].position, Vec2(40));
    EXPECT_FLOAT_EQ(image.GetMesh().vertices[1].uv.x, 0.4f);
    Find("Panel")->SetSize({300, 40});
    EXPECT_EQ(image.GetMesh().vertices[1].position, Vec2(20));
}

TEST_F(GraphicTest, CanvasesMasksGroupsAndFillsDrawAsTold) {
    Build(R"([
        {name: Raised, size: [100, 100], Image: {color: "#ff0000"}, Canvas: {overrideSorting: true, sortingOrder: 1}},
        {name: Cover, size: [300, 100], Image: {color: "#0000ff", opaque: true}},
        {name: Window, at: [0, 300], size: [100, 100], Mask: {}, children: [{name: Wide, size: [400, 50], Image: {}}]},
        {name: Faded, at: [0, -300], CanvasGroup: {alpha: 0.2}, children: [
            {name: Solid, size: [100, 100], Image: {opaque: true}, Canvas: {overrideSorting: true}}]},
        {name: Dial, at: [0, 600], size: [200, 200], Image: {fill: Radial, amount: 0.3}},
        {name: Bar, at: [0, -600], size: [400, 50], Image: {fill: Horizontal, amount: 0.25}}])");
    const Screenshot shot = Window::DrawScreenshot();
    const glm::ivec3 white(255), black(0);
    const std::pair<Vec2, glm::ivec3> cases[] = {{{0, 0}, {255, 0, 0}}, {{100, 0}, {0, 0, 255}},   {{40, 300}, white},
                                                 {{60, 300}, black},    {{0, -300}, {51, 51, 51}}, {{90, 690}, white},
                                                 {{90, 590}, white},    {{60, 540}, black},        {{-20, 680}, black},
                                                 {{-120, -600}, white}, {{-80, -600}, black}};
    for (const auto& [point, color] : cases) EXPECT_EQ(ColorAt(shot, point), color) << point.x << ", " << point.y;
}

TEST_F(GraphicTest, TheKitsDialogHasItsVeilPanelRibbonAndButtonsInTheirColours) {
    Build(R"([{name: Behind, anchor: fill, Image: {}},
              {name: Dialog, use: Kit/Dialog, with: {title: 离线收益}, children: [
                  {name: Diamonds, use: Kit/DiamondButton, at: [-205, -350], with: {label: 双倍}},
                  {name: Video, use: Kit/AdButton, at: [205, -350], with: {label: 领取}},
                  {name: Gold, use: Kit/GoldButton, with: {label: 买}}]}])");
    Step(30);
    const Screenshot shot = Window::DrawScreenshot();
    const auto faceOf = [&](std::string_view button) {
        const Rect area = Find(button)->WorldRect();
        return Vec2(area.max.x - 25, area.Center().y) - CanvasScaler::kCentre;
    };
    const std::pair<Vec2, std::string_view> cases[] = {{{0, -800}, "#4f4c72"},       {{0, 250}, "#fff9e8"},
                                                       {{-220, 505}, "#a978f8"},     {faceOf("Diamonds"), "#4db8fa"},
                                                       {faceOf("Video"), "#6cd94b"}, {faceOf("Gold"), "#ffc23d"}};
    for (const auto& [point, color] : cases)
        EXPECT_LT(glm::distance(Vec3(ColorAt(shot, point)), Vec3(ParseColor(color).value()) * 255.0f), 30) << color;
}

TEST_F(GraphicTest, AFadingTextDoesNotShowItsOutlineThroughItsFill) {
    Build(R"([{name: Behind, anchor: fill, Image: {}},
              {name: Block, CanvasGroup: {alpha: 0.4}, Text: {text: ■, size: 200, outlineColor: "#000000"}}])");
    EXPECT_GT(ColorAt(Window::DrawScreenshot(), {0, 0}).r, 230);
}

TEST_F(GraphicTest, TheAtlasHandlerHearsOfEachAtlasOnce) {
    std::vector<std::string> asked;
    const Object owner;
    SpriteAtlas::SetRequestHandler(&owner, [&](const std::string& tag, auto) { asked.push_back(tag); });
    Build("[{Image: {sprite: Common/icon_coin}}, {Image: {sprite: Common/panel}}]");
    EXPECT_THAT(asked, testing::ElementsAre("Common"));
}

}  // namespace
}  // namespace Tarvok
