#pragma once

#include "engine/core/Tween.h"
#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Camera;
class RawImage;

// The saucer that crosses the home screen now and then. A tap on it opens its offer.
class UFOEntity : public UGuiForm {
public:
    void Bind(Binder& binder) override;

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(const UserData& userData) override;

private:
    void CallBack();
    void Fly();
    Tween Crossing(float x, float rockDelay) const;
    Tween Turn(Vec3 facing) const;
    Tween Exit() const;

    Ref<Node> rectTransform;
    Ref<Node> endTran;
    Ref<Node> m_ufoObjcet;  // the model, which rocks
    Ref<Node> m_dummy003;   // the pilot, who looks where it flies
    Ref<Node> m_pressArea;
    Ref<Camera> m_camera;  // draws the model into m_picture
    Ref<RawImage> m_picture;
    Tween m_flight;
};

}  // namespace Tarvok
