/*
 * Draws one row of the event list and swaps its background, icon and text colour as the row is
 * bound, selected or released. Binding goes through setSubject, which reads the opened state from
 * the service and then repaints; selected and unSelected lead to the same repaint. The sprite
 * helpers remember which frame is showing, so repeated repaints of an unchanged row create
 * nothing. In init the background has to exist before the icon, and the icon before the ring,
 * because each is placed from the one before.
 */
#include "ui/subject/SubjectNameCell.h"

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Subject.h"
#include "engine/Label.h"
#include "engine/Sprite.h"
#include "entities/SubjectTpl.h"
#include "ui/FrameSprite.h"
#include "ui/SpriteLoad.h"

namespace ui::subject {

namespace {

const engine::Rgb kOpenedSelected{251, 252, 80};
const engine::Rgb kOpened{250, 217, 116};
const engine::Rgb kClosed{225, 225, 225};

}  // namespace

SubjectNameCell* SubjectNameCell::create() { return engine::createAutoreleased<SubjectNameCell>(); }

SubjectNameCell::~SubjectNameCell() = default;

bool SubjectNameCell::init() {
    if (!engine::TableCell::init()) return false;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_SUBJECT);
    showBackground("ui/subject/btn_subject_n.png", false);
    showIcon("ui/subject/btn_opened_n.png");
    const float height = background->getContentSize().height;
    focusRing = engine::Sprite::create();
    focusRing->setPosition(icon->getPosition());
    focusRing->setVisible(false);
    addChild(focusRing);
    nameLabel = engine::Label::create("", "HelveticaNeue-Bold", 24);
    nameLabel->setAnchorPoint(engine::Point(0, 0.5f));
    nameLabel->setPosition(60, height / 2);
    addChild(nameLabel);
    setContentSize(engine::Size(background->getContentSize().width, icon->getContentSize().height));
    return true;
}

// Looks up the opened state anew on each binding, because a cell can be given another event. The
// ring is decided here as well: an opened event gets it when a reward can be drawn, and a closed
// one hides it.
void SubjectNameCell::setSubject(entities::SubjectTpl* shown) {
    subjectId = shown ? shown->id : 0;
    if (shown) {
        nameLabel->setText(shown->name);
        opened = dal::gSubject->findSubject(shown->id) != nullptr;
        if (opened) setFocus(dal::gSubject->canDrawReward(*shown));
        else focusRing->setVisible(false);
    }
    // Runs last because the look depends on the opened flag set above; a rebound cell therefore
    // starts out unselected.
    unSelected();
}

entities::SubjectTpl* SubjectNameCell::getSubject() const { return dal::gSubject->findSubjectTpl(subjectId); }

void SubjectNameCell::setFocus(bool focus) {
    // A ring from an earlier binding may still be animating, so its actions end before the new
    // state is applied.
    focusRing->stopAllActions();
    if (!focus) {
        focusRing->setVisible(false);
        return;
    }
    focusRing->setScale(0.45f);
    // The ring is shown just when the animation reports that it started; otherwise it would be a
    // sprite with no frame.
    focusRing->setVisible(
        runAnimationOn(focusRing, "effect/guide/around0.animate.plist", "effect/guide/around0", 0, true));
}

void SubjectNameCell::selected() { showLook(true); }

void SubjectNameCell::unSelected() { showLook(false); }

void SubjectNameCell::showLook(bool isSelected) {
    // Closed events look the same whether selected or not, so the flag is ignored for them.
    if (!opened) {
        nameLabel->setColor(kClosed);
        showBackground("ui/subject/btn_subject_n.png", true);
        showIcon("ui/subject/btn_opening.png");
        return;
    }
    nameLabel->setColor(isSelected ? kOpenedSelected : kOpened);
    showBackground(isSelected ? "ui/subject/btn_subject_p.png" : "ui/subject/btn_subject_n.png", false);
    showIcon(isSelected ? "ui/subject/btn_opened_p.png" : "ui/subject/btn_opened_n.png");
}

void SubjectNameCell::showBackground(const std::string& name, bool greyCopy) {
    // The name alone can't decide this: closed rows and unselected opened rows share
    // btn_subject_n.png and differ only in the grey copy.
    if (background && name == backgroundName && greyCopy == grey) return;
    if (background) background->removeFromParent();
    background = FrameSprite::create(name);
    if (greyCopy) GameUtils::spriteBecomeGray(background);
    background->setAnchorPoint(engine::Point(0, 0));
    // The replacement is added after the label and icon, so it needs the lower order -1 to stay
    // behind them.
    addChild(background, -1);
    backgroundName = name;
    grey = greyCopy;
}

void SubjectNameCell::showIcon(const std::string& name) {
    if (icon && name == iconName) return;
    engine::Point place;
    if (icon) {
        place = icon->getPosition();
        icon->removeFromParent();
    }
    icon = FrameSprite::create(name);
    // An empty iconName marks the first icon, which is placed from its own width and the
    // background's height: 40 wide on a 60 high background gives (20, 32). Later icons take over
    // that position even if their size differs.
    if (iconName.empty()) place = engine::Point(icon->getContentSize().width / 2,
                                                background->getContentSize().height / 2 + 2);
    icon->setPosition(place);
    addChild(icon);
    iconName = name;
}

}  // namespace ui::subject
