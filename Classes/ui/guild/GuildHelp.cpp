/*
 * Builds a help window with a column of duties and a column of privileges. init creates both
 * columns in full; afterwards selectDuty only moves the highlight and shows or hides labels. A
 * duty's privileges are always the first few of one shared list, so a single count per duty
 * describes the whole set. Entering selects duty 0, and a click reaches the same method through
 * the button's tag.
 */
#include "ui/guild/GuildHelp.h"

#include "GameUtils.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "ui/Button.h"
#include "ui/FrameSprite.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/guild/GuildUtils.h"

namespace ui::guild {

namespace {

// Indexed by duty, so the order must match kCounts and there must be kDuties entries.
const char* const kDutyArt[] = {"ui/guild/help_hz_txt.png", "ui/guild/help_fhz_txt.png", "ui/guild/help_gy_txt.png",
                                "ui/guild/help_cy_txt.png"};
// The order carries meaning: a privilege shared by more duties has to stand nearer the top, since
// duties differ only in how far down the list they reach.
const char* const kPrivilegeKeys[] = {"guild_help_xxjn_txt", "guild_help_zmcy_txt", "guild_help_kccy_txt",
                                      "guild_help_tsjz_txt", "guild_help_ghgm_txt", "guild_help_sjgh_txt",
                                      "guild_help_xggg_txt"};
// Indexed by duty: 7 shows the whole list, while duty 2 with a count of 3 shows entries 0 to 2. No
// count may exceed kPrivileges.
const unsigned kCounts[] = {7, 6, 3, 1};
constexpr float kDutyX = -150;
constexpr float kDutyTop = 90;
constexpr float kDutyStep = 32;

engine::Label* caption(engine::Node* parent, const char* key, float x, float y) {
    engine::Label* label = engine::Label::create(GameUtils::getLocalizedString(key), "HelveticaNeue", 20);
    label->setPosition(x, y);
    parent->addChild(label);
    return label;
}

}  // namespace

GuildHelp* GuildHelp::open() { return openWindow<GuildHelp>(); }

GuildHelp* GuildHelp::create() { return engine::createAutoreleased<GuildHelp>(); }

bool GuildHelp::init() {
    if (!initWithBackground("ui/guild/help_bg.png", true, 22, 46)) return false;
    GuildUtils::addTitle(this, "ui/guild/help_title.png");
    caption(this, "guild_help_post", kDutyX, kDutyTop + 40);
    highlight = FrameSprite::create("ui/guild/name_bg.png");
    addChild(highlight);
    for (unsigned duty = 0; duty < kDuties; ++duty) {
        duties[duty] = Button::create(FrameSprite::create(kDutyArt[duty]), FrameSprite::create(kDutyArt[duty]),
                                      shared::bind(&GuildHelp::onDutyClick, this));
        // Carries the index back to onDutyClick, the only link between a button and its duty.
        duties[duty]->setTag(static_cast<int>(duty));
        // Rows go down by 32 from 90, so the four buttons stand at y = 90, 58, 26 and -6.
        duties[duty]->setPosition(kDutyX, kDutyTop - kDutyStep * static_cast<float>(duty));
        addChild(duties[duty]);
    }
    caption(this, "guild_help_limits", 100, kDutyTop + 40);
    LayoutBox* list = LayoutBox::create();
    for (unsigned order = 0; order < kPrivileges; ++order) {
        privileges[order] = engine::Label::create(GameUtils::getLocalizedString(kPrivilegeKeys[order]), "HelveticaNeue", 18);
        privileges[order]->setColor(engine::Rgb{255, 255, 0});
        list->addChild(privileges[order], LAYOUT_ALIGN_LEFT, 0.0f);
    }
    // Laid out once with all labels in place. selectDuty hides labels from the end only, so the
    // visible ones need no new layout.
    list->layoutVertically(16);
    list->setPosition(100, -20);
    addChild(list);
    return true;
}

void GuildHelp::onEnter() {
    GuildUtils::sharedGuildUtils()->registerWindow(this);
    BaseWindow::onEnter();
    selectDuty(0);
}

void GuildHelp::onExit() {
    GuildUtils::sharedGuildUtils()->unRegisterWindow(this);
    BaseWindow::onExit();
}

// A duty out of range gets 0, which keeps the array read within bounds.
unsigned GuildHelp::privilegeCount(unsigned duty) { return duty < kDuties ? kCounts[duty] : 0; }

void GuildHelp::selectDuty(unsigned duty) {
    if (duty >= kDuties) return;
    highlight->setPosition(duties[duty]->getPositionX(), duties[duty]->getPositionY() - kDutyStep);
    for (unsigned order = 0; order < kPrivileges; ++order) privileges[order]->setVisible(order < privilegeCount(duty));
}

// Relies on the sender being a duty button. A negative tag would turn into a large unsigned
// number, which selectDuty rejects.
void GuildHelp::onDutyClick(engine::Object* sender) {
    selectDuty(static_cast<unsigned>(static_cast<engine::Node*>(sender)->getTag()));
}

}  // namespace ui::guild
