/*
 * Names the ids by which code refers to forms. UIExtension casts them to int to fetch a table row,
 * so each number must equal the id of its row.
 */
#pragma once

#include <string>

namespace Tarvok {

// The rows of the UIForm table.
enum class UIFormId {
    // Also what a value-initialized UIFormId holds.
    Undefined = 0,
    // Every number is written out, so a name added in between doesn't shift the ids after it.
    DialogForm = 1,
    BattleResultForm = 100,
    BlackMaskForm = 101,
    BattleSceneForm = 102,
    TimerForm = 103,
    TipForm = 104,
    HomeLayer = 201,
    ShopLayer = 202,
    GetBallLayer = 203,
    TaskForm = 204,
    UFOForm = 205,
    OfflineForm = 206,
    SettingForm = 207,
    FeedbackForm = 208,
    GashaponForm = 209,
    TweetForm = 210,
    InvincibleForm = 211,
    FreeUpdataDialog = 212,
    SelectBallForm = 213,
    UFOEntity = 214,
    ProposalForm = 215,
    LoadingForm = 216,
    CapsuleDialog = 217,
    ShowMsgForm = 218,
    PlayerLevelupDialog = 219,
    IncomeSpeedDialog = 220,
    GuideForm = 221,
    GameUpdateForm = 222,
    CheatForm = 223,
    MailDialog = 224,
    GetPrizeForm = 225,
    TagSelectBallForm = 226,
    NoticeForm = 227,
    GetMultiPrizeForm = 228,
    EventForm = 301,
    EventGashaForm = 302,
    EventTipForm = 303,
    PuzzleForm = 304,
    SkinRetroEventForm = 305,
};

// The name of the value, or its number when it has none.
std::string ToString(UIFormId id);

}  // namespace Tarvok
