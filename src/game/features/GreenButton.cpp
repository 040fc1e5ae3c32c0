/*
 * Switches a button between its usable and its shut look, which covers its node and the captions
 * below it.
 */
#include "game/features/GreenButton.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/UIUtils.h"

namespace Tarvok {
namespace {

constexpr Color kGreenOutline{2 / 255.0f, 111 / 255.0f, 15 / 255.0f, 1};
constexpr Color kGreyOutline{68 / 255.0f, 68 / 255.0f, 68 / 255.0f, 1};

}  // namespace

void ShowGreenButton(Button& button, bool usable, bool setInteractable) {
    // Without the flag the button keeps the press state it had, so a grey one may still answer.
    if (setInteractable) button.Interactable = usable;
    UIUtils::SetGray(button.GetNode(), !usable);
    for (Text* caption : button.GetNode()->GetComponentsInChildren<Text>())
        caption->SetOutlineColor(usable ? kGreenOutline : kGreyOutline);
}

}  // namespace Tarvok
