#pragma once

#include <functional>
#include <utility>

#include "engine/core/Object.h"
#include "framework/UserData.h"

namespace Tarvok {

class Entity;

// The parameters of a form or a notification, handed over by value.
struct UIData {
    std::function<void()> CallBack;
    std::function<void(const UserData&, const UserData&)> CallBack2;
    int IntValue = 0;
    float FloatValue = 0;
    bool BoolValue = false;
    int Type = 0;
    Ref<Tarvok::Entity> Entity;

    UIData() = default;
    UIData(int value, std::function<void()> action) : CallBack(std::move(action)), IntValue(value), BoolValue(true) {}
    UIData(int type, int value) : IntValue(value), Type(type) {}
    UIData(int type, float value) : FloatValue(value), Type(type) {}
};

}  // namespace Tarvok
