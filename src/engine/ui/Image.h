#pragma once

#include "engine/core/Fields.h"
#include "engine/ui/Graphic.h"

namespace Tarvok {

struct Sprite;

TARVOK_ENUM(ImageType, Simple, Sliced, Filled)
TARVOK_ENUM(FillMethod, Horizontal, Vertical, Radial)

// A sprite, or a solid colour when it has none.
class Image : public Graphic {
public:
    const std::shared_ptr<Sprite>& GetSprite() const { return m_sprite; }
    void SetSprite(std::shared_ptr<Sprite> sprite);
    // Shown in place of the sprite while it is set.
    void SetOverrideSprite(std::shared_ptr<Sprite> sprite);
    const Sprite* ShownSprite() const { return m_overrideSprite ? m_overrideSprite.get() : m_sprite.get(); }

    // Unless set: Filled when it has a fill method, else Sliced when the sprite has borders, else Simple.
    ImageType Type() const;
    float FillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount);

    // The sprite's own size in canvas units; zero without one.
    Vec2 NativeSize() const;
    void SetNativeSize();
    float PreferredWidth() override { return NativeSize().x; }
    float PreferredHeight() override { return NativeSize().y; }

    void Bind(Binder& binder) override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    const Texture* MainTexture() const override;

private:
    Rect DrawnArea() const;
    void AddSlices(UIMesh& mesh, const Rect& whole, const Rect& part) const;
    void AddFilled(UIMesh& mesh, const Rect& area, const Rect& uv) const;

    std::shared_ptr<Sprite> m_sprite;
    std::shared_ptr<Sprite> m_overrideSprite;
    std::optional<ImageType> m_type;
    std::optional<FillMethod> m_fillMethod;
    float m_fillAmount = 1;
    bool m_preserveAspect = false;
    float m_borderScale = 1;
};

// A whole texture, such as what a camera has drawn. It draws nothing without one.
class RawImage : public Graphic {
public:
    void SetTexture(std::shared_ptr<Texture> texture);

    void Bind(Binder& binder) override;

protected:
    void OnPopulateMesh(UIMesh& mesh) override;
    const Texture* MainTexture() const override { return m_texture.get(); }

private:
    std::shared_ptr<Texture> m_texture;
};

}  // namespace Tarvok
