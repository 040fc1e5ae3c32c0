#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Binder.h"
#include "framework/ui/UIFormLogic.h"
#include "game/shell/Pools.h"
#include "game/shell/UIFormId.h"

namespace Tarvok {

class Canvas;
class CanvasGroup;
class Font;

// The base of every screen, dialog and pop-up: a canvas that fills its group and sorts by its place there.
// Overrides call the base's operation first.
class UGuiForm : public UIFormLogic {
public:
    static constexpr int DepthFactor = 100;

    // From Close until the next opening.
    bool IsLeave = false;

    void Bind(Binder& binder) override;

    // The sorting order of its canvas: now, and in the template.
    int Depth() const;
    int OriginalDepth() const { return m_originalDepth; }

    // Stops its routines and closes it, at once or after its animator has played "FormOut".
    void Close(bool ignoreFade = false);
    // Stops its routines. It closes only when there is no time to wait; otherwise the action runs after the wait.
    void WaitClose(float waitTime, std::function<void()> action);
    static Routine OpenWait(float waitTime, std::function<void()> action);

    // These take a part that the form has bound: none looks a part up by name.
    // Shows the localized text whose key is the object's tag, "." and its name.
    static void UpdataText(Node* obj, const std::vector<std::string>& args = {});
    // Rolls the number in that text from `start` to `end`. The caller starts the routine.
    static Routine JumpNumber(Node* textObj, int start, int end, float time);

    // These load a picture and show it when it arrives; the first two at its own size.
    static void UpdataImage(Node* obj, const std::string& imagePath);
    static void UpdateAtlasImage(Node* obj, const std::string& imagePath, const std::string& cellImagePath);
    static void ChangeSourceImage(Node* obj, const std::string& path);
    static void UpdateFillAmount(Node* obj, float value);
    static void UpdateColor(Node* obj, Color color);
    static void UpdateButtonInteractable(Node* obj, bool interactable);

    // Switches the object on and plays the state from its start, unless that is a loop that is playing already.
    static void PlayAnimator(Node* obj, std::string_view stateName);
    static void PlayParticleSystem(Node* obj);
    static void StopParticleSystem(Node* obj);
    static void PlayParticleSystemChilds(Node* obj);
    static void StopParticleSystemChilds(Node* obj);

    void OpenUIForm(int formId);
    static void CloseUIForm(Node* uiFormObject);
    // Every text is drawn in the engine's one font, so this only makes that font ready before its first use.
    static void SetMainFont(Font* mainFont);

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

    Ref<Canvas> m_CachedCanvas;
    Ref<CanvasGroup> m_CanvasGroup;

private:
    template <class T>
    static T& ComponentOf(Node* obj) {
        T* component = obj->GetComponent<T>();
        if (!component) ThrowMissingComponent(*obj, typeid(T));
        return *component;
    }

    Routine CloseAfterFade();

    int m_originalDepth = 0;
};

// Bases for forms that need none of UGuiForm.
class TKLayerBase : public UIFormLogic {};
class TKDialogBase : public TKLayerBase {};

}  // namespace Tarvok
