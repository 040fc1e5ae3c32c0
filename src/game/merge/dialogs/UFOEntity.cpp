/*
 * Flies the saucer along one fixed path over the home screen and closes when the path ends or the
 * saucer is pressed. OnInit sets up the press listener and the texture that carries the camera's
 * view to the screen; an opening on the home layer then builds a new flight out of the pieces that
 * Crossing, Turn and Exit return. The movement, the rocking and the facing each have a node of
 * their own, so the two that overlap do not write the same one.
 */
#include "game/merge/dialogs/UFOEntity.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/NodeTweens.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Image.h"
#include "game/framework_layer/UIExtension.h"
#include "game/merge/board/SynthesisHelper.h"

namespace Tarvok {
namespace {

constexpr int kPicturePixels = 512;

constexpr Vec3 kOutOfSight{-200, 1800, 0};
constexpr Vec3 kEntry{200, 1500, 0};
constexpr Vec3 kRunUp{300, 1700, 0};
constexpr Vec3 kDip{220, 1600, 0};
constexpr float kNearEndX = 0;
constexpr float kLastX = 250;
constexpr Vec3 kFacingRight{0, 135, 0};
constexpr Vec3 kFacingLeft{0, 225, 0};
constexpr float kModelYaw = 180;

constexpr float kEntrySeconds = 1;
constexpr float kHoverSeconds = 1;
constexpr float kCrossingSeconds = 4;
constexpr float kRestSeconds = 2;
constexpr float kBeatSeconds = 0.2f;  // of a turn, a rock or a dart

}  // namespace

TARVOK_COMPONENT(UFOEntity)

void UFOEntity::Bind(Binder& binder) {
    UGuiForm::Bind(binder);
    TARVOK_BIND(binder, rectTransform, endTran, m_ufoObjcet, m_dummy003, m_pressArea, m_camera, m_picture);
}

void UFOEntity::OnInit(const UserData& userData) {
    UGuiForm::OnInit(userData);
    m_pressArea->GetOrAddComponent<EventTrigger>()->AddListener(PointerEventType::Down, this,
                                                                [this](const PointerEvent&) { CallBack(); });

    const auto picture = std::make_shared<RenderTexture>(kPicturePixels, kPicturePixels);
    m_camera->targetTexture = picture;
    m_picture->SetTexture(picture);
}

void UFOEntity::OnOpen(const UserData& userData) {
    UGuiForm::OnOpen(userData);
    // Away from the home layer the form closes at once, before any flight is built.
    if (!SynthesisHelper::Instance().IsHomeLayer()) return Close(true);
    Fly();
}

void UFOEntity::OnClose(const UserData& userData) {
    UGuiForm::OnClose(userData);
    // A flight left running would go on moving the form and close it once more at its end.
    m_flight.Kill();
}

void UFOEntity::CallBack() {
    UIExtension::OpenUIForm(UIFormId::UFOForm);
    Close(true);
}

// Lasts 25.4 seconds if nobody presses: 2 for the entry and the hover, 4 × 4 for the crossings, 3
// × 2.2 for the turns and 0.8 for the exit.
void UFOEntity::Fly() {
    rectTransform->SetAnchoredPosition(kOutOfSight);
    m_dummy003->SetLocalEulerAngles(kFacingRight);
    // The facings assume that this end lies to the right of kLastX, since the last crossing comes
    // back from it facing left.
    const float farEndX = endTran->Position().x;
    m_flight = Tween::Sequence(this)
                   .Append(TweenPosition(rectTransform, kEntry, kEntrySeconds))
                   .AppendInterval(kHoverSeconds)
                   .Append(Crossing(farEndX, kBeatSeconds / 2))
                   .Append(Turn(kFacingLeft))
                   .Append(Crossing(kNearEndX, kBeatSeconds))
                   .Append(Turn(kFacingRight))
                   .Append(Crossing(farEndX, kBeatSeconds))
                   .Append(Turn(kFacingLeft))
                   .Append(Crossing(kLastX, kBeatSeconds))
                   .Append(Exit())
                   .OnComplete([this] { Close(true); });
}

// The rocking takes five beats, 1 second after its delay, and runs beside the 4 seconds of
// movement, so the movement sets the length. The last pitch of 0 leaves the model level for the
// next crossing.
Tween UFOEntity::Crossing(float x, float rockDelay) const {
    const Tween rocking = Tween::Sequence(this).AppendInterval(rockDelay);
    for (const float pitch : {2.0f, -2.0f, 2.0f, -2.0f, 0.0f})
        rocking.Append(TweenLocalRotation(m_ufoObjcet, {pitch, kModelYaw, 0}, kBeatSeconds));
    return Tween::Sequence(this)
        .Append(TweenPosition(rectTransform, {x, kEntry.y, 0}, kCrossingSeconds).SetEase(Ease::InOutQuad))
        .Join(rocking);
}

Tween UFOEntity::Turn(Vec3 facing) const {
    return Tween::Sequence(this)
        .Append(TweenLocalRotation(m_dummy003, facing, kBeatSeconds))
        .AppendInterval(kRestSeconds);
}

// Draws back to kRunUp, dips and darts off to the point where the flight began, so the saucer is
// out of view when the form closes.
Tween UFOEntity::Exit() const {
    return Tween::Sequence(this)
        .Append(TweenPosition(rectTransform, kRunUp, 2 * kBeatSeconds).SetEase(Ease::InQuad))
        .Append(TweenPosition(rectTransform, kDip, kBeatSeconds).SetEase(Ease::Linear))
        .Append(TweenPosition(rectTransform, kOutOfSight, kBeatSeconds).SetEase(Ease::Linear));
}

}  // namespace Tarvok
