#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Binder.h"
#include "framework/ui/UIFormLogic.h"
#include "game/framework_layer/Pools.h"
#include "game/framework_layer/UIFormId.h"

namespace Tarvok {

class Canvas;
class CanvasGroup;
class Font;

using MyDictionary = SerializableDictionary<std::string, Ref<Node>>;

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

    // The entry of `gameObjects`, or else the nearest node of that name or path under the form. Throws when missing.
    Node* GetGameObject(std::string_view name) const;
    Node* GetObject(std::string_view objName) const { return GetGameObject(objName); }
    // That object's component. Throws when it has none.
    template <class T>
    T* Get(std::string_view objName) const {
        return &ComponentOf<T>(GetGameObject(objName));
    }
    void ShowObject(const std::string& objName) { GetGameObject(objName)->SetActive(true); }
    void HideObject(const std::string& objName) { GetGameObject(objName)->SetActive(false); }

    // Shows the localized text whose key is the object's tag, "." and its name.
    void UpdataText(std::string_view objName, const std::vector<std::string>& args = {}) const;
    static void UpdataText(Node* obj, const std::vector<std::string>& args = {});
    // Rolls the number in a text from `start` to `end`. The caller starts the routine.
    Routine JumpNumber(std::string textObjName, int start, int end, float time);

    // These load a picture and show it when it arrives; the first three at its own size.
    void UpdataImage(std::string_view objName, const std::string& imagePath) const;
    static void UpdataImage(Node* obj, const std::string& imagePath);
    static void UpdateAtlasImage(Node* obj, const std::string& imagePath, const std::string& cellImagePath);
    void ChangeSourceImage(std::string_view objName, const std::string& path) const;
    void UpdateFillAmount(std::string_view objName, float value) const;
    void UpdateColor(std::string_view objName, Color color) const;
    void UpdateButtonInteractable(std::string_view objName, bool interactable) const;

    // Switches the object on and plays the state from its start, unless that is a loop that is playing already.
    void PlayAnimator(std::string_view objName, std::string_view stateName) const;
    static void PlayAnimator(Node* obj, std::string_view stateName);
    void PlayParticleSystem(std::string_view objName) const;
    static void PlayParticleSystem(Node* obj);
    static void StopParticleSystem(Node* obj);
    void PlayParticleSystemChilds(std::string_view objName) const;
    void StopParticleSystemChilds(std::string_view objName) const;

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

    MyDictionary gameObjects;
    int m_originalDepth = 0;
};

// Bases for forms that need none of UGuiForm.
class TKLayerBase : public UIFormLogic {};
class TKDialogBase : public TKLayerBase {};

}  // namespace Tarvok
