#pragma once

#include "ui/itemeffect/FxParabolaBy.h"

namespace ui::itemeffect {

// The parabolic flight to an end point; the offset is read when it starts.
class FxParabolaTo : public FxParabolaBy {
public:
    bool initWithDuration(float duration, const engine::Point& end, float height, bool flag);
    void startWithTarget(engine::Node* target) override;
    FxParabolaTo* copy() const override;

private:
    engine::Point endPoint;
};

// Makes an FxParabolaTo.
FxParabolaTo* create(float duration, const engine::Point& end, float height, bool flag);

}  // namespace ui::itemeffect
