#pragma once

namespace dal {

// The asset-pack loader. Only what the template updater calls is here so far.
class AssetsLoader {
public:
    static AssetsLoader* getInstance();
    static void destroyInstance();

    // A new asset list arrived: the packs must be checked again at the next start.
    static void setAssetsNeedCheck();
    void checkAssets();
};

}  // namespace dal
