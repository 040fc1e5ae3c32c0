/*
 * Turns a form id into text for logs by searching a table of pairs written out by hand, and falls
 * back to the number.
 */
#include "game/framework_layer/UIFormId.h"

#include <string_view>
#include <utility>

namespace Tarvok {

std::string ToString(UIFormId id) {
    using enum UIFormId;
    // Must be kept in step with the enum by hand: a value left out here still compiles but prints
    // as a number. The names are views of string literals, so the table copies no text.
    constexpr std::pair<UIFormId, std::string_view> kNames[] = {
        {Undefined, "Undefined"},
        {DialogForm, "DialogForm"},
        {BattleResultForm, "BattleResultForm"},
        {BlackMaskForm, "BlackMaskForm"},
        {BattleSceneForm, "BattleSceneForm"},
        {TimerForm, "TimerForm"},
        {TipForm, "TipForm"},
        {HomeLayer, "HomeLayer"},
        {ShopLayer, "ShopLayer"},
        {GetBallLayer, "GetBallLayer"},
        {TaskForm, "TaskForm"},
        {UFOForm, "UFOForm"},
        {OfflineForm, "OfflineForm"},
        {SettingForm, "SettingForm"},
        {FeedbackForm, "FeedbackForm"},
        {GashaponForm, "GashaponForm"},
        {TweetForm, "TweetForm"},
        {InvincibleForm, "InvincibleForm"},
        {FreeUpdataDialog, "FreeUpdataDialog"},
        {SelectBallForm, "SelectBallForm"},
        {UFOEntity, "UFOEntity"},
        {ProposalForm, "ProposalForm"},
        {LoadingForm, "LoadingForm"},
        {CapsuleDialog, "CapsuleDialog"},
        {ShowMsgForm, "ShowMsgForm"},
        {PlayerLevelupDialog, "PlayerLevelupDialog"},
        {IncomeSpeedDialog, "IncomeSpeedDialog"},
        {GuideForm, "GuideForm"},
        {GameUpdateForm, "GameUpdateForm"},
        {CheatForm, "CheatForm"},
        {MailDialog, "MailDialog"},
        {GetPrizeForm, "GetPrizeForm"},
        {TagSelectBallForm, "TagSelectBallForm"},
        {NoticeForm, "NoticeForm"},
        {GetMultiPrizeForm, "GetMultiPrizeForm"},
        {EventForm, "EventForm"},
        {EventGashaForm, "EventGashaForm"},
        {EventTipForm, "EventTipForm"},
        {PuzzleForm, "PuzzleForm"},
        {SkinRetroEventForm, "SkinRetroEventForm"},
    };
    // A plain search from the top, so the order of the entries doesn't matter. It is short enough
    // for the odd log line.
    for (const auto& [value, name] : kNames)
        if (value == id) return std::string(name);
    // The enum can hold any int, as ids are also cast from plain numbers: 150 has no entry and
    // gives "150".
    return std::to_string(static_cast<int>(id));
}

}  // namespace Tarvok
