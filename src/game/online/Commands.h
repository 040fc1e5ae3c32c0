#pragma once

#include "game/online/NetValues.h"
#include "game/shell/Constant.h"

namespace Tarvok {

struct AllUserData;
struct GMUserData;

// A command of the game server, with the record it answers and the one it takes, if any.
template <class ReplyRecord, class PayloadRecord = void>
struct Command {
    const char* name;
};

namespace Commands {

// Answers the player's user id.
inline constexpr Command<NetStringValue, GMUserData> UserLogin{Constant::NetKey::UserLogin};
// These two need the user id.
inline constexpr Command<AllUserData> UserData{Constant::NetKey::UserData};
inline constexpr Command<NetIntValue, AllUserData> UpdataUserData{Constant::NetKey::UpdataUserData};
// Answers the server's timestamp as decimal text.
inline constexpr Command<NetStringValue> Time{Constant::NetKey::Command_Time};
inline constexpr Command<NetArray<Switchs>> FindSwitchs{Constant::NetKey::FindSwitchs};
inline constexpr Command<NetArray<Configuration>> FindConfiguration{Constant::NetKey::FindConfiguration};
inline constexpr Command<NetArray<MailData>> FindMail{Constant::NetKey::FindMail};
// Answers 1 when there is mail.
inline constexpr Command<NetIntValue> CheckMail{Constant::NetKey::CheckMail};
// Takes the mail's id; answers 1 when done.
inline constexpr Command<NetIntValue, NetStringValue> ComfirmMail{Constant::NetKey::ComfirmMail};
inline constexpr Command<NetArray<NoticeData>> FindNotice{Constant::NetKey::FindNotice};
// Takes the notice's id.
inline constexpr Command<NetIntValue, NetStringValue> ReceiveNotice{Constant::NetKey::ReceiveNotice};
// Takes the id of the puzzle piece on the wheel.
inline constexpr Command<NetLotteryValue, NetIntValue> Lottery{Constant::NetKey::Lottery};
// Takes a suggestion; answers 1 when accepted.
inline constexpr Command<NetIntValue, NetStringValue> AdviceKeslin{Constant::NetKey::AdviceKeslin};

}  // namespace Commands
}  // namespace Tarvok
