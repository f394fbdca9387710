#include "dal/MarketImpl.h"

#include "dal/Market.h"

namespace dal {

// Forwards the scheduler's tick to the market that owns it.
void MarketImpl::tick(float dt) { market.waitForAnswers(dt); }

}  // namespace dal
