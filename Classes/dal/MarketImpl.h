#pragma once

#include "engine/Object.h"

namespace dal {

class Market;

// The target of the market's purchase time-out timer (the market is no engine object).
class MarketImpl : public engine::Object {
public:
    explicit MarketImpl(Market& market) : market(market) {}
    void tick(float dt);

private:
    Market& market;
};

}  // namespace dal
