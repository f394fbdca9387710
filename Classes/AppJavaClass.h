#pragma once

// The app's Java class whose static methods serve the account provider, store, analytics and
// Facebook bridges.
inline constexpr const char* kAppJavaClass = "com/velmoran/duskreach/Main";
