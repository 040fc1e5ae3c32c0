#pragma once

#include <cstdint>

namespace Tarvok {

// Where the festival or the skin lottery stands.
enum class LiveEventState : int32_t { NotStarted = -1, Running = 0, Ended = 1 };

}  // namespace Tarvok
