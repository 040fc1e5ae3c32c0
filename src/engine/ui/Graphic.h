#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/LayoutSource.h"

namespace Tarvok {

class CanvasPainter;
class Texture;
struct Material;

struct UIVertex {
    Vec2 position{0};  // in the node's own space
    Vec2 uv{0};
    Color color = kWhite;
};

// What a graphic draws: four vertices to a quad, in the order top left, top right, bottom right, bottom left.
struct UIMesh {
    std::vector<UIVertex> vertices;

    // `uv.min` goes to the bottom left corner and `uv.max` to the top right.
    void AddQuad(const Rect& area, const Rect& uv, Color color);
};

// Something drawn in its node's rectangle by the canvas above it. It keeps its mesh until something changes.
// By itself it fills the rectangle with its colour.
class Graphic : public Component, public LayoutSource {
public:
    // Whether it takes the presses inside its rectangle.
    bool RaycastTarget = true;

    const Color& GetColor() const { return m_color; }
    void SetColor(Color color);
    void SetAlpha(float alpha) { SetColor({Vec3(m_color), alpha}); }
    // None is the plain look.
    const std::shared_ptr<Material>& GetMaterial() const { return m_material; }
    void SetMaterial(std::shared_ptr<Material> material) { m_material = std::move(material); }

    // Has the mesh built again before it is next used.
    virtual void SetVerticesDirty() { m_dirty = true; }
    // After the node's mesh effects.
    const UIMesh& GetMesh();

    float PreferredWidth() override { return 0; }
    float PreferredHeight() override { return 0; }
    // Whether a press at this point of the world lands on it.
    bool Covers(Vec2 point) const;

    virtual void Paint(CanvasPainter& painter);
    void Bind(Binder& binder) override;

protected:
    // Fills an empty mesh. One left empty draws nothing but still takes presses.
    virtual void OnPopulateMesh(UIMesh& mesh);
    virtual const Texture* MainTexture() const { return nullptr; }

private:
    Color m_color = kWhite;
    std::shared_ptr<Material> m_material;
    bool m_opaque = false;  // it has no transparent pixel, so it can be drawn without blending
    float m_reach = 0;      // how far beyond its rectangle it takes presses
    bool m_dirty = true;
    Rect m_meshRect;
    UIMesh m_mesh;
};

// Changes the mesh of the graphic on its node whenever that is built. Effects act in the order of the components.
class MeshEffect : public Component {
public:
    virtual void ModifyMesh(UIMesh& mesh) = 0;

protected:
    Graphic* GetGraphic() const { return GetComponent<Graphic>(); }
    // Call after changing a setting.
    void SetVerticesDirty() const;
    void OnEnable() override { SetVerticesDirty(); }
    void OnDisable() override { SetVerticesDirty(); }
};

}  // namespace Tarvok
