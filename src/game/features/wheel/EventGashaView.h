#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/scene/Component.h"

namespace Tarvok {

class Button;
class Image;
class Text;
struct NetLotteryValue;

// When the free spin is on offer: always; with a charge, and an advertisement spin without one; only with a charge.
TARVOK_ENUM(EventGashaMode, Free, Time, Task)

// A lottery wheel, shown as a turning table or as a ring of lamps. It decides a prize, stops on it and hands it over.
class EventGashaView final : public Component {
public:
    static constexpr float MaxRollingSpeed = 20;  // slots a second
    static constexpr int JDCardID = 100;          // the prize index of a gift card
    static constexpr int kServerSkinSlot = 1;
    static constexpr int kNone = -1;
    // Where a spin lands whose answer fails, never comes or makes no sense.
    static constexpr int kFallbackPrize = 0;

    std::vector<int> WeightPrize;
    int PrizeBallId = kNone;
    // The text of a gift card that the last spin won. It is for the winner's eyes only: never log it.
    std::string CDKey;
    // Gets the prize index and the spin's advertisement flag once in a spin, in the frame the prize is settled.
    std::function<void(int prize, bool isAd)> OnDecide;
    // Gets the prize index and the spin's advertisement flag, and has to unmask the buttons.
    std::function<void(int prize, bool isAd)> OnGetPrize;

    void Bind(Binder& binder) override;

    void Init();
    void OnOpen();
    void RefreshGashaButton();
    void SetButtonEnable(bool enable);

    // Starts a spin, unless one is under way.
    void OnGasha(bool IsAd);
    // Closing the form now would end the spin without its prize.
    bool IsRolling() const { return m_spin.IsRunning(); }
    // Hands over the prize of a running spin at once. One that the server has yet to answer counts as failed.
    void FinishRolling();

    void OnTip();
    void OnCloseTip();

    // One of the skins that the player does not own, or kNone.
    static int RandomGashaBall(const std::vector<int>& ballIds);
    // One of the prizes whose puzzle, at the same place in the other list, still lacks pieces; or kNone.
    static int RandomPiece(const std::vector<int>& prizeIds, const std::vector<int>& puzzleIds);

private:
    void Update() override;

    void ShowSpinButtons(bool free, bool byAd);
    void ShowCountdown(bool shown);

    Routine StartRolling(bool IsAd);
    Routine TurnUntilDecided();
    Routine LandOn(int slot);
    Routine Blink(int slot);
    void TurnAtFullSpeed();
    void PosToView(float position);
    void GetResult();
    void OnLotteryReply(const NetLotteryValue* reply);
    bool HasPrize(int prize) const;
    void FixPrize();
    void Decide();
    void GetPrize(bool IsAd);

    int PrizeNum = 8;
    int GiftCardSlot = kNone;
    Ref<Node> RollingTable;  // without one, the wheel is a ring of lamps
    Ref<Node> GashaRoot;
    std::vector<Ref<Image>> GashaActiveImage;
    Ref<Button> GashaButton;
    // A wheel of the mode Free needs none of these three.
    Ref<Button> AdGashaButton;
    Ref<Node> TimerBox;
    Ref<Text> TimerText;
    Ref<Node> ButtonMask;
    Ref<Node> Tip;
    bool UseNetRolling = false;
    EventGashaMode GashaMode = EventGashaMode::Free;
    int PrizePieceId = 0;

    RoutineHandle m_spin;
    bool m_isAdSpin = false;
    float pos = 0;
    int ActiveId = kNone;  // the lamp that is lit, or the slot under the pointer
    int TargetReward = 0;
    bool WaitingResult = false;
    bool ResultSucceed = false;
    bool m_isDecided = false;
};

}  // namespace Tarvok
