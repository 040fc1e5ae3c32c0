#pragma once

#include "game/framework_layer/UGuiForm.h"

namespace Tarvok {

class Image;
class ParticleSystem;
class Text;

// Shows two balls merging into one of a new highest level. It is opened with the new ball's id, as text.
class GetBallLayer : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    // The moment of the reveal animation at which the two have met.
    void OnPlayEvent();
    // Makes it the ball to play with.
    void OnReceive();

protected:
    void OnOpen(const UserData& userData) override;

private:
    void SetRevealed(bool revealed) const;

    int m_ballId = 0;
    Ref<Image> BallImage1;  // the new ball, which BallImage2 meets
    Ref<Image> BallImage2;
    Ref<Text> BallNameText;
    Ref<Text> BallDesText;
    Ref<ParticleSystem> EF_caidai;  // for the reveal
};

}  // namespace Tarvok
