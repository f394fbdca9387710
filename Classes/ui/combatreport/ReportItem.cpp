/*
 * Lays out one notice row and handles its button. init() creates the widgets once; setData() fills
 * them, measures the text and sets the row's height, which ReportList reads to stack the rows. The
 * content hangs down from the row's origin, from y = 0 to -height.
 */
#include "ui/combatreport/ReportItem.h"

#include <algorithm>
#include <cmath>

#include "GameUtils.h"
#include "dal/CombatReport.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/FrameSprite.h"
#include "ui/Scale9Button.h"
#include "ui/arena/ArenaWindow.h"
#include "ui/slave/SlaveWindow.h"

namespace ui::combatreport {

namespace {

constexpr const char* kFont = "HelveticaNeue";
constexpr float kTextWidth = 415;
constexpr float kLowText = 30;

const char* typeKey(ReportType type) {
    switch (type) {
        case REPORT_ARENA: return "combatreport.arena";
        case REPORT_GUILD: return "combatreport.guild";
        // REPORT_SLAVE and any unlisted value get the slave text.
        default: return "combatreport.slave";
    }
}

}  // namespace

ReportItem* ReportItem::create() { return engine::createAutoreleased<ReportItem>(); }

bool ReportItem::init() {
    if (!engine::TableCell::init()) return false;
    line = FrameSprite::create("ui/arena/line.png");
    line->setAnchorPoint(engine::Point(0, 0));
    line->setPositionX(30);
    addChild(line);
    typeLabel = engine::Label::create("", kFont, 18);
    typeLabel->setAnchorPoint(engine::Point(0, 1));
    typeLabel->setColor(engine::Rgb{255, 247, 0});
    addChild(typeLabel);
    textLabel = engine::Label::create("", kFont, 18, engine::Size(kTextWidth, 0), engine::TextHAlignment::Left);
    textLabel->setAnchorPoint(engine::Point(0, 1));
    addChild(textLabel);
    moreButton = Scale9Button::create(GameUtils::getLocalizedString("combatreport.more"),
                                      shared::bind(&ReportItem::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    moreButton->setPosition(480, -moreButton->getContentSize().height / 2);
    addChild(moreButton);
    return true;
}

void ReportItem::setData(ReportType reportType, const std::string& text) {
    type = reportType;
    typeLabel->setText(GameUtils::getLocalizedString(typeKey(reportType)));
    const float typeWidth = typeLabel->getContentSize().width;
    // The type text is set and measured first, because the body gets the width it leaves: a type
    // 80 wide leaves 415 - 80 - 5 = 330.
    textLabel->setDimensions(engine::Size(kTextWidth - typeWidth - 5, 0));
    textLabel->setText(text);
    textLabel->setPosition(typeWidth + 5, 0);
    // Back to the top first, so a row filled a second time does not keep an earlier centring.
    typeLabel->setPosition(0, 0);
    const float textHeight = textLabel->getContentSize().height;
    // The button plus 8 is the least height: a text 22 high beside a button 40 high gives 48.
    const float height = std::floor(std::max(textHeight, moreButton->getContentSize().height + 8));
    if (textHeight < kLowText) {
        // Text lower than 30 is centred in the row: height 48 and a type label 20 high give y =
        // -14.
        const float y = -(height - typeLabel->getContentSize().height) / 2;
        typeLabel->setPositionY(y);
        textLabel->setPositionY(y);
    }
    line->setPositionY(-height);
    setContentSize(engine::Size(400, height));
}

void ReportItem::onMenuClick(engine::Object*) {
    // The deletion rebuilds the list and frees this row: open first, delete last.
    const ReportType pressed = type;
    // A guild notice opens no window; it is just deleted.
    if (pressed == REPORT_SLAVE) {
        slave::SlaveWindow::open();
    } else if (pressed == REPORT_ARENA) {
        arena::ArenaWindow::open(true);
    }
    dal::gCombatReport->deleteReportByType(pressed);
}

}  // namespace ui::combatreport
