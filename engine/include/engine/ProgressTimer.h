#pragma once

#include "engine/Node.h"
#include "engine/Types.h"

namespace engine {

class Sprite;

enum class ProgressTimerType { Radial, Bar };

// A fill level over a sprite; a bar draws its filled part, a radial timer nothing.
class ProgressTimer : public RgbaNode {
public:
    static ProgressTimer* create(Sprite* sprite);
    ~ProgressTimer() override;
    bool initWithSprite(Sprite* sprite);

    void setType(ProgressTimerType type) { type_ = type; }
    ProgressTimerType getType() const { return type_; }
    // Clamped to [0, 100].
    virtual void setPercentage(float percentage);
    float getPercentage() const { return percentage_; }
    // Bar: where the fill grows from, and along which axes.
    void setMidpoint(const Point& midpoint);
    const Point& getMidpoint() const { return midpoint_; }
    void setBarChangeRate(const Point& rate);
    const Point& getBarChangeRate() const { return barChangeRate_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    bool isReverseDirection() const { return reverse_; }

    void setSprite(Sprite* sprite);
    Sprite* getSprite() const { return sprite_; }

    void setColor(const Rgb& colour) override;
    void setOpacity(unsigned char opacity) override;

    void draw() override;

private:
    Sprite* sprite_ = nullptr;
    ProgressTimerType type_ = ProgressTimerType::Radial;
    float percentage_ = 0;
    Point midpoint_{0.5f, 0.5f};
    Point barChangeRate_{1, 1};
    bool reverse_ = false;
};

}  // namespace engine
