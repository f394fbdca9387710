/*
 * Shows a finished quest with a draw button over the running scene, and holds on to the queue
 * message that asked for it. initWithMessage retains the message, and releaseMessage finishes and
 * releases it once, on the draw click or in the destructor. While dal::gNovice->step is 21 or
 * lower, onEnter also schedules an arrow and may raise a flag on dal::gNovice. The click and
 * onExit share the drawn flag, which decides whether the tutorial check runs.
 */
#include "ui/quest/QuestDoneWindow.h"

#include <algorithm>

#include "GameUtils.h"
#include "SpriteFrameMgr.h"
#include "dal/Character.h"
#include "dal/Novice.h"
#include "dal/Quest.h"
#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/NineSlice.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "entities/Enums.h"
#include "entities/ItemTpl.h"
#include "entities/QuestTpl.h"
#include "entities/TemplateLoader.h"
#include "scene/SceneMgr.h"
#include "ui/BaseWindow.h"
#include "ui/Button.h"
#include "ui/ClickSound.h"
#include "ui/SpriteLoad.h"
#include "ui/TextCut.h"
#include "ui/novice/MaskLayer.h"
#include "ui/novice/NoviceArrow.h"
#include "ui/quest/QuestDoneMessage.h"

namespace ui::quest {

namespace {

constexpr float kInset = 30;
constexpr std::uint32_t kLastForcedStep = 21;
constexpr std::uint32_t kExperienceItem = 5;
constexpr std::size_t kTextBytes = 255;

std::uint32_t experienceNeeded(std::uint16_t level) {
    const std::vector<std::uint32_t>& table = entities::TemplateLoader::getInstance()->levelExp();
    // Levels start at 1 and the table at 0, so level 1 reads table[0]. A level outside the table
    // yields 1.
    return level >= 1 && level <= table.size() ? table[level - 1] : 1;
}

std::string doneText(const entities::QuestTpl& tpl) {
    const char* typeName = entities::getNameFromEnum(static_cast<entities::QuestType>(tpl.type));
    const std::string text = std::string("[ ") + typeName + " ] " + tpl.name + " " +
                             GameUtils::getLocalizedString("quest.finish");
    // The cut applies to the whole sentence, so a very long quest name can push out the finish
    // text.
    return TextCut::head(text, kTextBytes);
}

}  // namespace

void QuestDoneWindow::open(QuestDoneMessage* message, const entities::QuestInfo& quest) {
    // A plain layer, not a window: it has no kind for the registry and adds itself.
    if (QuestDoneWindow* window = create(message, quest))
        engine::Director::getInstance()->getRunningScene()->addChild(window);
}

QuestDoneWindow* QuestDoneWindow::create(QuestDoneMessage* message, const entities::QuestInfo& quest) {
    return engine::createAutoreleased<QuestDoneWindow>(message, quest);
}

// Finishes the message when the window goes away without a draw click.
QuestDoneWindow::~QuestDoneWindow() { releaseMessage(); }

bool QuestDoneWindow::initWithMessage(QuestDoneMessage* doneMessage, const entities::QuestInfo& done) {
    message = doneMessage;
    // Retained before anything can fail, so the release in the destructor has its match on the
    // failure path too.
    if (message) message->retain();
    quest = done;
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_QUEST);
    // Later methods use quest.tpl unchecked and rely on this test.
    if (!engine::Layer::init() || !quest.tpl) return false;
    scene::SceneMgr::clearMainScene();
    BaseWindow::coverScreen(this);

