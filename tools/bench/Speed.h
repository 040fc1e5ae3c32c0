#pragma once

namespace Tarvok {

void MeasureFrames();

}  // namespace Tarvok
