#pragma once

#include <vector>

#include "game/features/festival/FestivalWheelForm.h"

namespace Tarvok {

class EventTaskItem;
class ParticleSystem;
class ScrollView;
struct DREventSignin;

// The seven-day festival: the wheel, a strip of days, and the sign-in and the tasks of the day on display.
class EventForm final : public FestivalWheelForm {
public:
    void Bind(Binder& binder) override;

    void OnDayClick(int dayIndex);
    void OnDayClick(int dayIndex, bool /*init*/) { OnDayClick(dayIndex); }
    // An arrow: displays the next day or the one before.
    void OnMoveDay(bool toRight);
    // Lets the strip glide until that day is in view.
    void OnMoveDay(int dayIndex);
    void BreakAutoMove() { AutoMove = false; }
    void OnSign();
    void OnGasha(bool IsAd);
    void OnPuzzle();
    // Marks the displayed day, the signed days and those that can be signed.
    void RedMarkCheck();

private:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    bool IsFree(bool IsAd) const override { return !IsAd; }
    void Update() override;

    void UpdateDisplayDay(int dayIndex);
    void UpdateSign();
    void UpdateTask();
    void doSign(int dayIndex, bool AdSign);
    void PayCurrency(const DREventSignin& reward);
    void Spin(bool isAd);
    float StripTarget() const;
    bool IsMoveingRight() const;

    Ref<ScrollView> DayContent;
    // For each day, its tab and the marks on it: a day that can be signed, the displayed one and those signed.
    std::vector<Ref<Node>> DayItemArray;
    std::vector<Ref<Node>> TagRedMark;
    std::vector<Ref<Node>> DayChosenMark;
    std::vector<Ref<Node>> DaySignedMark;
    std::vector<Ref<EventTaskItem>> EventTaskItemArray;  // the sign-in row, then the tasks'
    Ref<ParticleSystem> SignEffect;
    std::vector<const DREventSignin*> SigninData;
    int DisplayDayIndex = 0;
    bool AutoMove = false;
    int AutoMoveTarget = 0;  // the day to have in the middle of the strip
};

}  // namespace Tarvok
