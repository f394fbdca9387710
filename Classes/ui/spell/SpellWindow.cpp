/*
 * Builds the skill tree of a profession and the spell bar from the templates and dal::gSpell, and
 * turns touches into requests to that service. spellMiddleUI creates the tree cells and
 * spellUpdate writes levels and marks into them, so the tree has to exist first; spellBarUpata
 * rebuilds the bar from scratch. A touch makes a copy of the cell it hits: a tap opens the skill
 * tip for it, a drag carries it to a bar slot. The copy outlives a tap because spellAddpoint,
 * handed to the tip as its action, reads the skill from it.
 */
#include "ui/spell/SpellWindow.h"

#include <cmath>

#include "GameUtils.h"
#include "dal/Character.h"
#include "dal/Spell.h"
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "entities/SkillItemTpl.h"
#include "entities/SkillTpl.h"
#include "entities/TemplateLoader.h"
#include "ui/DiamondPrice.h"
#include "ui/Scale9Button.h"
#include "ui/SpriteLoad.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "ui/charge/ChargeWindow.h"
#include "ui/spell/SpellGred.h"
#include "ui/spell/SpellTip.h"

namespace ui::spell {

namespace {

// Size given to a bar cell without a skill, so that a dropped copy can still overlap it.
const engine::Size kEmptySlot(53, 53);
// Slots sit 126 apart in one row: slot 0 at x -251, slot 1 at -125, slot 2 at 1.
constexpr float kBarX = -251;
constexpr float kBarStep = 126;
constexpr float kBarY = -258;

unsigned characterLevel() { return dal::gCharacter->selfInfo.level; }

engine::Point barPlace(size_t slot) { return engine::Point(kBarX + kBarStep * static_cast<float>(slot), kBarY); }

// Uses the position as the rectangle's origin, ignoring the anchor. dropOnBar builds the dragged
// rectangle from the finger point in the same way, which makes the two comparable.
engine::Rect nodeBox(const engine::Node* node) { return engine::Rect(node->getPosition(), node->getContentSize()); }

}  // namespace

SpellWindow* SpellWindow::create() { return engine::createAutoreleased<SpellWindow>(); }

// Repeats the clearing done in onExit. Both helpers empty their containers, so a second run finds
// nothing left to release.
SpellWindow::~SpellWindow() {
    clearTree();
    clearBar();
}

bool SpellWindow::init() {
    if (!engine::Layer::init()) return false;
    // From level 50 on, the reset button moves from the middle to the right, the point counter
    // moves inwards and the red remark is hidden.
    const bool late = characterLevel() >= kSecondSetLevel;
    engine::Sprite* background = fixedSprite("ui/spell/skill_bg.png");
    background->setPosition(0, -62);
    addChild(background);
    resetButton = Scale9Button::create(GameUtils::getLocalizedString("spell_btn_txt_clear"), shared::bind(&SpellWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    resetButton->setPosition(late ? 300 : -124, 215);
    addChild(resetButton);
    enableButton = Scale9Button::create(GameUtils::getLocalizedString("skill_enable_double"), shared::bind(&SpellWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    enableButton->setPosition(-280, 125);
    addChild(enableButton);
    // The number set here is replaced before init returns, when spellUpdate writes the label
    // again.
    switchButton = Scale9Button::create(
        GameUtils::formatLocalized("skill_switch_double", "d", static_cast<int>(dal::gSpell->currentSet)).c_str(), shared::bind(&SpellWindow::onMenuClick, this), SCALE9_BUTTON_NORMAL);
    switchButton->setPosition(-320, 125);
    switchButton->setEnabled(late);
    switchButton->setVisible(false);
    addChild(switchButton);
    remark = leftLabel(GameUtils::getLocalizedString("skill_remark_txt"), "HelveticaNeue", 20, engine::Rgb{255, 0, 0});
    // Placed from the reset button's final position and width, so it has to come after both are
    // set.
    remark->setPosition(resetButton->getPositionX() + resetButton->getContentSize().width / 2 + 80, 215);
    remark->setVisible(!late);
    addChild(remark);
    engine::Sprite* points = fixedSprite("ui/spell/skill_leftPoint_ttf.png");
    points->setAnchorPoint(engine::Point(0, 0.5f));
    points->setPosition(late ? 50 : -385, 215);
    addChild(points);
    pointLabel = leftLabel("", "HelveticaNeue-Bold", 20, engine::colours::white);
    pointLabel->setPosition(points->getPositionX() + points->getContentSize().width + 10, 215);
    addChild(pointLabel);
    dal::gSpell->spellUpdateEvent.attach(shared::bind_observer(&SpellWindow::spellUpdate, this, observer));
    dal::gSpell->spellBarEvent.attach(shared::bind_observer(&SpellWindow::spellBarUpata, this, observer));
    // The tree comes first because spellUpdate fills the cells that this call creates; the labels
    // and buttons it writes to exist by now as well.
    spellMiddleUI();
    spellBarUpata();
    spellUpdate();
    return true;
}

void SpellWindow::onExit() {
    engine::Layer::onExit();
    clearTree();
    clearBar();
}

// Maps a grid number to its place in the window. Columns are 136 apart and numbers run left to
// right within a row: 0 to 2 at y 130, 3 to 7 at 42, 8 to 10 and 14 at -46, 11 to 13 at -134.
// Numbers from 15 up fall into a separate row at -265 with a step of 116.
engine::Point SpellWindow::getGredPosition(std::uint16_t g) {
    const float x = static_cast<float>(g);
    if (g <= 2) return {136 * x - 67, 130};
    if (g <= 5) return {136 * (x - 3) - 339, 42};
    // Skips one column after grid 5: 5 is at x -67, 6 at 205 and 7 at 341, which leaves x 69
    // empty.
    if (g <= 7) return {136 * (x - 2) - 339, 42};
    if (g <= 10) return {136 * (x - 8) - 67, -46};
    if (g == 11) return {-203, -134};
    if (g <= 13) return {136 * (x - 11) - 67, -134};
    // Far right in the same row as 8 to 10, although its number follows the row below.
    if (g == 14) return {341, -46};
    return {116 * (x - 16) - 95, -265};
}

// Each cell carries a reference taken in spellMiddleUI, which keeps the pointer valid after
// removeFromParent; release then gives that reference back.
void SpellWindow::clearTree() {
    for (auto& [grid, cell] : treeCells) {
        cell->removeFromParent();
        cell->release();
    }
    treeCells.clear();
    // Arrows are not retained, so their pointers hold only as long as the arrows are children of
    // this layer. The list must be emptied together with their removal.
    for (engine::Node* arrow : arrows) arrow->removeFromParent();
    arrows.clear();
}

void SpellWindow::clearBar() {
    for (SpellGred* cell : barCells) {
        cell->removeFromParent();
        cell->release();
    }
    barCells.clear();
}

// Creates one cell per grid number, from the first entry that names it; further entries with the
// same grid add nothing. Without a template for the profession the tree stays empty, and
// spellUpdate then logs and skips the skills it cannot place.
void SpellWindow::spellMiddleUI() {
    clearTree();
    const auto profession = static_cast<std::uint8_t>(dal::gCharacter->selfInfo.profession);
    const entities::SkillTpl* grid = entities::gTemplate->findSkill(profession);
    if (!grid) {
        engine::log("no skill grid for profession %u: empty tree", static_cast<unsigned>(profession));
        return;
    }
    int lastGrid = -1;
    for (const auto& [skillId, entry] : grid->entries) {
        // Shortcut for runs of entries on one grid. The map lookup below catches a grid that turns
        // up again after another one.
        if (entry->gridId == lastGrid) continue;
        lastGrid = entry->gridId;
        if (treeCells.count(entry->gridId)) continue;
        SpellGred* cell = SpellGred::create();
        cell->initSpellGred(entry->skillId);
        const engine::Point place = getGredPosition(entry->gridId);
        cell->setPosition(place);
        cell->initPane();
        // Plus sign and level stay hidden until spellUpdate finds the skill among the learnable or
        // learned ones.
        cell->setVisibleWithPlus(false);
        cell->setVisibleWithLevel(false);
        cell->retain();
        addChild(cell);
        treeCells[entry->gridId] = cell;
        addArrow(entry->gridId, place);
    }
}

// Adds the arrow leading from this cell towards the next one. The default offset of 65 puts it
// about midway in the 136 step to the right-hand neighbour.
void SpellWindow::addArrow(std::uint16_t gridId, const engine::Point& cell) {
    const char* picture = "ui/spell/skill_arrow1.png";
    engine::Point offset(65, 0);
    bool flipped = false;
    switch (gridId) {
        case 2: picture = "ui/spell/skill_arrow3.png"; offset = {95, -20}; break;
        // Both cells have an empty column to their right, so a different picture is set about one
        // full step away, over the gap: 68 for grid 5, whose successor is at 205.
        case 5: case 11: picture = "ui/spell/skill_arrow2.png"; offset = {135, 0}; break;
        // Mirrors the arrow of grid 2: that one leads down from y 130 to grid 7 at 42, this one up
        // from -134 to grid 14 at -46.
        case 13: picture = "ui/spell/skill_arrow3.png"; offset = {95, 20}; flipped = true; break;
        // The rightmost cells, at x 341, end their chains and get no arrow.
        case 7: case 14: return;
        default: break;
    }
    engine::Sprite* arrow = fixedSprite(picture);
    arrow->setFlipY(flipped);
    arrow->setPosition(cell + offset);
    addChild(arrow);
    arrows.push_back(arrow);
}

// Resets every tree cell, then marks the learnable skills, then the learned ones. The order
// matters for a grid in both lists: the learnable pass sets canAdd and nextId but hides the level
// and clears learned, and the learned pass then restores these and leaves canAdd and the plus sign
// alone. Swapped, a learned skill with a further level would look unlearned and could not be
// dragged.
void SpellWindow::spellUpdate() {
    const dal::Spell& spell = *dal::gSpell;
    switchButton->setEnabled(characterLevel() >= kSecondSetLevel);
    enableButton->setVisible(!spell.doubleEnabled);
    switchButton->setVisible(spell.doubleEnabled);
    // Names the set that a press switches to, not the current one: with set 1 active the label
    // shows 2.
    switchButton->setText(GameUtils::formatLocalized("skill_switch_double", "d", spell.currentSet == 1 ? 2 : 1).c_str());
    pointLabel->setText(std::to_string(spell.skillPoints));
    for (auto& [grid, cell] : treeCells) {
        cell->setVisibleWithPlus(false);
        cell->setVisibleWithLevel(false);
        cell->setIconWIthUpdate();
        cell->currentLevel = 0;
        cell->setLevelValue();
        cell->canAdd = 0;
        cell->learned = 0;
        // Falls back to the cell's first skill, so that a skill dropped by a reset no longer shows
        // its old id in the tip.
        cell->shownId = cell->firstId;
    }
    for (const auto& [grid, entry] : spell.nextSkills) {
        SpellGred* cell = cellOf(grid, "learnable");
        if (!cell) continue;
        cell->setVisibleWithPlus(true);
        cell->setVisibleWithLevel(false);
        cell->canAdd = 1;
        cell->learned = 0;
        cell->nextId = entry->skillId;
        cell->currentLevel = entry->currentLevel;
        cell->totalLevel = entry->totalLevel;
        cell->setLevelValue();
    }
    for (const auto& [grid, entry] : spell.learnedSkills) {
        SpellGred* cell = cellOf(grid, "learned");
        if (!cell) continue;
        cell->setIconWithLearn(entry->skillId);
        cell->setVisibleWithLevel(true);
        cell->learned = 1;
        cell->currentLevel = entry->currentLevel;
        cell->totalLevel = entry->totalLevel;
        cell->setLevelValue();
    }
}

SpellGred* SpellWindow::cellOf(std::uint16_t grid, const char* kind) const {
    auto found = treeCells.find(grid);
    if (found != treeCells.end()) return found->second;
    engine::log("%s skill on grid %u without a cell skipped", kind, static_cast<unsigned>(grid));
    return nullptr;
}

// Makes a cell for every slot, empty ones included, so that dropOnBar has a target for each. The
// index in barCells equals the slot number.
void SpellWindow::spellBarUpata() {
    clearBar();
    const std::vector<std::uint16_t>& bar = dal::gSpell->spellBar;
    for (size_t slot = 0; slot < bar.size(); ++slot) {
        SpellGred* cell = SpellGred::create();
        if (bar[slot] < 1) {
            cell->initSpellGred(0);
            cell->setContentSize(kEmptySlot);
        } else {
            cell->initSpellGred(bar[slot]);
            cell->initBar();
            cell->setContentSize(cell->getBoundingBox().size);
        }
        cell->setPosition(barPlace(slot));
        cell->barSlot = static_cast<std::uint8_t>(slot);
        // The drag code requires learned set and passive clear, so these two values are what make
        // a bar cell draggable.
        cell->learned = 1;
        cell->passive = 0;
        cell->retain();
        addChild(cell);
        barCells.push_back(cell);
    }
}

// The copy is not retained here and goes with its parent's reference, so the pointer must be
// cleared at once.
void SpellWindow::removeCopy() {
    if (copy) copy->removeFromParent();
    copy = nullptr;
}

// Searches the bar before the tree and records a bar hit in touchedBar, which showTip and
// dropOnBar rely on later. Slots showing skill 0 are passed over, so an empty slot cannot be
// picked up.
SpellGred* SpellWindow::cellAt(const engine::Point& point) {
    for (SpellGred* cell : barCells) {
        if (cell->shownId != 0 && cell->getBoundingBox().containsPoint(point)) {
            touchedBar = true;
            return cell;
        }
    }
    for (auto& [grid, cell] : treeCells) {
        if (cell->getBoundingBox().containsPoint(point)) return cell;
    }
    return nullptr;
}

// Copies the state of the touched cell into a hidden cell above the others. Everything later in
// the gesture works on the copy, so a bar or tree rebuild in between does not affect it. A touch
// that hits no cell leaves copy null, and the other two handlers return early.
bool SpellWindow::onTouchBegan(engine::Touch* touch, engine::TouchEvent*) {
    touchedBar = dragged = copied = false;
    removeCopy();
    const engine::Point point = convertTouchToNodeSpace(touch);
    SpellGred* cell = cellAt(point);
    if (!cell) return true;
    copy = SpellGred::create();
    copy->initSpellGred(cell->shownId);
    copy->initBar();
    copy->barSlot = cell->barSlot;
    copy->canAdd = cell->canAdd;
    copy->nextId = cell->nextId;
    copy->gridId = cell->gridId;
    copy->passive = cell->passive;
    copy->learned = cell->learned;
    // The cell's own position, not the finger's: the drag distance is measured from here, and the
    // tip is shown here.
    copy->startPosition = cell->getPosition();
    copy->setPosition(point);
    copy->setVisible(false);
    addChild(copy, 10);
    if (copy->getIcon()) copy->getIcon()->setScale(1.2f);
    copied = true;
    return true;
}

void SpellWindow::onTouchMoved(engine::Touch* touch, engine::TouchEvent*) {
    if (!copy) return;
    const engine::Point point = convertTouchToNodeSpace(touch);
    // Either axis alone can pass the limit: 41 sideways is a drag, 40 in both directions is still
    // a tap. Once set, the flag stays set when the finger comes back.
    if (std::fabs(point.x - copy->startPosition.x) > kDragDistance ||
        std::fabs(point.y - copy->startPosition.y) > kDragDistance) {
        dragged = true;
    }
    // Passive or unlearned skills stay hidden and in place, yet moving far enough still counts as
    // a drag and suppresses the tip.
    if (!copy->passive && copy->learned) {
        copy->setPosition(point);
        copy->setVisible(true);
    }
}

void SpellWindow::onTouchEnded(engine::Touch* touch, engine::TouchEvent*) {
    if (!copy) return;
    if (!dragged) {
        // Returns without removing the copy, because the tip is attached to it and spellAddpoint
        // reads it. The next touch removes it.
        showTip();
        return;
    }
    // Only the copy that followed the finger can land on the bar.
    if (!copy->passive && copy->learned) dropOnBar(convertTouchToNodeSpace(touch));
    removeCopy();
}

void SpellWindow::showTip() {
    copy->setVisible(false);
    copy->setPosition(copy->startPosition);
    SpellTip* tip = SpellTip::create();
    tip->initSpellTip(shared::bind(&SpellWindow::spellAddpoint, this));
    // A skill touched on the bar is shown without the option to add a point, whatever its copy
    // says.
    tip->setSkillId(copy->shownId, touchedBar ? false : copy->canAdd != 0, copy->learned != 0);
    TipInfo::show(copy, tip, true, true);
}

// Takes the first slot, in bar order, that the copy's rectangle overlaps. A skill from the bar
// dropped outside it empties its slot, on another slot it is set there, and on its own slot
// nothing is sent. A skill from the tree is sent only if the slot holds a different one.
void SpellWindow::dropOnBar(const engine::Point& point) {
    const engine::Rect drop(point, copy->getBoundingBox().size);
    SpellGred* target = nullptr;
    for (SpellGred* cell : barCells) {
        if (nodeBox(cell).intersectsRect(drop)) {
            target = cell;
            break;
        }
    }
    if (touchedBar) {
        if (!target) dal::gSpell->spellBarSet(copy->barSlot, 0);
        else if (target->barSlot != copy->barSlot) dal::gSpell->spellBarSet(target->barSlot, copy->shownId);
    } else if (target && target->shownId != copy->shownId) {
        dal::gSpell->spellBarSet(target->barSlot, copy->shownId);
    }
}

// Spends a point on the copy's next skill. If the skill is active, not on the bar yet and a slot
// is free, a flyer is also started from its tree cell to the first free slot.
void SpellWindow::spellAddpoint() {
    if (!copy || !copy->canAdd) return;
    dal::gSpell->spellAddpoint(copy->nextId);
    const std::vector<std::uint16_t>& bar = dal::gSpell->spellBar;
    if (copy->passive) return;
    // A skill that already has a slot must not be given a second one.
    for (std::uint16_t id : bar) {
        if (id == copy->shownId) return;
    }
    for (size_t slot = 0; slot < bar.size(); ++slot) {
        if (bar[slot] != 0) continue;
        copy->setVisible(false);
        // A separate cell does the flying, so the animation does not depend on copy, which the
        // next touch removes.
        SpellGred* flyer = SpellGred::create();
        flyer->initSpellGred(copy->shownId);
        flyer->initBar();
        flyer->setPosition(getGredPosition(copy->gridId));
        addChild(flyer, 10);
        flyer->flyToBar(static_cast<std::uint8_t>(slot), barPlace(slot));
        return;
    }
}

// All three buttons share this handler and are told apart by the sender. Level is checked before
// diamonds, so a hero below 50 gets the level hint rather than the offer to charge.
void SpellWindow::onMenuClick(engine::Object* sender) {
    const std::uint64_t diamonds = diamondsHeld();
    if (sender == enableButton) {
        if (characterLevel() < kSecondSetLevel) {
            TipText::showStandard(GameUtils::formatLocalized("horoscope_star_open", "d", static_cast<int>(kSecondSetLevel)));
        } else if (diamonds < kSecondSetPrice) {
            charge::ChargeWindow::offer();
        } else {
            TipBox::confirm(GameUtils::getLocalizedString("skill_tip_double"),
                            shared::bind_observer(&SpellWindow::onEnableConfirm, this, observer), true, 0, false);
        }
    } else if (sender == switchButton) {
        dal::gSpell->spellSwitch();
    } else if (sender == resetButton) {
        // At level 29 the reset is sent at once. From level 30 it needs 200 diamonds: with 199 the
        // charge window is offered, with 200 a confirmation is asked for first.
        if (characterLevel() < kPaidResetLevel) {
            dal::gSpell->spellRebuild();
        } else if (diamonds < kResetPrice) {
            charge::ChargeWindow::offer();
        } else {
            TipBox::confirm(GameUtils::getLocalizedString("skill_tip_clear"),
                            shared::bind_observer(&SpellWindow::onResetConfirm, this, observer), true, 0, false);
        }
    }
}

void SpellWindow::onEnableConfirm(TipBoxState state) {
    // Any other answer closes the matter without a request.
    if (state == TIPBOX_STATE_CONFIRM) dal::gSpell->spellEnableDouble();
}

void SpellWindow::onResetConfirm(TipBoxState state) {
    if (state == TIPBOX_STATE_CONFIRM) dal::gSpell->spellRebuild();
}

}  // namespace ui::spell
