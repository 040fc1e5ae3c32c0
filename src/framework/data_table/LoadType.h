#pragma once

namespace Tarvok {

// The form in which a data table is stored and parsed.
enum class LoadType { Text, Bytes, Stream };

}  // namespace Tarvok
