/*
 * Lets the player feed stones into the hero's stamp and shows its level, progress and effects.
 * init lays out the controls, attaches to the stamp event and calls refresh, which fills
 * everything from dal::gCharacter, dal::gBag and the stamp templates. clickStamp checks the typed
 * number, remembers it in sentCount and sends it. When the stamp event arrives, updataStamp
 * reports the result if a request was pending and refreshes the window, which also enables the
 * button again.
 */
#include "ui/stonestamp/StoneStampWin.h"

#include <cctype>
#include <limits>
#include <string>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Bag.h"
#include "dal/Character.h"
#include "engine/EditBox.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/MakeRuleTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/InputBox.h"
#include "ui/OpenWindow.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemTip.h"
#include "ui/stonestamp/ProgressLine.h"

namespace ui::stonestamp {

namespace {

const engine::Rgb kGreen{0, 255, 0};
const engine::Rgb kGrey{166, 166, 166};
const engine::Rgb kYellow{255, 255, 0};

void toast(const std::string& text) { TipText::showStandard(text); }

std::string effectText(std::uint16_t percent) { return "+ " + std::to_string(percent) + "%"; }

const entities::StampTpl* stampAt(std::uint32_t level) {
    // Takes a wider type than the table's key so that callers can pass level + 1. Without this
    // check 65536 would be cut to 0 by the cast and find the wrong row.
    if (level > std::numeric_limits<std::uint16_t>::max()) return nullptr;
    return entities::gTemplate->getStampTplByLel(static_cast<std::uint16_t>(level));
}

// A row flagged last, or one without a next row, is the top.
bool isTop(std::uint16_t level) {
    // False for a level without a row of its own. For level 65535 the sum is 65536, which stampAt
    // answers with null, so it counts as the top.
    const entities::StampTpl* row = stampAt(level);
    return row && (row->last || !stampAt(level + 1u));
}

}  // namespace

StoneStampWin* StoneStampWin::create() { return engine::createAutoreleased<StoneStampWin>(); }

StoneStampWin* StoneStampWin::open() { return openWindow<StoneStampWin>(); }

// Reads a whole number with optional spaces around it. Anything else gives 0, which clickStamp
// treats as no input: " 12 " gives 12, while "1 2", "-3", "12a" and an empty text give 0.
std::uint32_t StoneStampWin::parseCount(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return 0;
    const size_t last = text.find_last_not_of(' ');
    std::uint64_t value = 0;
    for (size_t at = first; at <= last; ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return 0;
        value = value * 10 + static_cast<std::uint64_t>(text[at] - '0');
        // Checked after each digit, so the 64-bit value stays far from overflowing however long
        // the text is; 4294967296 gives 0 rather than a wrapped number.
        if (value > std::numeric_limits<std::uint32_t>::max()) return 0;
    }
    return static_cast<std::uint32_t>(value);
}

bool StoneStampWin::init() {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_STAMP);
    if (!initWithBackground("ui/stamp/bone_stamp_bg.png", true, 30, 55)) return false;
    // Creates the labels and the button that refresh writes to, so it has to run before it.
    layoutUI();
    addListener();
    refresh();
    return true;
}

engine::Label* StoneStampWin::addText(const char* text, const char* font, float size, const engine::Rgb& colour,
                                      const engine::Point& position) {
    // Anchored at the middle of the left edge, so that a value can be placed right after its
    // caption by adding the caption's width.
    engine::Label* label = engine::Label::create(text, font, size);
    label->setColor(colour);
    label->setAnchorPoint(engine::Point(0, 0.5f));
    label->setPosition(position);
    addChild(label);
    return label;
}

