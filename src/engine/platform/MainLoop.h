#pragma once

namespace Tarvok {

class Application;

// Evens out the measured lengths of frames, so that what moves does not judder, and loses no time doing so.
class FrameTimeSnapper {
public:
    // The period itself while the frames so far have kept close to it.
    double Snap(double measuredSeconds, double period);

private:
    double m_owed = 0;
};

// Plays the application in the open window until it is asked to quit.
void RunMainLoop(Application& application);

}  // namespace Tarvok
