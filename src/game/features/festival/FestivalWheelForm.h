#pragma once

#include "game/features/wheel/WheelForm.h"

namespace Tarvok {

struct PrizeInfo;

// A form with the festival's wheel, whose prizes it grants.
class FestivalWheelForm : public WheelForm {
public:
    void Bind(Binder& binder) override;

protected:
    void OpenWheel();
    void SpinWheel(bool flag);
    // Whether a spin with the wheel's flag is the free one.
    virtual bool IsFree(bool flag) const = 0;
    // Whether the festival is on; tells the player when it is not.
    static bool RequireFestival(const char* endedMessage);

private:
    void OnGashaDecided(int TargetReward, bool flag) final;
    void OnGashaGet(int TargetReward, bool flag) final;
    PrizeInfo PrizeOf(int slot) const final;
    bool OffersSkin() const;
    void ShowSkinSlot() const;

    // The wheel's second slot: the festival's skin, or diamonds once the player has it.
    Ref<Node> SkinOffer;
    Ref<Node> SkinSubstitute;
};

// The festival's wheel by itself: the day's first spin is free, and the others cost an advertisement.
class EventGashaForm final : public FestivalWheelForm {
public:
    void Bind(Binder& binder) override;

    void OnGasha();
    void OnTipButton();

private:
    void OnOpen(const UserData& userData) override;
    void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
    // This form sets the wheel's flag on its free spin.
    bool IsFree(bool flag) const override { return flag; }

    Ref<Canvas> GashaCanvas;
    Ref<Node> ParticleRoot;
};

// The rules of the festival.
class EventTipForm final : public UGuiForm {
public:
    void Bind(Binder& binder) override;

    void OnClickClose();
};

}  // namespace Tarvok