void StoneStampWin::layoutUI() {
    const float height = getBackground()->getContentSize().height;
    // A picture that fails to load is left out and the rest of the layout goes on.
    if (engine::Sprite* title = engine::Sprite::create("ui/stamp/soul_stamp.png")) {
        title->setPosition(engine::Point(5, height / 2 - title->getContentSize().height - 8));
        addChild(title);
    }
    if (engine::Sprite* icon = engine::Sprite::create("ui/stamp/stamp_icon.png")) {
        icon->setPosition(engine::Point(-150, 140));
        addChild(icon);
    }
    levelLabel = engine::Label::create("", "HelveticaNeue-Bold", 22);
    levelLabel->setColor(engine::Rgb{255, 127, 0});
    levelLabel->setPosition(engine::Point(-60, 140));
    addChild(levelLabel);
    if (engine::Sprite* track = engine::Sprite::create("ui/stamp/progress_bg.png")) {
        track->setPosition(engine::Point(80, 140));
        addChild(track);
    }
    // Added after the track and before the text at the same place, so that the fill lies between
    // them.
    progressLine = ProgressLine::create();
    if (progressLine) {
        progressLine->setPosition(engine::Point(80, 140));
        addChild(progressLine);
    }
    progressText = engine::Label::create("", "HelveticaNeue", 20);
    progressText->setPosition(engine::Point(80, 140));
    addChild(progressText);

    engine::Label* current = addText(GameUtils::getLocalizedString("stamp_current_effect"), "HelveticaNeue", 20, kGreen,
                                     engine::Point(-178, 90));
    // Starts 5 after the measured end of the caption, which keeps the gap right for any
    // translation.
    currentEffect = addText("", "HelveticaNeue", 20, kGreen,
                            engine::Point(-178 + current->getContentSize().width + 5, 90));
    engine::Label* next = addText(GameUtils::getLocalizedString("stamp_next_effect"), "HelveticaNeue", 20, kGrey,
                                  engine::Point(-178, 60));
    nextEffect = addText("", "HelveticaNeue", 20, kGrey, engine::Point(-178 + next->getContentSize().width + 5, 60));

    stoneSlot = bag::ItemSlot::create();
    if (const entities::ItemTpl* stone = entities::gTemplate->findItemTpl(kStampStone)) stoneSlot->displayItem(*stone);
    stoneSlot->setPosition(engine::Point(-100, -5));
    stoneSlot->setTouchPriority(kTouchPriority);
    stoneSlot->setClickHandler(shared::bind(&StoneStampWin::clickIcon, this));
    addChild(stoneSlot);
    engine::Label* count = addText(GameUtils::getLocalizedString("stamp_stone_count"), "HelveticaNeue", 20, kYellow,
                                   engine::Point(-60, -20));
    countLabel = addText("", "HelveticaNeue", 22, kYellow, engine::Point(-60 + count->getContentSize().width + 5, -20));
    addText(GameUtils::getLocalizedString("stamp_stone_use_count"), "HelveticaNeue", 20, kYellow,
            engine::Point(-30, -70));

    numberBox = InputBox::createWithBackground("ui/stamp/editbox_bg.png", engine::Size(15, 5));
    numberBox->editBox->setTouchPriority(kTouchPriority);
    numberBox->setAllLowercaseMode(true);
    numberBox->setPosition(engine::Point(100, -70));
    numberBox->editBox->setText("0");
    addChild(numberBox);

    engine::Label* introduce = engine::Label::create(GameUtils::getLocalizedString("stamp_introduce"), "HelveticaNeue", 22,
                                                     engine::Size(380, 0), engine::TextHAlignment::Left);
    introduce->setColor(engine::Rgb{255, 0, 0});
    introduce->setPosition(engine::Point(0, -135));
    addChild(introduce);

    // The disabled look is made from a second sprite of the pressed picture, separate from the one
    // that serves as the pressed state.
    engine::Sprite* greyed = engine::Sprite::create("ui/stamp/btn_soul_stamp_p.png");
    stampButton = Button::create(engine::Sprite::create("ui/stamp/btn_soul_stamp_n.png"),
                                 engine::Sprite::create("ui/stamp/btn_soul_stamp_p.png"),
                                 greyed ? GameUtils::spriteBecomeGray(greyed) : nullptr,
                                 shared::bind(&StoneStampWin::clickStamp, this));
    stampButton->setPosition(engine::Point(0, -205));
    addChild(stampButton);
}

