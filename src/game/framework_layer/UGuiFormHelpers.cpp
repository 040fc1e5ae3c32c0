/*
 * Lets a form change the texts, pictures, animations and particles of its nodes: each helper takes
 * a node and fetches the component it needs on every call. Pictures are set from callbacks handed
 * to LoadAsset, so a caller must not count on the new picture when the call returns. UpdataImage
 * and UpdateAtlasImage share the success and failure steps at the top.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Font.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/LocalizationComponent.h"
#include "framework/ResourceComponent.h"
#include "game/framework_layer/UGuiForm.h"
#include "game/shell/AssetUtility.h"
#include "game/shell/GameEntry.h"

namespace Tarvok {
namespace {

// The returned callback holds its own copies of both names, because it may run after the caller's
// strings are gone.
ResourceComponent::Failure ReportingImage(const std::string& imagePath, const std::string& assetName) {
    return [=](const std::string& errorMessage) {
        Log::Error("Can not load image '{}' from '{}' with error message '{}'.", imagePath, assetName, errorMessage);
    };
}

// If the node has no Image or the sprite is null, this logs an error and leaves the old picture in
// place.
void ShowAtNativeSize(const Node& obj, std::shared_ptr<Sprite> sprite, const std::string& assetName) {
    Log::Info("{}", assetName);
    auto* image = obj.GetComponent<Image>();
    if (!image || !sprite) return Log::Error("error = {}", assetName);
    image->SetSprite(std::move(sprite));
    // Comes after SetSprite, as the native size is that of the sprite now set.
    image->SetNativeSize();
}

}  // namespace

void UGuiForm::UpdataText(Node* obj, const std::vector<std::string>& args) {
    // The text key is tag, dot, name: a node tagged Home and named Title reads "Home.Title".
    // Renaming or retagging a node therefore changes its text.
    ComponentOf<Text>(obj).SetText(GameEntry::Localization().GetString(obj->Tag() + "." + obj->Name(), args));
}

Routine UGuiForm::JumpNumber(Node* textObj, int start, int end, float time) {
    const auto show = [&](int64_t number) { UpdataText(textObj, {std::to_string(number)}); };
    // The step is worked out once, from the first frame. Going from 0 to 100 in 1 second with a
    // frame of 0.02 gives 2 per frame. The difference is taken in 64 bits, since end - start can
    // overflow an int.
    const int delta = Saturate<int>(Clock::DeltaTime() * static_cast<float>(int64_t{end} - start) / time);
    int64_t result = start;
    for (float remaining = time; remaining > 0;) {
        result += delta;
        remaining -= Clock::DeltaTime();
        show(result);
        co_await EndOfFrame();
    }
    // The steps are whole numbers and frames vary, so the count rarely stops exactly on the end.
    // This sets it, and it is all that shows when time is zero or less.
    show(end);
}

void UGuiForm::UpdataImage(Node* obj, const std::string& imagePath) {
    const std::string assetName = AssetUtility::GetUISpriteAsset(imagePath);
    GameEntry::Resource().LoadAsset<Sprite>(
        obj, assetName, [=](const auto& sprite) { ShowAtNativeSize(*obj, sprite, assetName); },
        ReportingImage(imagePath, assetName));
}

void UGuiForm::UpdateAtlasImage(Node* obj, const std::string& imagePath, const std::string& cellImagePath) {
    const std::string assetName = AssetUtility::GetAtlasAsset(imagePath);
    // What loads is the whole atlas. The cell is looked up in it afterwards, and a null cell ends
    // in the error log of ShowAtNativeSize.
    GameEntry::Resource().LoadAsset<SpriteAtlas>(
        obj, assetName, [=](const auto& atlas) { ShowAtNativeSize(*obj, atlas->GetSprite(cellImagePath), assetName); },
        ReportingImage(imagePath, assetName));
}

// Unlike UpdataImage, this keeps the image's present size and passes no failure callback.
void UGuiForm::ChangeSourceImage(Node* obj, const std::string& path) {
    auto* image = &ComponentOf<Image>(obj);
    GameEntry::Resource().LoadAsset<Sprite>(image, AssetUtility::GetUISpriteAsset(path),
                                            [image](const auto& sprite) { image->SetSprite(sprite); });
}

void UGuiForm::UpdateFillAmount(Node* obj, float value) {
    ComponentOf<Image>(obj).SetFillAmount(value);
}

void UGuiForm::UpdateColor(Node* obj, Color color) {
    ComponentOf<Image>(obj).SetColor(color);
}

void UGuiForm::UpdateButtonInteractable(Node* obj, bool interactable) {
    ComponentOf<Button>(obj).Interactable = interactable;
    // The image follows the button, so the node needs both components.
    ComponentOf<Image>(obj).RaycastTarget = interactable;
}

void UGuiForm::PlayAnimator(Node* obj, std::string_view stateName) {
    obj->SetActive(true);
    auto& animator = ComponentOf<Animator>(obj);
    // A looping state that already plays is left to run on, so repeated calls don't restart it. A
    // state that doesn't loop starts again each time.
    if (!animator.IsLooping() || animator.CurrentName() != stateName) animator.Play(stateName);
}

void UGuiForm::PlayParticleSystem(Node* obj) {
    ComponentOf<ParticleSystem>(obj).Play();
}

void UGuiForm::StopParticleSystem(Node* obj) {
    ComponentOf<ParticleSystem>(obj).Stop();
}

void UGuiForm::PlayParticleSystemChilds(Node* obj) {
    // The search already yields the nested systems, so each is played without its children, or
    // they would be started more than once.
    for (auto* particles : obj->GetComponentsInChildren<ParticleSystem>(Search::ActiveOnly))
        if (!particles->IsPlaying()) particles->Play(Children::Exclude);
}

void UGuiForm::StopParticleSystemChilds(Node* obj) {
    for (auto* particles : obj->GetComponentsInChildren<ParticleSystem>(Search::ActiveOnly))
        particles->Stop(Children::Exclude);
}

void UGuiForm::SetMainFont(Font* mainFont) {
    if (!mainFont) return Log::Error("Main font is invalid.");
    mainFont->Advance(U' ');
}

}  // namespace Tarvok
