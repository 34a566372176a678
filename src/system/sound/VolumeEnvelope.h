#pragma once

#include <map>

namespace velmora {

// A sound's volume over time, in steps of 100 ms. It runs straight from each given step to the next, and holds the
// first and the last volume outside them.
class VolumeEnvelope {
public:
    static constexpr double kStepMilliseconds = 100;

    bool empty() const { return keys_.empty(); }
    void clear() { keys_.clear(); }
    void set(int step, double volume);
    // Not for an empty envelope.
    double at(int step) const;

private:
    std::map<int, double> keys_;
};

}  // namespace velmora
