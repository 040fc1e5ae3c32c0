#pragma once

#include <functional>
#include <string>

namespace Tarvok {

// Calls `check` with each source file's path below src/ and each of its lines.
void ForEachSourceLine(const std::function<void(const std::string& name, const std::string& line)>& check);

}  // namespace Tarvok
