#pragma once

#include <string>

namespace support {

// The start state of the devserver's sample first session (devserver/first_session.json), a
// JSON object for the account's "start".
std::string firstSessionStart();
// The character of that session's full update (a JSON object).
std::string firstSessionCharacter();

// An account whose login succeeds into that first session, as a JSON object.
std::string firstSessionAccount();

}  // namespace support
