#pragma once

#include "support/LogLines.h"

namespace entitiestest {

using support::logged;
using support::loggedInOrder;

}  // namespace entitiestest
