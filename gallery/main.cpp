// ui_gallery [folder]: draws the UI toolkit's widgets headless and writes one PNG per picture.

#include <filesystem>
#include <iostream>

#include "BattleGallery.h"
#include "CampaignGallery.h"
#include "CityGallery.h"
#include "EventsGallery.h"
#include "GallerySession.h"
#include "ShopGallery.h"
#include "UiGallery.h"

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : GAME_GALLERY_DIR;
    // The error_code overload reports failure here instead of throwing, and a folder that already
    // exists counts as success.
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) {
        std::cerr << "cannot create " << folder << ": " << error.message() << "\n";
        return 1;
    }
    bool ok = false;
    {
        GallerySession session;
        ok = UiGallery(folder).writeAll();
        // The call stands left of && so that this gallery still draws after an earlier one failed;
        // with ok first, the short circuit would skip its pictures. One failure keeps ok false to
        // the end.
        ok = CityGallery(folder).writeAll() && ok;
        ok = EventsGallery(folder).writeAll() && ok;
        ok = ShopGallery(folder).writeAll() && ok;
        ok = CampaignGallery(folder).writeAll() && ok;
        ok = BattleGallery(folder).writeAll() && ok;
    }
    std::cout << (ok ? "gallery written to " : "gallery incomplete in ") << folder << "\n";
    return ok ? 0 : 1;
}
