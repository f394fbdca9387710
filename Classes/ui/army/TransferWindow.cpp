/*
 * Builds the nature-swap window for one army type and keeps it in step with dal::gArmy.
 * initWithType creates the widgets, selects the first choice and soul as payment, then attaches
 * uiUpdate to armyUpdateEvent. The selected choice is the button that is disabled; uiUpdate reads
 * that state to set target, and onTransferClick sends target with the checked currency. The
 * request itself redraws nothing here: a new nature appears when uiUpdate next runs.
 */
#include "ui/army/TransferWindow.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Army.h"
#include "dal/Character.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/ArmyInfo.h"
#include "entities/TemplateLoader.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ClickSound.h"
#include "ui/DiamondPrice.h"
#include "ui/LayoutBox.h"
#include "ui/OpenWindow.h"
#include "ui/SpriteLoad.h"
#include "ui/TipText.h"
#include "ui/army/ArmyTypeArt.h"

namespace ui::army {

namespace {

constexpr const char* kBold = "HelveticaNeue-Bold";
const engine::Rgb kNameColour{19, 132, 235};
const engine::Rgb kGold{255, 203, 90};
// The casts bypass the enumerator names, so these numbers must be kept equal to the CurrencyType
// values that natureTransfer expects.
constexpr auto kSoul = static_cast<entities::CurrencyType>(2);
constexpr auto kDiamonds = static_cast<entities::CurrencyType>(8);
constexpr size_t kChoiceCount = 4;

engine::Label* boxLabel(float size, const engine::Rgb& colour) {
    engine::Label* label = engine::Label::create("", kBold, size, engine::Size(300, 0), engine::TextHAlignment::Left);
    label->setAnchorPoint(engine::Point(0, 1));
    label->setColor(colour);
    return label;
}

}  // namespace

void TransferWindow::open(entities::ArmyType type) { openWindow<TransferWindow>(&TransferWindow::initWithType, type); }

bool TransferWindow::initWithType(entities::ArmyType type) {
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_ARMY);
    if (!initWithBackground(findSprite("ui/army/transfer_bg.png"), true, 22, 46)) return false;
    armyType = type;
    engine::Sprite* title = fixedSprite("ui/army/transfer_title.png");
    title->setPositionY(background->getContentSize().height / 2 - 36);
    addChild(title);
    buildCurrent();
    engine::Sprite* arrow = fixedSprite("ui/common/arrowhead.png");
    arrow->setPositionY(66);
    addChild(arrow);
    buildChoices();
    targetDescription = boxLabel(16, engine::colours::white);
    targetDescription->setPosition(-182, -50);
    addChild(targetDescription);
    // Needs buildChoices and targetDescription done first: front() on an empty vector is
    // undefined, and the call runs uiUpdate, which writes the description of the selected choice.
    onChoiceClick(choices.front());
    // The price texts repeat kDiamondPrice and kSoulPrice by hand, so change both together.
    diamondBox = buildPrice(-110, "ui/common/icon_diamond_n.png", "200");
    soulBox = buildPrice(25, "ui/common/icon_soul_n.png", "2000000");
    // Both boxes are created unchecked; checking one gives onTransferClick a currency, as it does
    // nothing when neither is checked.
    soulBox->setChecked(true);
    transferButton = Button::create(fixedSprite("ui/army/transfer_btn_n.png"), fixedSprite("ui/army/transfer_btn_p.png"),
                                    shared::bind(&TransferWindow::onTransferClick, this));
    transferButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
    transferButton->setPositionY(-205);
    addChild(transferButton);
    dal::gArmy->armyUpdateEvent.attach(shared::bind_observer(&TransferWindow::uiUpdate, this, observer));
    uiUpdate();
    return true;
}

void TransferWindow::buildCurrent() {
    currentFrame = fixedSprite("ui/army/transfer_nature_n.png");
    currentFrame->setPosition(-150, 132);
    addChild(currentFrame);
    nameLabel = leftLabel("", kBold, 16, kNameColour);
    nameLabel->setPosition(-100, 152);
    addChild(nameLabel);
    levelLabel = leftLabel("", kBold, 16, kGold);
    addChild(levelLabel);
    descriptionLabel = boxLabel(16, engine::colours::white);
    descriptionLabel->setPosition(-100, 152 - nameLabel->getContentSize().height / 2 - 12);
    addChild(descriptionLabel);
}

