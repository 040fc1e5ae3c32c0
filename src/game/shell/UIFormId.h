#pragma once

#include <string>

namespace Tarvok {

// Every form, by name and by its row of the UIForm table. A form is added here and in the table; the bake fails when
// the two differ. A name is that of the form's class and template but for two, which keep the names they were given:
// ShopLayer opens ShopForm and SkinRetroEventForm opens SkinRetroForm.
#define TARVOK_UI_FORMS(X)      \
    X(Undefined, 0)             \
    X(DialogForm, 1)            \
    X(BattleResultForm, 100)    \
    X(BlackMaskForm, 101)       \
    X(BattleSceneForm, 102)     \
    X(TimerForm, 103)           \
    X(TipForm, 104)             \
    X(HomeLayer, 201)           \
    X(ShopLayer, 202)           \
    X(GetBallLayer, 203)        \
    X(TaskForm, 204)            \
    X(UFOForm, 205)             \
    X(OfflineForm, 206)         \
    X(SettingForm, 207)         \
    X(FeedbackForm, 208)        \
    X(GashaponForm, 209)        \
    X(TweetForm, 210)           \
    X(InvincibleForm, 211)      \
    X(FreeUpdataDialog, 212)    \
    X(SelectBallForm, 213)      \
    X(UFOEntity, 214)           \
    X(ProposalForm, 215)        \
    X(LoadingForm, 216)         \
    X(CapsuleDialog, 217)       \
    X(ShowMsgForm, 218)         \
    X(PlayerLevelupDialog, 219) \
    X(IncomeSpeedDialog, 220)   \
    X(GuideForm, 221)           \
    X(GameUpdateForm, 222)      \
    X(CheatForm, 223)           \
    X(MailDialog, 224)          \
    X(GetPrizeForm, 225)        \
    X(TagSelectBallForm, 226)   \
    X(NoticeForm, 227)          \
    X(GetMultiPrizeForm, 228)   \
    X(EventForm, 301)           \
    X(EventGashaForm, 302)      \
    X(EventTipForm, 303)        \
    X(PuzzleForm, 304)          \
    X(SkinRetroEventForm, 305)

// The rows of the UIForm table.
enum class UIFormId {
#define TARVOK_UI_FORM_VALUE(name, id) name = (id),
    TARVOK_UI_FORMS(TARVOK_UI_FORM_VALUE)
#undef TARVOK_UI_FORM_VALUE
};

// Every value, in the order of the list.
inline constexpr UIFormId kUIFormIds[] = {
#define TARVOK_UI_FORM_ITEM(name, id) UIFormId::name,
    TARVOK_UI_FORMS(TARVOK_UI_FORM_ITEM)
#undef TARVOK_UI_FORM_ITEM
};

// False for the values that have no row: no value, a form that no class makes, and the loading screen, which is part
// of the scene and never opened by id.
constexpr bool HasFormRow(UIFormId id) {
    return id != UIFormId::Undefined && id != UIFormId::DialogForm && id != UIFormId::LoadingForm;
}

// The name of the value, or its number when it has none.
std::string ToString(UIFormId id);

}  // namespace Tarvok
