#pragma once

#include <string>

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextLayout.h"

namespace Tarvok {

TARVOK_ENUM(TextAlign, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight)

// UTF-8 text in the main font. It knows the tags <size=40>, <color=#ff0000>, <b>, <i> and <quad size=40 width=1 />.
// Nothing is measured until it is drawn or asked for its size. Its mesh has one quad for each code point of the
// shown text; those of tags, spaces and line breaks have no area.
class Text : public Graphic {
public:
    Text();

    const std::string& GetText() const { return m_text; }
    void SetText(std::string text);
    float FontSize() const { return m_style.size; }
    void SetFontSize(float size);
    void SetAlignment(TextAlign align);
    void SetWrap(bool wrap);
    // Whether it shrinks as far as it must to stay inside its rectangle.
    void SetFit(bool fit);
    // Whether tags are obeyed or shown.
    void SetRich(bool rich);

    // Giving a colour turns the outline on. The shadow under it has the same colour.
    void SetOutlineColor(Color color);
    Color OutlineColor() const;

    // At the full font size: the width without wrapping, and the height at the rectangle's width.
    float PreferredWidth() override;
    float PreferredHeight() override;
    // As drawn, after any shrinking; and where the layout's top left corner lies in the node's space.
    const TextLayout& Layout();
    Vec2 LayoutOrigin();

    void Paint(CanvasPainter& painter) override;
    void Bind(Binder& binder) override;

protected:
    // What is laid out and drawn, for a class that shows something other than the text as it was set.
    // That may change only along with a call of SetText.
    virtual const std::string& ShownText() { return m_text; }
    void OnPopulateMesh(UIMesh& mesh) override;

private:
    void SetLayoutDirty();
    TextLayout LayOut(float scale, float width);
    TextLayout LayOutToFit(Vec2 room);
    Vec2 AlignmentFractions() const;
    float OutlineWidth() const;
    void AddGlyphs(UIMesh& mesh);
    bool FollowScale();

    std::string m_text;
    TextStyle m_style;
    TextAlign m_align = TextAlign::Center;
    bool m_wrap = false;
    bool m_fit = true;
    std::optional<float> m_outline;
    std::optional<Color> m_outlineColor;
    std::optional<Vec2> m_shadow;

    std::optional<TextLayout> m_layout;
    Vec2 m_layoutRoom{0};
    std::optional<float> m_preferredWidth;
    std::optional<Vec2> m_wrappedSize;  // a width, and the height that the text takes at it

    float m_rasterScale = 1;  // the node's scale that the glyphs are made for
    float m_lastScale = 1;
    float m_pixelsPerUnit = 0;  // of the node's own space, in the mesh as it was built
    std::shared_ptr<Texture> m_page;
};

}  // namespace Tarvok
