#pragma once

// The publisher's account provider as the app's Java side plays it on the desktop: the login view
// authenticates at once and an area login succeeds, both answered through the native callbacks,
// for the store account and for Facebook alike.
void installProviderStandIn();
