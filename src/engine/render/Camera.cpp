/*
 * Keeps a list of enabled cameras in the run's state and answers which of them draws what. The
 * matrices and point conversions are computed afresh from the node and the fields on each call.
 * They share one chain, from picture size to aspect, field of view and half extent, so a converted
 * point agrees with what is drawn.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Run.h"
#include "engine/platform/Screen.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"
#include "engine/scene/Binder.h"

namespace Tarvok {
namespace {

struct LiveCameras {
    std::vector<Ref<Camera>> list;
};

}  // namespace

TARVOK_COMPONENT(Camera)

Camera* Camera::Main() {
    for (Camera* camera : Run::Get<LiveCameras>().list)
        if (camera && camera->GetNode()->Tag() == "MainCamera") return camera;
    return nullptr;
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras;
    for (Camera* camera : Run::Get<LiveCameras>().list)
        if (camera) cameras.push_back(camera);
    // The sort is stable, so cameras of equal depth stay in the order in which they were enabled.
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    return cameras;
}

Camera* Camera::Showing(Layer layer) {
    Camera* last = nullptr;
    // On equal depth the later camera wins, which matches the order of All.
    for (Camera* camera : Run::Get<LiveCameras>().list)
        if (camera && camera->cullingMask.Contains(layer) && (!last || camera->depth >= last->depth)) last = camera;
    return last;
}

Vec2 Camera::PixelSize() const {
    // At least one pixel each way, so that Aspect never divides by zero.
    return glm::max(targetTexture ? targetTexture->Size() : Screen::Size(), Vec2(1));
}

float Camera::Aspect() const {
    const Vec2 size = PixelSize();
    return size.x / size.y;
}

// A camera's own scale does not count.
Mat4 Camera::ViewMatrix() const {
    // The inverse of the node's placement. For a unit quaternion the conjugate is the inverse
    // rotation.
    return glm::translate(glm::mat4_cast(glm::conjugate(GetNode()->Rotation())), -GetNode()->Position());
}

// In radians.
float Camera::FittedFieldOfView() const {
    // To show 60 degrees across at an aspect of 0.5 takes about 98 from bottom to top, which
    // mostFieldOfView cuts to 90. The limit applies only to this growth: a larger fieldOfView
    // stands.
    const float needed = 2 * std::atan(std::tan(glm::radians(leastFieldAcross) / 2) / Aspect());
    return std::max(glm::radians(fieldOfView), std::min(needed, glm::radians(mostFieldOfView)));
}

Mat4 Camera::ProjectionMatrix() const {
    if (!orthographic) return glm::perspectiveLH_NO(FittedFieldOfView(), Aspect(), nearClip, farClip);
    // An orthographic extent is the same at every distance, so 0 will do.
    const Vec2 half = HalfExtentAt(0);
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec2 Camera::HalfExtentAt(float distance) const {
    return Vec2(Aspect(), 1) * (orthographic ? orthographicSize : distance * std::tan(FittedFieldOfView() / 2));
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    const Vec3 seen = ViewMatrix() * Vec4(world, 1);
    const Vec2 half = HalfExtentAt(seen.z);
    // In perspective the extent is zero level with the camera, and the middle is given instead of
    // dividing by it. Behind the camera it is negative and mirrors x and y, so callers need to
    // look at z.
    return {half.y == 0 ? Vec2(0.5f) : Vec2(seen) / half * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    const Vec3 seen((Vec2(viewport) * 2.0f - 1.0f) * HalfExtentAt(viewport.z), viewport.z);
    return GetNode()->Position() + GetNode()->Rotation() * seen;
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    // Dividing z by 1 leaves the distance as it is.
    return ViewportToWorldPoint(screen / Vec3(PixelSize(), 1));
}

bool Camera::Sees(Vec3 center, float radius) const {
    return Frustum(ProjectionMatrix() * ViewMatrix()).Touches(center, radius);
}

void Camera::Bind(Binder& binder) {
    Component::Bind(binder);
    TARVOK_BIND(binder, orthographic, fieldOfView, leastFieldAcross, mostFieldOfView, orthographicSize, nearClip,
                farClip, depth, cullingMask, clear, backgroundColor);
}

void Camera::OnEnable() {
    Run::Get<LiveCameras>().list.emplace_back(this);
}

void Camera::OnDisable() {
    // The list may be gone by now, hence the check for null. Entries whose camera no longer exists
    // are dropped along with this one.
    if (LiveCameras* live = Run::Find<LiveCameras>())
        std::erase_if(live->list, [this](const Camera* camera) { return !camera || camera == this; });
}

}  // namespace Tarvok
