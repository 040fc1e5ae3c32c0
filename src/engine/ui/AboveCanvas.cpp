#include "engine/scene/Binder.h"
#include "engine/ui/Canvas.h"

namespace Tarvok {

// Keeps the renderer on its node, particles as a rule, just above the canvas around it, wherever that is sorted.
class AboveCanvas : public Component {
public:
    void Bind(Binder& binder) override {
        Component::Bind(binder);
        binder.Field("offset", m_offset);
    }

private:
    void OnEnable() override {
        m_renderer = GetComponent<Renderer>();
        Update();
    }

    void Update() override {
        if (!m_canvas || !m_canvas->SortsItself() || !GetNode()->IsUnder(m_canvas->GetNode())) FindCanvas();
        if (m_canvas && m_renderer) m_renderer->SetSortingOrder(m_canvas->SortingOrder() + m_offset);
    }

    void FindCanvas() {
        m_canvas = nullptr;
        for (const Node* node = GetNode()->Parent(); node && !m_canvas; node = node->Parent())
            if (auto* canvas = node->GetComponent<Canvas>(); canvas && canvas->SortsItself()) m_canvas = canvas;
    }

    int m_offset = 1;
    Ref<Renderer> m_renderer;
    Ref<Canvas> m_canvas;
};

TARVOK_COMPONENT(AboveCanvas)

}  // namespace Tarvok
