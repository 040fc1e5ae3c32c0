#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace Tarvok {

class Batcher;

// Anything that a camera draws: a canvas, a mesh, particles, a line. Every camera whose mask holds the node's layer
// draws it while it is live. Opaque meshes come first; everything else follows in the order of DrawsBefore.
class Renderer : public Component {
public:
    // Every live renderer, in no particular order.
    static const std::vector<Renderer*>& All();
    // By sorting order, and among equals by place in the tree.
    static bool DrawsBefore(const Renderer* first, const Renderer* second);

    ~Renderer() override;

    virtual int SortingOrder() const { return m_sortingOrder; }
    void SetSortingOrder(int order) { m_sortingOrder = order; }
    // Some camera would draw it. The answer does not depend on whether frames are drawn at all.
    virtual bool IsVisible() const;

    // Hands over what it shows, and changes nothing that the game can see.
    virtual void Draw(Batcher& batcher) = 0;
    // Opaque things are put in order by depth, so their sorting order does not count.
    virtual bool IsOpaque() const { return false; }

    // Binds `sortingOrder`.
    void Bind(Binder& binder) override;

protected:
    // An override must call these.
    void OnEnable() override;
    void OnDisable() override;

private:
    void Unlist();

    int m_sortingOrder = 0;
    int m_listIndex = -1;
};

}  // namespace Tarvok
