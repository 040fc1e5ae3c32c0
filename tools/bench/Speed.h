#pragma once

namespace Tarvok {

// Each prints its figures beside their limits. Memory and launch mean something only in a process of their own.
void MeasureFrames();
void MeasureHitches();
void MeasureLaunch();
void MeasureMemory();
void MeasureMinimised();

}  // namespace Tarvok
