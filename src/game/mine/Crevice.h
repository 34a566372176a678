#pragma once

#include "engine/Clip.h"

namespace velmora {

class OneShotClip;

// The rock that the player digs: it cracks open in four stages around a buried jewel, under a gauge of the dig points.
// It also shows each blow, with splashes of rubble, and the hint that asks for the first ones.
class Crevice {
public:
    explicit Crevice(engine::Clip& scene);

    void showProgress(int digPoints);
    // The blow, at a stage point, that brings the dig points to that number.
    void strike(engine::Point finger, int digPoints);
    // The rock gives its jewel up.
    void burst();

private:
    engine::Clip* buryJewel(int stage) const;
    void splash();

    engine::Clip& rock_;  // shakes the crevice, whose own frames are its stages
    engine::Clip& crevasMC_;
    engine::Clip& tapMC_;
    engine::Clip& gaugeMC_;
    OneShotClip& spark_;
    OneShotClip& burst_;
    engine::DisplayObject& masker_;
    const double gaugeWidth_;
    std::vector<OneShotClip*> splMCs_;
    std::size_t splItr_ = 0;
};

}  // namespace velmora
