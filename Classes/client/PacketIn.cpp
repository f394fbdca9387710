/*
 * Holds the throw that ReadHead uses for a nonzero reserved word.
 */
#include "client/PacketIn.h"

#include <stdexcept>

namespace client {

void PacketIn::throwBadSignature() { throw std::invalid_argument("bad packet signature, the packet is broken"); }

}  // namespace client
