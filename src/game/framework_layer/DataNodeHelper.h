#pragma once

#include <any>
#include <string_view>

#include "game/framework_layer/Singletons.h"

namespace Tarvok {

// Typed access to the data nodes, which last for the run, and the tower's two counts of broken floors.
class DataNodeHelper : public Singleton<DataNodeHelper> {
public:
    // An empty node is given the default.
    template <class T>
    T GetValue(std::string_view key, T defaultValue) {
        std::any& data = DataOf(key);
        if (!data.has_value()) data = std::move(defaultValue);
        return std::any_cast<T>(data);
    }
    template <class T>
    void SetValue(std::string_view key, T value) {
        DataOf(key) = std::move(value);
    }

    void AddDataNodeBreakRoadCount() { SetValue(kBreakRoadCount, GetDataNodeBreakRoadCount() + 1); }
    void ResetDataNodeBreakRoadCount() { SetValue(kBreakRoadCount, 0); }
    int GetDataNodeBreakRoadCount() { return GetValue(kBreakRoadCount, 0); }

    void AddDataNodeOnceBreakRoadCount() { SetValue(kOnceBreakRoadCount, GetDataNodeOnceBreakRoadCount() + 1); }
    void ResetDataNodeOnceBreakRoadCount() { SetValue(kOnceBreakRoadCount, 0); }
    int GetDataNodeOnceBreakRoadCount() { return GetValue(kOnceBreakRoadCount, 0); }

private:
    static constexpr std::string_view kBreakRoadCount = "BreakRoadCount";
    static constexpr std::string_view kOnceBreakRoadCount = "OnceBreakRoadCount";

    static std::any& DataOf(std::string_view key);
};

}  // namespace Tarvok
