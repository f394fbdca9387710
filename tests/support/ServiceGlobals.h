#pragma once

#include <vector>

#include "dal/ComponentBase.h"

namespace support {

// Every service global, in the order of the services' places in the session's table.
std::vector<const dal::ComponentBase*> serviceGlobals();
bool allServiceGlobalsNull();

}  // namespace support
