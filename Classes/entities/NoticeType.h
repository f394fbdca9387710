#pragma once

#include <cstdint>

namespace entities {

// The kind of a server notice, one byte on the wire; its numbers are the server's and the
// listeners (chat, rolling banner, monitor) decide what each one shows.
enum NoticeType : uint32_t {};

}  // namespace entities
