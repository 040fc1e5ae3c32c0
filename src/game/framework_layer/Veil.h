#pragma once

#include "engine/ui/Graphic.h"

namespace Tarvok {

// Dims what lies behind a dialog, on the kit's veil. However many dialogs are open, the screen is dimmed as much as the
// strongest of their veils dims it alone: a veil under another gives way as the one above comes in, and returns as it
// goes out.
class Veil final : public MeshEffect {
public:
    // How much of its own dimming it shows now, from 0 to 1.
    float Share() const { return m_share; }

    void ModifyMesh(UIMesh& mesh) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Veils;
    void SetShare(float share);

    float m_share = 1;
};

}  // namespace Tarvok
