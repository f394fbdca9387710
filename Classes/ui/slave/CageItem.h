#pragma once

#include <cstdint>

#include "engine/Node.h"
#include "shared/AutoObserver.h"
#include "shared/function.h"
#include "ui/TipBoxState.h"

namespace entities {
struct CageItem;
}

namespace ui {
class Button;
class Scale9Button;
}  // namespace ui

namespace ui::slave {

// One cage of the row: locked, empty (with the capture button), occupied (the slave's figure),
// out of reach for the level, or the fourth cage, which is shown as not yet open.
class CageItem : public engine::Node {
public:
    using ReportHandler = shared::function<void(unsigned char, unsigned int)>;

    enum DisplayState : std::uint8_t {
        DISPLAY_LOCKED = 0,
        DISPLAY_EMPTY = 1,
        DISPLAY_OCCUPIED = 2,
        DISPLAY_OUT_OF_REACH = 3,
        DISPLAY_NOT_OPEN = 4,
    };

    static CageItem* create();
    // The level a cage index needs, 0 for an index without one.
    static std::uint16_t requiredLevel(std::uint8_t index);
    // The price of opening the cage of that index.
    static unsigned openPrice(std::uint8_t index);
    static std::string figureFile(unsigned profession, unsigned gender);

    void initWithItem(entities::CageItem* entry);
    void setReportHandler(ReportHandler handler) { reportHandler = std::move(handler); }
    void onMenuClick(engine::Object* sender);

    std::uint8_t getDisplayState() const { return displayState; }
    Button* getCageButton() const { return cageButton; }
    Scale9Button* getCaptureButton() const { return captureButton; }
    engine::Node* getBadge() const { return badge; }

private:
    void showOccupant();
    void offerOpening();
    void onOpenConfirmed(TipBoxState state);

    entities::CageItem* entry = nullptr;
    std::uint8_t displayState = DISPLAY_LOCKED;
    std::uint8_t openIndex = 0;
    bool reachable = false;
    std::uint16_t needLevel = 0;
    Button* cageButton = nullptr;
    Scale9Button* captureButton = nullptr;
    engine::Node* badge = nullptr;
    ReportHandler reportHandler;
    shared::AutoObserver observer;
};

}  // namespace ui::slave
