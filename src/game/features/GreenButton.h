#pragma once

namespace Tarvok {

class Button;

// Makes a green button of the kit usable, or shut: grey, with grey outlines on its captions, and deaf to presses
// when `setInteractable` is given.
void ShowGreenButton(Button& button, bool usable, bool setInteractable = true);

}  // namespace Tarvok