void TransferWindow::buildChoices() {
    choiceBox = LayoutBox::create();
    for (size_t i = 0; i < kChoiceCount; ++i) {
        Button* choice = Button::create(fixedSprite("ui/army/transfer_nature_n.png"),
                                        fixedSprite("ui/army/transfer_nature_s.png"),
                                        fixedSprite("ui/army/transfer_nature_s.png"),
                                        shared::bind(&TransferWindow::onChoiceClick, this));
        engine::Sprite* frame = fixedSprite("ui/army/transfer_nature_n.png");
        frame->setPosition(choice->getContentSize().width / 2, choice->getContentSize().height / 2);
        // Z-order -10 keeps the frame behind the nature icon, which uiUpdate adds at 0.
        choice->addChild(frame, -10);
        choiceBox->addChild(choice);
        choices.push_back(choice);
    }
    choiceBox->layoutHorizontally(8);
    choiceBox->setPosition(1, -2);
    addChild(choiceBox);
}

// Lays out box, coin and price in a row from x: with x = 25 and a coin 30 wide, the coin is
// centred at 65 and the text is placed at 85.
CheckBox* TransferWindow::buildPrice(float x, const char* icon, const char* price) {
    CheckBox* box = CheckBox::create(CheckBox::ChangeHandler(shared::bind(&TransferWindow::onCheckClick, this)), false);
    box->setPosition(x, -135);
    addChild(box);
    engine::Sprite* coin = fixedSprite(icon);
    coin->setPosition(x + 40, -135);
    addChild(coin);
    engine::Label* label = leftLabel(price, kBold, 18, kGold);
    label->setPosition(x + 40 + coin->getContentSize().width / 2 + 5, -135);
    addChild(label);
    return box;
}

void TransferWindow::uiUpdate() {
    const entities::ArmyInfo* army = art::findArmy(armyType);
    if (!army) return;
    if (entities::gTemplate->findArmy(armyType)) {
        art::showNature(currentFrame, nameLabel, levelLabel, descriptionLabel, army->nature);
    }
    size_t index = 0;
    // Deals the natures other than the army's own to the buttons in rising order: for nature 3
    // they get 1, 2, 4 and 5. The index check ends the loop at the last button when army->nature
    // is outside 1 to 5 and nothing is skipped.
    for (std::uint32_t nature = 1; nature <= 5 && index < choices.size(); ++nature) {
        if (nature == army->nature) continue;
        Button* choice = choices[index++];
        choice->setTag(static_cast<int>(nature));
        // The buttons are reused on each update, so the old icon must go before a new one is added
        // under the same tag.
        if (engine::Node* old = choice->getChildByTag(art::kIconTag)) old->removeFromParent();
        if (engine::Sprite* icon = art::natureIcon(nature)) {
            icon->setPosition(choice->getContentSize().width / 2, choice->getContentSize().height / 2);
            choice->addChild(icon, 0, art::kIconTag);
        }
        // Only the disabled button, the selected one, goes on to set target. The selection belongs
        // to the position, not the nature: if the first button holds 1 and the army turns into
        // nature 1, that button now holds 2 and target becomes 2.
        if (choice->isEnabled()) continue;
        target = static_cast<entities::ArmyNatureType>(nature);
        const entities::ArmyNatureTpl* record = entities::gTemplate->findArmyNature(target, dal::gArmy->natureLevel);
        targetDescription->setText(record ? record->description : "");
    }
}

void TransferWindow::onChoiceClick(engine::Object* sender) {
    playClickSound();
    // Disabling the clicked button marks it as selected, so this must come before uiUpdate, which
    // derives target from it.
    for (Button* choice : choices) choice->setEnabled(choice != sender);
    uiUpdate();
}

void TransferWindow::onCheckClick(CheckBox* box) {
    // The other box takes the opposite state, so one stays checked: clearing diamonds checks soul.
    CheckBox* other = box == diamondBox ? soulBox : diamondBox;
    other->setChecked(!box->isChecked());
}

void TransferWindow::onTransferClick(engine::Object*) {
    playClickSound();
    const auto& wallet = dal::gCharacter->wallet;
    if (diamondBox->isChecked()) {
        if (hasDiamondsOrToast(kDiamondPrice)) dal::gArmy->natureTransfer(kDiamonds, armyType, target);
    } else if (soulBox->isChecked()) {
        // A balance equal to the price is enough: 2000000 soul passes, 1999999 shows the message.
        if (wallet.soul < kSoulPrice) TipText::showStandard(GameUtils::getLocalizedString("soul_not_enough"));
        else dal::gArmy->natureTransfer(kSoul, armyType, target);
    }
}

}  // namespace ui::army
