#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"

namespace Tarvok {

// The parts of a tab that code switches, named once in the tab's piece: the face of the chosen tab, that of the
// others, and a dot for something waiting there.
class TabFaces final : public Component {
public:
    void Bind(Binder& binder) override;

    void Choose(bool isChosen) const;
    void ShowHint(bool show) const { hint->SetActive(show); }

private:
    Ref<Node> chosen;
    Ref<Node> unchosen;
    Ref<Node> hint;
};

}  // namespace Tarvok
