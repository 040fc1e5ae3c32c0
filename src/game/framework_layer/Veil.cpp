#include "game/framework_layer/Veil.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Frame.h"
#include "engine/core/Run.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasPainter.h"

namespace Tarvok {

// Shares the dimming out after the animations of the frame, so that a dialog that fades in or out is matched in the
// same frame.
class Veils : public Object {
public:
    Veils() {
        Frame::On(Phase::Layout, this, [this] { Share(); });
    }

    void Add(Veil* veil) { m_live.emplace_back(veil); }
    void Remove(const Veil* veil) {
        std::erase_if(m_live, [veil](const Ref<Veil>& live) { return live.Get() == veil; });
    }

private:
    // Each veil shows only what it adds to those above it: together they dim as the strongest of them does alone.
    void Share() {
        std::erase_if(m_live, [](const Ref<Veil>& veil) { return !veil; });
        std::vector<Veil*> shown;
        for (const Ref<Veil>& veil : m_live)
            if (veil->IsLive()) shown.push_back(veil.Get());
        std::ranges::stable_sort(shown, std::greater{}, Order);
        float above = 0;
        for (Veil* veil : shown) {
            const float own = Strength(*veil);
            veil->SetShare(above <= 0 ? 1 : own <= above ? 0 : (1 - (1 - own) / (1 - above)) / own);
            above = std::max(above, own);
        }
    }

    // The sorting order of the canvas that draws it.
    static int Order(const Veil* veil) {
        const Canvas* canvas = veil->GetNode()->GetComponentInParent<Canvas>();
        while (canvas && !canvas->SortsItself()) canvas = canvas->GetNode()->Parent()->GetComponentInParent<Canvas>();
        return canvas ? canvas->SortingOrder() : 0;
    }

    // How much it dims alone, as its form and its own animation fade it.
    static float Strength(const Veil& veil) {
        const Graphic* graphic = veil.GetComponent<Graphic>();
        if (!graphic || !graphic->IsLive()) return 0;
        CanvasState state = CanvasState::At(veil.GetNode()->Parent());
        state.Enter(*veil.GetNode());
        return std::clamp(graphic->GetColor().a * state.alpha, 0.0f, 1.0f);
    }

    std::vector<Ref<Veil>> m_live;
};

TARVOK_COMPONENT(Veil)

void Veil::ModifyMesh(UIMesh& mesh) {
    for (UIVertex& vertex : mesh.vertices) vertex.color.a *= m_share;
}

void Veil::OnEnable() {
    MeshEffect::OnEnable();
    Run::Get<Veils>().Add(this);
}

void Veil::OnDisable() {
    MeshEffect::OnDisable();
    if (Veils* veils = Run::Find<Veils>()) veils->Remove(this);
}

void Veil::SetShare(float share) {
    constexpr float kUnseen = 1.0f / 1024;
    share = std::clamp(share, 0.0f, 1.0f);
    const bool isEnd = share == 0 || share == 1;
    if (share == m_share || (!isEnd && std::abs(share - m_share) < kUnseen)) return;
    m_share = share;
    SetVerticesDirty();
}

}  // namespace Tarvok
