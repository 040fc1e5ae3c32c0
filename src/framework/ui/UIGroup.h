#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "framework/ui/UIFormLogic.h"

namespace Tarvok {

// Makes its node a UI group of the node's name: a stack of forms, the last opened on top.
class UIGroup : public Component {
public:
    void Bind(Binder& binder) override;

    const std::string& Name() const { return GetNode()->Name(); }
    int Depth() const { return m_Depth; }
    virtual void SetDepth(int depth);

    int UIFormCount() const { return static_cast<int>(m_forms.size()); }
    // The topmost form made of that template; null when there is none.
    UIFormLogic* GetUIForm(std::string_view assetName) const;

protected:
    void Awake() override;

private:
    friend class UIComponent;

    // Tells every form what has changed about its place.
    void Refresh();
    bool TellNextChange();

    int m_Depth = 0;
    std::vector<Ref<UIFormLogic>> m_forms;
};

}  // namespace Tarvok