    frame = engine::NineSlice::createWithFrameName("ui/common/mini_tipframe.png", engine::Rect(kInset, kInset, kInset, kInset));
    // The other widgets are children of the frame, so a missing image is replaced by an empty
    // nine-slice.
    if (!frame) frame = engine::NineSlice::create();
    frame->setAnchorPoint(engine::Point(0.5f, 0.5f));
    addChild(frame);
    engine::Sprite* icon = fixedSprite("ui/quest/quest_icon.png");
    icon->setAnchorPoint(engine::Point(0, 0.5f));
    icon->setPosition(35, 130);
    frame->addChild(icon);
    const float iconWidth = icon->getContentSize().width;
    engine::Label* text = leftLabel(doneText(*quest.tpl), "HelveticaNeue", 18, engine::Rgb{0, 255, 0});
    text->setPosition(icon->getPositionX() + iconWidth + 10, icon->getPositionY());
    frame->addChild(text);
    drawButton = Button::create("ui/quest/draw_n.png", "ui/quest/draw_p.png", "ui/quest/draw_d.png",
                                shared::bind(&QuestDoneWindow::onMenuClick, this));
    drawButton->setTouchPriority(BaseWindow::kTouchPriority);
    // Leaves at least 65 to the right of the text. An icon of 60 and text of 400 give 480 + 90 =
    // 570, with the text running from 105 to 505; short text gives the minimum of 360 + 90 = 450.
    const float width = std::max(360.0f, iconWidth + text->getContentSize().width + 20) + 90;
    frame->setPreferredSize(engine::Size(width, 180));
    drawButton->setPosition(width / 2, 65);
    frame->addChild(drawButton);
    return true;
}

// Returning true claims the touch wherever it falls; there is no hit test.
bool QuestDoneWindow::onTouchBegan(engine::Touch*, engine::TouchEvent*) { return true; }

void QuestDoneWindow::onEnter() {
    engine::Layer::onEnter();
    tutorial = false;
    // Step 21 still gets the arrow, step 22 does not.
    if (dal::gNovice->step > kLastForcedStep) return;
    tutorial = true;
    scheduleOnce(&QuestDoneWindow::novice, 0.1f);
    holdTutorialForLevelUp();
}

void QuestDoneWindow::holdTutorialForLevelUp() const {
    const auto& drops = quest.tpl->rewards;
    const auto experience = std::find_if(drops.begin(), drops.end(), [](const entities::DropItem& drop) {
        return drop.tpl && drop.tpl->tplid == kExperienceItem;
    });
    if (experience == drops.end()) return;
    const entities::PlayerPublicInfo& self = dal::gCharacter->selfInfo;
    // Widened to 64 bits so the sum does not wrap at 32. With 80 experience, 30 from the reward
    // and 100 needed, 110 is enough and the flag is set.
    if (std::uint64_t{self.experience} + experience->count >= experienceNeeded(self.level))
        dal::gNovice->waitingQuestUpdate = true;
}

void QuestDoneWindow::novice(float) {
    const engine::Point at = drawButton->getPosition();
    novice::NoviceArrow* arrow = novice::NoviceArrow::create();
    arrow->setPosition(at.x - drawButton->getContentSize().width / 2 - 70, at.y);
    frame->addChild(arrow);
    if (engine::Sprite* ring = animatedSprite("effect/guide/around2.animate.plist", "effect/guide/around2", true)) {
        ring->setPosition(at);
        frame->addChild(ring);
    }
}

void QuestDoneWindow::onMenuClick(engine::Object*) {
    releaseMessage();
    // Set before removeFromParent, because onExit reads it as the layer leaves the scene.
    drawn = true;
    dal::gQuest->draw(quest.tpl->questId);
    retain();  // kept to the end of the frame: the button that called is a child
    removeFromParent();
    scene::SceneMgr::resumeMainScene();
    playClickSound();
    autorelease();
}

void QuestDoneWindow::onExit() {
    engine::Layer::onExit();
    // Leaving without a draw, for example when the scene is replaced, leaves the mask and the
    // tutorial check untouched.
    if (!tutorial || !drawn) return;
    novice::MaskLayer::sharedMaskLayer()->resetMask();
    dal::gNovice->checkComplete(true);
}

void QuestDoneWindow::releaseMessage() {
    if (!message) return;
    QuestDoneMessage* held = message;
    // Cleared before finish, so a nested or later call returns at once; release comes last because
    // finish still needs the object.
    message = nullptr;
    held->finish();
    held->release();
}

}  // namespace ui::quest
