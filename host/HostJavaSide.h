#pragma once

// The few answers of the phone's Java side that the game asks for at start-up, its asset check and
// its account provider, for the desktop, where no JVM is loaded.
#include <string>

// saveFolder is where the game may keep downloaded tables and assets.
void installHostJavaSide(const std::string& saveFolder);
