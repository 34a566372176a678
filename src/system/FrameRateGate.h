#pragma once

namespace velmora {

// Tells when frames come quickly enough again after a scene was made, so that its opening animations do not stutter.
class FrameRateGate {
public:
    // The gate opens once `share` of the frames due in `seconds` have come within that time.
    struct Demand {
        double share = 0;
        double seconds = 0;
    };

    // Times are milliseconds since launch.
    void begin(Demand demand, int fps, double now);
    void countFrame() { ++frames_; }
    // If the frames have come too slowly, the count begins again.
    bool passes(double now);

private:
    double framesNeeded_ = 0;
    double window_ = 0;
    int frames_ = 0;
    double begunAt_ = 0;
};

}  // namespace velmora
