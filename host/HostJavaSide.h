#pragma once

// The phone's Java side for the desktop, where no JVM is loaded: an answer to every static call the
// game makes (device facts, the asset check, the account provider, the store, analytics and social).
#include <string>

// saveFolder is where the game may keep downloaded tables and assets.
void installHostJavaSide(const std::string& saveFolder);
