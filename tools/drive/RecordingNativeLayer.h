#pragma once

#include <utility>
#include <vector>

#include "engine/platform/NativeLayer.h"

namespace Tarvok {

// How an advertisement ends, by the status in the native layer's answer. Never leaves it to the caller to answer.
enum class AdOutcome { Never, Watch = 1, Fail = 2, Cancel = 3 };

// What a recording native layer has heard and how it answers. It outlives the run, and so the layer.
struct NativeRecord {
    std::vector<NativeCall> calls;
    AdOutcome adOutcome = AdOutcome::Watch;
};

// A native layer that notes every call and gives the plainest answer to each.
class RecordingNativeLayer final : public NativeLayer {
public:
    explicit RecordingNativeLayer(NativeRecord& record) : m_record(record) {}

    NativeValue Call(const NativeCall& call) override;
    // Answers a request for an advertisement.
    static void EndAd(const NativeCall& request, AdOutcome outcome);
    // A message to the game's native bridge.
    static void Send(const std::string& method, const std::string& text);

private:
    NativeRecord& m_record;
};

}  // namespace Tarvok
