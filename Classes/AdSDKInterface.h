#pragma once

// The native face of the analytics services of the app's Java side.
class AdSDKInterface {
public:
    virtual void appsflyerEvent(const char* name, const char* value) = 0;
    // A once-event is sent only for the first once-event of a character.
    virtual void gaEventLog(const char* name, bool once) = 0;
    virtual void tapjoyLevelComplete(int level) = 0;
    virtual void contactUs() = 0;

    // The once marker: false the first time for a character (and marks it), true afterwards.
    static bool checkHasPurchased();

protected:
    ~AdSDKInterface() = default;
};

AdSDKInterface* AdSDKInstance();
