#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

// The payloads and replies of the game server's commands. The field names are the keys on the wire.
namespace Tarvok {

struct NetValue {
    int32_t error = 0;
};

struct NetIntValue : NetValue {
    NetIntValue(int32_t number = 0) : value(number) {}

    int32_t value;
    TARVOK_FIELDS(error, value)
};

struct NetStringValue : NetValue {
    NetStringValue(std::string text = {}) : value(std::move(text)) {}

    std::string value;
    TARVOK_FIELDS(error, value)
};

// A turn of the festival wheel. The code and the key are for the winner's eyes only: never log them.
struct NetLotteryValue : NetValue {
    static constexpr int32_t kGiftCard = 101;

    NetLotteryValue(int32_t prize = 0) : value(prize) {}

    int32_t value;  // the prize index + 1, or kGiftCard
    std::string code;
    std::string secretKey;
    TARVOK_FIELDS(error, value, code, secretKey)
};

template <class T>
struct NetArray {
    int Count() const { return static_cast<int>(value.size()); }
    const T& Get(int index) const { return value.at(index); }

    void RefuseUnsoundAmounts() requires requires(T& item) { item.RefuseUnsoundAmounts(); }
    {
        for (T& item : value) item.RefuseUnsoundAmounts();
    }

    int32_t bId = 0;
    std::vector<T> value;
    TARVOK_FIELDS(bId, value)
};

// The `rewardType` of a mail or a notice that pays gold; any other pays diamonds.
inline constexpr int32_t kGoldRewardType = 1;

struct MailData {
    static constexpr int32_t kSystem = 1;
    static constexpr int32_t kFeedbackReply = 2;

    // A reward that is no amount to pay is logged and refused: the mail then carries nothing.
    void RefuseUnsoundAmounts();

    std::string id;
    int32_t type = kSystem;
    std::string content;
    int32_t rewardType = 0;
    int32_t reward = 0;  // 0 when it carries nothing
    int64_t date = 0;    // a server timestamp
    TARVOK_FIELDS(id, type, content, rewardType, reward, date)
};

struct NoticeData {
    // As for a mail.
    void RefuseUnsoundAmounts();

    std::string id;
    std::string content;
    int32_t rewardType = 0;
    int32_t reward = 0;
    int64_t date = 0;
    int32_t isReceive = 0;
    std::string signature;
    TARVOK_FIELDS(id, content, rewardType, reward, date, isReceive, signature)
};

struct Switchs {
    int32_t id = 0;
    int32_t _switch = 0;
    TARVOK_FIELDS(id, _switch)
};

struct Configuration {
    std::string mKey;
    std::string mValue;
    TARVOK_FIELDS(mKey, mValue)
};

}  // namespace Tarvok
