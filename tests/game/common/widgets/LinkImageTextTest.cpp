/*
 * Checks a text with clickable links and inline pictures, first the markup parser alone, then the
 * component on a canvas. The parser yields the text to show plus links and images placed by
 * character index; the component turns those into click boxes and child images. Later texts go to
 * the same node, which lets the tests see images being reused.
 */
#include "game/common/widgets/LinkImageText.h"

#include "engine/ui/Image.h"
#include "engine/ui/InterfaceTest.h"

namespace Tarvok {
namespace {

using testing::ElementsAre;

class LinkImageTextTest : public InterfaceTest {
protected:
    // Ten characters to a line, beginning at the centre of the canvas.
    LinkImageText& Show(const std::string& source) {
        // Built on the first call only, so that a second text meets the images left by the first.
        if (!m_root)
            Build(R"([{name: Notice, pivot: top-left, size: [505, 600],
                       LinkImageText: {size: 50, align: TopLeft, wrap: true}, children: [{name: Own, Image: {}}]}])");
        Get<LinkImageText>("Notice")->SetText(source);
        Step();
        return *Get<LinkImageText>("Notice");
    }
    int ShownImages() const {
        return std::ranges::count_if(Find("Notice")->GetComponentsInChildren<Image>(), &Image::IsEnabled);
    }
};

TEST(LinkMarkup, TakesOutWellFormedLinksAndCountsCharacters) {
    const LinkMarkup markup =
        ParseLinkMarkup("一二<a href=go>三\n四</a>x<a href=b><quad name=c d size=50% width=1 /></a>", 40);
    // The size of 50% is taken of the 40 passed in, hence 20, and the name leaves the tag.
    EXPECT_EQ(markup.outputText, "一二三\n四x<quad size=20 width=1 />");
    // Indexes count characters of the output, not bytes, and the end is exclusive. The second link
    // covers the 24 characters of the rewritten tag, from 6 to 30.
    EXPECT_THAT(markup.links, ElementsAre(HrefInfo{2, 5, "go"}, HrefInfo{6, 30, "b"}));
    EXPECT_THAT(markup.images, ElementsAre(InlineImage{6, "c d"}));

    // The two unfinished openings stay as text, 8 + 10 characters, so the real link begins at 18.
    EXPECT_THAT(ParseLinkMarkup("<a href=<a href=x <a href=b>y</a>", 40).links, ElementsAre(HrefInfo{18, 19, "b"}));

    for (const std::string broken :
         {"<a href=>x</a>", "<a href=a b>x</a>", "<a href=a>x", "<a href=", "<quad name= />", "<quad name=/>",
          "<quad name=a size=1.2.3 width=1 />", "<quad name=a size=9 width=1"}) {
        const LinkMarkup kept = ParseLinkMarkup(broken, 40);
        EXPECT_EQ(kept.outputText, broken);
        EXPECT_TRUE(kept.links.empty() && kept.images.empty()) << broken;
    }
    EXPECT_EQ(ParseLinkMarkup("<a href=a>" + std::string(1'000'000, 'x') + "</a>", 40).links.at(0).endIndex,
              1'000'000u);
}

TEST_F(LinkImageTextTest, OnlyAClickOnALinksWordsRaisesIt) {
    LinkImageText& text = Show("一二三四五六七八<a href=go>甲乙丙丁</a>九十");
    EXPECT_EQ(text.BoxesOf(text.Links().at(0)).size(), 2u);
    std::vector<std::string> clicked;
    text.onHrefClick.Connect(&text, [&](const std::string& name) { clicked.push_back(name); });

    // These hit the first character, the one just before the link, the one just after it, and the
    // empty rest of the second line.
    for (const Vec2 miss : {Vec2(25, -30), Vec2(375, -30), Vec2(125, -90), Vec2(450, -90)}) Tap(miss);
    EXPECT_THAT(clicked, testing::IsEmpty());
    // The link breaks after two characters: its boxes span 400 to 500 on the first line and 0 to
    // 100 on the second.
    for (const Vec2 hit : {Vec2(425, -30), Vec2(75, -90)}) Tap(hit);
    EXPECT_THAT(clicked, ElementsAre("go", "go"));
}

TEST_F(LinkImageTextTest, PicturesStandInTheirGapsAndAreReused) {
    Show("金币<quad name=Common/icon_coin size=40 width=1 />和<quad name=Common/icon_star size=40 width=1 />");
    EXPECT_EQ(Find("Notice")->ChildCount(), 2);
    EXPECT_EQ(ShownImages(), 2);
    EXPECT_EQ(Find("Own")->Size(), Vec2(40));
    // Two characters of 50 and half of the 40 wide gap: 100 + 20.
    EXPECT_NEAR(Find("Own")->LocalPosition().x, 120, 1);

    Show("<quad name=../none size=99999999 width=0 />");
    EXPECT_EQ(ShownImages(), 0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(testing::HasSubstr("../none")));
    // Pictures no longer needed are switched off, not destroyed.
    EXPECT_EQ(Find("Notice")->ChildCount(), 2);
}

}  // namespace
}  // namespace Tarvok
