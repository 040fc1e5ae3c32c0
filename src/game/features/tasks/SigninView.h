#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace Tarvok {

class Button;
class Text;

// The day, 1 to 7, that was signed today or is the next to sign. Missed days do not break the cycle.
int CurrentSigninDay(int32_t signProgress, bool isSignedToday);

// The nodes of the sign-in panel. The children of `dayRoot` are the seven days, in order.
class SigninEntity final : public Component {
public:
    Ref<Node> root;
    Ref<Button> get;
    Ref<Button> ad;
    Ref<Node> dayRoot;
    Ref<Node> signedMark;

    void Bind(Binder& binder) override;
};

// The nodes of one day.
class SigninItemEntity final : public Component {
public:
    Ref<Node> Normal;
    Ref<Node> Current;
    Ref<Text> CountText;
    Ref<Text> IndexText;
    Ref<Node> Mask;

    void Bind(Binder& binder) override;
};

// The sign-in tab: one reward a day, or three times that for an advertisement.
class SigninView : public Object {
public:
    explicit SigninView(SigninEntity* entity);

    void Show();
    void Hide();

private:
    void Refresh();
    void RefreshDay(int day) const;
    void Get();
    void Ad();
    void AdSuccess();
    // The day stays open, to be signed either way.
    void AdFail() {}
    void Reward(int multi);

    Ref<SigninEntity> mEntity;
    bool mIsSigned = false;
    int mCurrentIndex = -1;
};

}  // namespace Tarvok
