#pragma once

#include "engine/scene/Component.h"

namespace Tarvok {

class Text;
struct SaveFolderError;

// The one screen of a game that can not open its save folder: why, where, and a way out. No game runs behind it.
class SaveTroubleScreen final : public Component {
public:
    static constexpr std::string_view kScene = "Assets/GameMain/Scenes/SaveTrouble.template";

    void Bind(Binder& binder) override;
    void Show(const SaveFolderError& error);

    void OnQuit();

private:
    Ref<Text> m_reason;
    Ref<Text> m_folder;
    Ref<Text> m_details;
};

}  // namespace Tarvok