void StoneStampWin::addListener() {
    dal::gCharacter->stampEvent.attach(shared::bind_observer(&StoneStampWin::updataStamp, this, observer));
}

// Rewrites the window from the current data. The button is first enabled and shown, and the cases
// below then take that back, so a state from an earlier refresh does not linger.
void StoneStampWin::refresh() {
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    stampButton->setEnabled(true);
    stampButton->setVisible(true);
    levelLabel->setText(GameUtils::formatLocalized("level2", "u", static_cast<unsigned>(self.stampLevel)));
    const entities::StampTpl* row = stampAt(self.stampLevel);
    // Without a row for the level, only the level text and the button have been updated; the other
    // texts keep what they showed.
    if (!row) return;
    currentEffect->setText(effectText(row->upgrade));
    const std::uint32_t stones = dal::gBag->getBagItemCountByTplId(kStampStone);
    countLabel->setText(std::to_string(stones));
    // Proposes the whole stock and replaces whatever was typed before.
    numberBox->editBox->setText(std::to_string(stones));
    if (stones == 0) stampButton->setEnabled(false);
    // At the top the bar is shown full and the button hidden. This must return before the next row
    // is read, as there may be none.
    if (isTop(self.stampLevel)) {
        progressText->setText("");
        progressLine->setCurrentProgress(1);
        nextEffect->setText(GameUtils::getLocalizedString("stamp_top_lel"));
        stampButton->setVisible(false);
        return;
    }
    // Not null here: the level has a row and is not the top, which means that a next row exists.
    const entities::StampTpl* next = stampAt(self.stampLevel + 1u);
    // The need comes from the next level's row: with 30 of 120 the text is "30 / 120" and the bar
    // a quarter full.
    progressText->setText(std::to_string(self.stampExperience) + " / " + std::to_string(next->holyStoneNeed));
    // A level needing no stones is already full.
    const float fraction = next->holyStoneNeed == 0
                               ? 1.0f
                               : static_cast<float>(self.stampExperience) / static_cast<float>(next->holyStoneNeed);
    progressLine->setCurrentProgress(fraction);
    nextEffect->setText(effectText(next->upgrade));
}

// Checks run from the input to the stock to the level, and the first that fails shows its message
// and ends the click without a request.
void StoneStampWin::clickStamp(engine::Object*) {
    const std::uint32_t count = parseCount(numberBox->editBox->getText());
    if (count == 0) return toast(GameUtils::getLocalizedString("stamp_no_insert_stone"));
    if (dal::gBag->getBagItemCountByTplId(kStampStone) < count)
        return toast(GameUtils::getLocalizedString("stamp_stone_lack"));
    if (isTop(dal::gCharacter->selfInfo.stampLevel)) return toast(GameUtils::getLocalizedString("stamp_top_lel"));
    // Set before sending, so that updataStamp finds the count whenever the event comes.
    sentCount = count;
    dal::gCharacter->sendUpdataStamp(count);
    // Stays disabled until the next refresh, which keeps a second click from sending again while
    // the answer is pending.
    stampButton->setEnabled(false);
}

void StoneStampWin::clickIcon(engine::Object*) {
    if (bag::ItemTip* tip = bag::ItemTip::create(kStampStone)) TipInfo::show(stoneSlot, tip, false, true);
}

// Handles a change of the stamp. A sentCount of 0 means that this window has no request pending,
// so the values are refreshed without a message.
void StoneStampWin::updataStamp() {
    if (sentCount != 0) {
        // Judged by the level after the change: reaching the top has its own message, otherwise
        // the number of stones sent is named.
        toast(isTop(dal::gCharacter->selfInfo.stampLevel)
                  ? std::string(GameUtils::getLocalizedString("stamp_succeed_upto_top"))
                  : GameUtils::formatLocalized("stamp_succeed_count", "u", sentCount));
        // Cleared so that a later event is not reported as another success of the same request.
        sentCount = 0;
    }
    refresh();
}

}  // namespace ui::stonestamp
