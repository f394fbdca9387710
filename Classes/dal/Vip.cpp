#include "dal/Vip.h"

namespace dal {

Vip* gVip = nullptr;

Vip::Vip() { gVip = this; }

Vip::~Vip() { gVip = nullptr; }

}  // namespace dal
