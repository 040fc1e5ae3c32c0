#pragma once

#include "framework/ui/UIGroup.h"

namespace Tarvok {

// The UI groups of the scene, each above the one before, and the group that each row of the UIForm table names.
namespace UIGroupName {
inline constexpr const char* Base = "Base";        // screens and their overlays
inline constexpr const char* Middle = "Middle";    // dialogs
inline constexpr const char* Middle2 = "Middle2";  // rewards and tips, above any dialog
inline constexpr const char* Top = "Top";          // the banner and the toast
}  // namespace UIGroupName

inline constexpr const char* kUIGroupNames[] = {UIGroupName::Base, UIGroupName::Middle, UIGroupName::Middle2,
                                                UIGroupName::Top};

// A UI group that fills the screen, with a canvas that sorts below its forms and above those of lower groups.
class UGuiGroupHelper : public UIGroup {
public:
    static constexpr int DepthFactor = 10000;

    void SetDepth(int depth) override;

protected:
    void Awake() override;
};

}  // namespace Tarvok
