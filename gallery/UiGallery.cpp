/*
 * Draws the interface pieces one after another, from single buttons to whole windows and a battle,
 * each as its own picture. writeAll starts the screen and runs the steps in the listed order on
 * one shared scene. A step usually builds a piece, moves the test clock to the moment worth
 * showing, saves, and then clears the scene for the next step. Saving leaves the scene alone here,
 * so a step can change a piece and save it again. Steps that need game data build it locally or
 * feed it to a session that they destroy at the end.
 */
#include "UiGallery.h"

#include "BagGallery.h"

#include "engine/Image.h"
#include <cstring>
#include <iterator>
#include "engine/Label.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/FrameCache.h"
#include "SpriteFrameMgr.h"
#include "testing/TestClock.h"
#include "engine/ColorLayer.h"
#include "engine/EditBox.h"
#include "engine/ScrollView.h"
#include "entities/ArmyTpl.h"
#include "entities/TemplateLoader.h"
#include "entities/PlayerPublicInfo.h"
#include "dal/Character.h"
#include "dal/Friends.h"
#include "entities/ItemInfo.h"
#include "support/SampleField.h"
#include "entities/ItemTpl.h"
#include "scene/game/UISettlement.h"
#include "ui/ArmyAvatar.h"
#include "ui/bag/ItemSlot.h"
#include "ui/bag/ItemSlotCollection.h"
#include "ui/bag/ItemTip.h"
#include "ui/rollingsubtitle/RollingSubtitleView.h"
#include "ui/Button.h"
#include "ui/CharacterAvatar.h"
#include "ui/ColorLabel.h"
#include "ui/HeroAvatar.h"
#include "ui/InputBox.h"
#include "ui/LoadingPointEffect.h"
#include "ui/PageSwitch.h"
#include "ui/PageView.h"
#include "ui/Pagebar.h"
#include "ui/ProgressBar.h"
#include "ui/ScrollBar.h"
#include "ui/ScrollLabel.h"
#include "ui/TextBox.h"
#include "ui/CheckBox.h"
#include "ui/LayoutBox.h"
#include "ui/MaskRectNode.h"
#include "ui/Scale9Button.h"
#include "ui/Tabs.h"
#include "ui/TipBlock.h"
#include "ui/TipBox.h"
#include "ui/TipInfo.h"
#include "ui/TipText.h"
#include "dal/FrontServer.h"
#include "ReplyBody.h"
#include "ui/army/TransferWindow.h"
#include "ui/army/UpgradeWindow.h"
#include "ui/spell/SpellTabsWindow.h"
#include "entities/FriendInfo.h"
#include "testing/TempFolder.h"
#include "ui/fb/FbOldPlayerCallbackWindow.h"
#include "ui/fb/FbWindow.h"
#include "ui/friends/FriendInfoLayer.h"
#include "ui/friends/FriendsAddPanel.h"

namespace {

using engine::testing::TestClock;

engine::Label* caption(const std::string& text, float size) {
    return engine::Label::create(text, "HelveticaNeue", size);
}

// Callback for the sample tabs; it gives the same answer for whichever tab is picked.
bool onTab(int) { return true; }

// A page of the page view: a coloured panel with its number.
engine::Node* pagePanel(const engine::Rgba& colour, int number) {
    engine::ColorLayer* panel = engine::ColorLayer::create(colour, 300, 200);
    // Makes the position refer to the panel's anchor point, as for other nodes, and not to its
    // lower left corner.
    panel->setIgnoreAnchorForPosition(false);
    engine::Label* label = caption("Page " + std::to_string(number), 30);
    // The middle of the 300 x 200 panel.
    label->setPosition(150, 100);
    panel->addChild(label);
    return panel;
}

// A vertical view of 200 x 300 over stripes 900 high, with a bar beside it.
engine::ScrollView* stripedView(engine::Node* parent, const engine::Point& at) {
    engine::ScrollView* view = engine::ScrollView::create(engine::Size(200, 300));
    view->setDirection(engine::ScrollDirection::Vertical);
    // Three times the view's height, which leaves 600 to scroll.
    view->setContentSize(engine::Size(200, 900));
    for (int i = 0; i < 9; ++i) {
        // Runs from 60 for the lowest stripe to 220 for the ninth, so it stays within a byte and
        // neighbouring stripes can be told apart. More than ten stripes would overflow it.
        const auto shade = static_cast<unsigned char>(60 + 20 * i);
        engine::ColorLayer* stripe = engine::ColorLayer::create(engine::Rgba{shade, 90, 140, 255}, 200, 100);
        stripe->setPosition(0, 100.0f * static_cast<float>(i));
        view->getContainer()->addChild(stripe);
    }
    view->setPosition(at);
    parent->addChild(view);
    return view;
}

}  // namespace

UiGallery::UiGallery(std::string outputFolder) : screen(std::move(outputFolder)) {}

// battleSettlement switches the backdrop to the battle's ground and does not switch it back, so it
// stands last; a step placed after it would be drawn over that ground instead of the city.
bool UiGallery::writeAll() {
    scene = screen.start();
    const bool ok = drawEach(*this, {&UiGallery::buttons, &UiGallery::textButtons, &UiGallery::messageBoxes, &UiGallery::toasts, &UiGallery::bubble, &UiGallery::blocker, &UiGallery::checkBoxes, &UiGallery::tabs, &UiGallery::layoutGrid, &UiGallery::clippedNode, &UiGallery::pageViewMidTurn, &UiGallery::pageDots, &UiGallery::pager, &UiGallery::scrollBars, &UiGallery::numberWheel, &UiGallery::colourLabel, &UiGallery::progressBar, &UiGallery::loadingDots, &UiGallery::textInput, &UiGallery::avatars, &UiGallery::itemSlots, &UiGallery::bagPage, &UiGallery::itemTips, &UiGallery::banner, &UiGallery::heroWindows, &UiGallery::friendCard, &UiGallery::addFriendsPanel, &UiGallery::facebookPopups, &UiGallery::bagScreens, &UiGallery::battleField, &UiGallery::battleSettlement});
    engine::log("gallery: %d pictures in %s", screen.getWritten(), screen.getFolder().c_str());
    return ok;
}

bool UiGallery::bagScreens() {
    // The bag pictures go through this gallery's own save and clear, passed as callbacks, so they
    // share its scene and its screen. The callbacks capture this, which is fine as the temporary
    // gallery is gone by the end of the statement.
    return BagGallery(*scene, [this](const std::string& name) { return saveScreen(name); }, [this] { clearScene(); })
        .writeAll();
}

// One button is saved in three states in turn. It stays on the scene between the saves, and is
// cleared once at the end.
bool UiGallery::buttons() {
    ui::Button* button =
        ui::Button::create("ui/common/btn_normal_n.png", "ui/common/btn_normal_p.png", "ui/common/btn_normal_d.png");
    button->setPosition(480, 320);
    scene->addChild(button);
    bool ok = saveScreen("button_normal");
    button->selected();
    // With ok in front, a failed picture ends the saving for this step, while its clearing still
    // runs and drawEach goes on to the next step.
    ok = ok && saveScreen("button_pressed");
    button->unselected();
    button->setEnabled(false);
    ok = ok && saveScreen("button_disabled");
    clearScene();
    return ok;
}

bool UiGallery::textButtons() {
    bool ok = true;
    const char* texts[][2] = {{"scale9_button_short", "OK"}, {"scale9_button_long", "A much longer button text"}};
    // The pairs are the picture's name and the button's text; the two lengths show how the
    // stretched background adapts.
    for (const auto& [name, text] : texts) {
        ui::Scale9Button* button = ui::Scale9Button::create(text, ui::SCALE9_BUTTON_NORMAL);
        button->setPosition(480, 320);
        scene->addChild(button);
        ok = ok && saveScreen(name);
        clearScene();
    }
    return ok;
}

bool UiGallery::messageBoxes() {
    ui::TipBox::info("Please wait while the area loads.", true, 0);
    // Gives the box 0.3 seconds of test time before the picture, so it is not caught in its very
    // first frame. The clock moves only when told to, which makes the picture the same on every
    // run.
    TestClock::advance(0.3f);
    bool ok = saveScreen("tipbox_info");
    clearScene();
    ui::TipBox::alert("The connection to the server was lost.", true, 0, false);
    TestClock::advance(0.3f);
    ok = ok && saveScreen("tipbox_alert");
    clearScene();
    // The empty handler is enough because nobody answers the box before it is cleared.
    ui::TipBox::confirm(ui::TipBox::createFinishCDTip(25), ui::TipBox::StateHandler(), true, 0, false);
    TestClock::advance(0.3f);
    ok = ok && saveScreen("tipbox_confirm");
    clearScene();
    return ok;
}

bool UiGallery::toasts() {
    ui::TipText::show("Your army is ready.", 30, 1.8f, 0.6f);
    // 0.7 seconds is just past the 0.6 and well before the 1.8 given to show, so the toast is
    // caught while it is up.
    TestClock::advance(0.7f);
    bool ok = saveScreen("toast_one_line");
    clearScene();
    // The bars separate the lines of the toast, three in this case.
    ui::TipText::show("Level up!|Attack +12|Defence +8", 30, 1.8f, 0.6f);
    TestClock::advance(0.7f);
    ok = ok && saveScreen("toast_three_lines");
    clearScene();
    return ok;
}

bool UiGallery::bubble() {
    engine::Sprite* target = engine::Sprite::createWithFrameName("ui/common/icon_diamond_n.png");
    target->setPosition(200, 200);
    // The target is placed on the scene before the bubble is shown, since the bubble is positioned
    // from it.
    scene->addChild(target);
    engine::Label* text = engine::Label::create("Diamonds buy time and rare goods.", "HelveticaNeue", 18,
                                                engine::Size(240, 0), engine::TextHAlignment::Left);
    ui::TipInfo::show(target, text, true, false);
    TestClock::runFrames(1);
    const bool ok = saveScreen("tipinfo");
    clearScene();
    return ok;
}

bool UiGallery::blocker() {
    ui::TipBlock::show(0, 128);
    const bool ok = saveScreen("tipblock");
    clearScene();
    return ok;
}

bool UiGallery::checkBoxes() {
    bool ok = true;
    for (bool checked : {false, true}) {
        // A new box for each state, because the clearing at the end of the loop removes the last
        // one.
        ui::CheckBox* box = ui::CheckBox::create(ui::CheckBox::ChangeHandler(), false);
        box->setChecked(checked);
        box->setPosition(480, 320);
        scene->addChild(box);
        ok = ok && saveScreen(checked ? "checkbox_checked" : "checkbox_unchecked");
        clearScene();
    }
    return ok;
}

bool UiGallery::tabs() {
    // The common sheet has to be loaded before its frames are looked up by name below.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_COMMON);
    engine::FrameCache* frames = engine::FrameCache::getInstance();
    ui::Tabs* row = ui::Tabs::create(frames->frameByName("ui/common/tab_n.png"), frames->frameByName("ui/common/tab_p.png"),
                                     "Army,Heroes,Items", shared::bind(&onTab), 1);
    if (!row) return false;
    row->setPosition(480, 320);
    scene->addChild(row);
    const bool ok = saveScreen("tabs");
    clearScene();
    return ok;
}

bool UiGallery::layoutGrid() {
    ui::LayoutBox* grid = ui::LayoutBox::create();
    // Five cells in a grid of six places, so the picture also shows how an unfilled last place is
    // left.
    for (int i = 0; i < 5; ++i) {
        engine::Sprite* cell = engine::Sprite::createWithFrameName("ui/common/checkbox_selected_n.png");
        cell->addChild(caption(std::to_string(i + 1), 20));
        grid->addChild(cell);
    }
    grid->layoutWithGrid(2, 3, 10, 10);
    grid->setPosition(480, 320);
    scene->addChild(grid);
    const bool ok = saveScreen("layout_grid");
    clearScene();
    return ok;
}

bool UiGallery::clippedNode() {
    ui::MaskRectNode* mask = ui::MaskRectNode::create(engine::Rect(0, 0, 200, 100));
    // Puts the 200 x 100 mask in the middle of the screen: 480 - 100 and 320 - 50.
    mask->setPosition(380, 270);
    engine::Sprite* wide = engine::Sprite::createWithFrameName("ui/common/tipinfo.png");
    // Enlarged so that it reaches beyond the mask; otherwise there would be nothing to clip.
    wide->setScale(2.5f);
    wide->setPosition(100, 50);
    mask->addChild(wide);
    engine::Label* text = caption("Clipped to 200 x 100", 24);
    text->setPosition(100, 50);
    mask->addChild(text);
    scene->addChild(mask);
    const bool ok = saveScreen("clipped_node");
    clearScene();
    return ok;
}

bool UiGallery::pageViewMidTurn() {
    engine::Node* window = engine::Sprite::createWithFrameName("ui/common/window.png");
    window->setScale(0.8f);
    window->setPosition(480, 320);
    scene->addChild(window);
    ui::PageView* view = ui::PageView::createWithPages(pagePanel(engine::Rgba{170, 70, 60, 255}, 1),
                                                       pagePanel(engine::Rgba{60, 140, 80, 255}, 2), nullptr);
    if (!view) return false;
    // In the window's coordinates, as the view is its child; the window's scale of 0.8 applies to
    // the view as well.
    view->setPosition(400, 250);
    window->addChild(view);
    // Starts the animated turn, and the 0.1 seconds that follow stop it partway, with parts of
    // both pages in view.
    view->turnToPage(1, true);
    TestClock::advance(0.1f);
    const bool ok = saveScreen("page_view_mid_turn");
    clearScene();
    return ok;
}

bool UiGallery::pageDots() {
    ui::Pagebar* dots = ui::Pagebar::createWithPageCount(5, 10);
    if (!dots) return false;
    dots->setCurrentPage(2);
    dots->setPosition(480, 320);
    scene->addChild(dots);
    const bool ok = saveScreen("page_dots");
    clearScene();
    return ok;
}

bool UiGallery::pager() {
    ui::PageSwitch* pages = ui::PageSwitch::createWithMaxPage(5, ui::PageSwitch::PageHandler());
    if (!pages) return false;
    pages->setCurrentPage(2);
    pages->setPosition(480, 320);
    scene->addChild(pages);
    const bool ok = saveScreen("pager");
    clearScene();
    return ok;
}

// Two views side by side, one scrolled within its range and one pulled past its end, so the
// picture shows the bar in both situations.
bool UiGallery::scrollBars() {
    engine::ScrollView* scrolled = stripedView(scene, engine::Point(200, 170));
    // With 300 of 900 visible the offset runs from -600 to 0, so -300 is exactly halfway.
    scrolled->setContentOffset(engine::Point(0, -300));
    engine::ScrollView* pulled = stripedView(scene, engine::Point(560, 170));
    // Goes 120 beyond the lowest offset, from -600 to -720, as when a finger drags the content too
    // far.
    pulled->setContentOffset(engine::Point(0, pulled->minOffset().y - 120));
    for (engine::ScrollView* view : {scrolled, pulled}) {
        ui::ScrollBar* bar = ui::ScrollBar::createAssociative(view);
        if (!bar) return false;
        // The view is 200 wide, so the bar stands 5 to the right of its edge.
        bar->setPosition(view->getPosition() + engine::Point(205, 0));
        scene->addChild(bar);
    }
    const bool ok = saveScreen("scroll_bars");
    clearScene();
    return ok;
}

bool UiGallery::numberWheel() {
    ui::ScrollLabel* wheel = ui::ScrollLabel::create(ui::SCROLL_NUMBER_RANGE, 20);
    if (!wheel) return false;
    wheel->setPosition(480, 320);
    scene->addChild(wheel);
    wheel->setPublicNodePos(3);
    const bool ok = saveScreen("number_wheel");
    clearScene();
    return ok;
}

bool UiGallery::colourLabel() {
    ui::ColorLabel* label = ui::ColorLabel::create();
    label->setString({{"You found", engine::Rgb{255, 255, 255}},
                      {"Blade of the Dusk", engine::Rgb{200, 90, 255}},
                      {"and 250 gold in the old ruins by the river.", engine::Rgb{255, 220, 80}}},
                     300, 20, "HelveticaNeue");
    // 330 is 480 less half of the 300 wide text, which centres it.
    label->setPosition(330, 380);
    scene->addChild(label);
    const bool ok = saveScreen("colour_label");
    clearScene();
    return ok;
}

bool UiGallery::progressBar() {
    ui::ProgressBar* bar = ui::ProgressBar::create(engine::Sprite::createWithFrameName("ui/common/progress_bg.png"),
                                                   engine::Sprite::createWithFrameName("ui/common/progress_fill.png"), 0);
    if (!bar) return false;
    // Two of three, so the fill should cover two thirds of the bar.
    bar->updateProgress(2, 3, true);
    bar->setPosition(480, 320);
    scene->addChild(bar);
    const bool ok = saveScreen("progress_bar");
    clearScene();
    return ok;
}

bool UiGallery::loadingDots() {
    ui::LoadingPointEffect* dots = ui::LoadingPointEffect::create();
    if (!dots) return false;
    dots->setPosition(460, 320);
    scene->addChild(dots);
    dots->play();
    // The dots are animated, so the clock is moved on after play to catch them partway instead of
    // at the start.
    TestClock::advance(0.95f);
    const bool ok = saveScreen("loading_dots");
    clearScene();
    return ok;
}

// Shows a bare input field and then the text dialog. The field is placed on the scene by hand; the
// dialog is not added or positioned here, so it depends on create for that.
bool UiGallery::textInput() {
    ui::InputBox* field =
        ui::InputBox::createWithBackground(engine::Sprite::createWithFrameName("ui/common/textbox_input_bg.png"),
                                           engine::Size(10, 5));
    if (!field) return false;
    field->editBox->setText("player_one");
    field->setPosition(480, 320);
    scene->addChild(field);
    bool ok = saveScreen("input_field");
    clearScene();
    ui::TextBox* dialog = ui::TextBox::create();
    if (!dialog) return false;
    dialog->editBox->setText("Meet at the gate at nine.");
    TestClock::runFrames(1);
    ok = ok && saveScreen("text_dialog");
    clearScene();
    return ok;
}

bool UiGallery::battleField() {
    // The battle's sprite frames must be loaded before the sample field builds its units.
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_GAME);
    bool ok = false;
    {
        support::SampleField battle(*scene, true);
        TestClock::advance(1.0f);
        // The battle runs for a second before the launch, then 0.4 seconds until the hits and 0.3
        // more until the picture, which so shows their effects in progress. Changing one of these
        // times changes what is caught.
        battle.launch();
        TestClock::advance(0.4f);
        battle.hitAll();
        TestClock::advance(0.3f);
        ok = saveScreen("battle_field_mid_battle");
    }
    clearScene();
    return ok;
}

bool UiGallery::battleSettlement() {
    // The drops point at these templates and do not own them. Being static, they outlive the
    // panels and the drop list.
    static entities::ItemTpl currencies[4];
    std::vector<entities::DropItem> drops;
    for (std::uint32_t i = 0; i < std::size(currencies); ++i) {
        currencies[i].tplid = i + 1;
        // Gives amounts of 120, 240, 360 and 480 for the templates 1 to 4.
        drops.push_back(entities::DropItem{&currencies[i], 120 * (i + 1)});
    }
    // Also clears the scene, so it comes before the first panel is added.
    screen.setBackdrop(GalleryScreen::Backdrop::Battle);
    bool ok = true;
    for (const bool win : {true, false}) {
        scene::game::UISettlement* panel = scene::game::UISettlement::create(win, drops);
        panel->setPosition(480, 320);
        scene->addChild(panel);
        TestClock::runFrames(1);
        ok = ok && saveScreen(win ? "battle_settlement_won" : "battle_settlement_lost");
        clearScene();
    }
    return ok;
}

bool UiGallery::avatars() {
    entities::PlayerPublicInfo player;
    entities::ArmyTpl soldier;
    soldier.resKey = "bing";
    ui::CharacterAvatar* portrait = ui::CharacterAvatar::createWithPublicInfo(player);
    ui::HeroAvatar* hero = ui::HeroAvatar::createWithPublicInfo(player);
    // Takes the address of the local template, which therefore has to stay alive until the scene
    // is cleared at the end of this step.
    ui::ArmyAvatar* army = ui::ArmyAvatar::createWithArmyTpl(&soldier);
    if (!portrait || !hero || !army) return false;
    // The three avatars stand at 360, 480 and 600, so the middle one is at the screen's centre.
    float x = 360;
    for (engine::Node* avatar : {static_cast<engine::Node*>(portrait), static_cast<engine::Node*>(hero),
                                 static_cast<engine::Node*>(army)}) {
        avatar->setPosition(x, 320);
        scene->addChild(avatar);
        x += 120;
    }
    TestClock::runFrames(1);
    const bool ok = saveScreen("avatars");
    clearScene();
    return ok;
}

namespace {

// Builds an equipment template whose name, icon, quality and type vary, with the same requirements
// each time. It asks for level 12 while the item pictures use a level 10 character, so the level
// requirement is not met there.
entities::ItemEquipTpl sampleEquip(const char* name, const char* icon, int quality, int equipType) {
    entities::ItemEquipTpl tpl;
    tpl.tplid = 1001;
    tpl.kind = 1;
    tpl.name = name;
    tpl.icon = icon;
    tpl.quality = quality;
    tpl.equipType = equipType;
    tpl.needLevel = 12;
    tpl.needProfession = 1;
    tpl.maxStrength = 10;
    tpl.recyclePrice = 120;
    tpl.attributes = {{24, 40}, {7, 5}, {9, 2}};
    return tpl;
}

}  // namespace

// Seven slots in one row show the states an item slot can be put into. The templates and item
// infos are locals that the infos and slots refer to, so they are declared ahead of the slots and
// the scene is cleared before they go out of scope.
bool UiGallery::itemSlots() {
    dal::Character character;
    character.selfInfo.level = 10;
    character.selfInfo.profession = 1;
    const entities::ItemEquipTpl sword = sampleEquip("Iron sword", "sword01.png", 4, 4);
    entities::ItemEquipTpl staff = sampleEquip("Oak staff", "staff01.png", 2, 4);
    // The sample character has profession 1, so the staff fails this requirement as well as the
    // level.
    staff.needProfession = 2;
    entities::ItemPropTpl gem;
    gem.kind = 2;
    gem.icon = "gem_ruby1.png";
    gem.quality = 2;
    entities::ItemEquipInfo strong;
    strong.tpl = &sword;
    // Equal to the template's maxStrength, so this sword is at its full strength.
    strong.strengthLevel = 10;
    entities::ItemEquipInfo unusable;
    unusable.tpl = &staff;
    entities::ItemPropInfo stack;
    stack.tpl = &gem;
    // Three digits, to show that a long count still fits in the slot.
    stack.count = 150;
    std::vector<ui::bag::ItemSlot*> slots;
    for (int i = 0; i < 7; ++i) {
        ui::bag::ItemSlot* slot = ui::bag::ItemSlot::create();
        if (!slot) return false;
        // From 150 to 810 in steps of 110, which puts the fourth slot at the centre, 480.
        slot->setPosition(150 + 110 * i, 320);
        scene->addChild(slot);
        slots.push_back(slot);
    }
    // Left to right: empty, locked, a stack, a fully strengthened sword, one marked for selling,
    // one greyed out, and the staff the character cannot use. Marking and greying come after
    // displayItem, so they act on a slot that already holds its item.
    slots[0]->displayEmpty();
    slots[1]->displayLocked();
    slots[2]->displayItem(stack, false);
    slots[3]->displayItem(strong, false);
    slots[4]->displayItem(sword);
    slots[4]->setSelling(true);
    slots[5]->displayItem(sword);
    slots[5]->setGray(true);
    slots[6]->displayItem(unusable, true);
    TestClock::runFrames(2);
    const bool ok = saveScreen("item_slots");
    clearScene();
    return ok;
}

bool UiGallery::bagPage() {
    ui::bag::ItemSlotCollection* page = ui::bag::ItemSlotCollection::create();
    if (!page) return false;
    const entities::ItemEquipTpl sword = sampleEquip("Iron sword", "sword01.png", 3, 4);
    // Fills the first five slots and shows the sixth as empty; the remaining ones stay as create
    // left them.
    for (unsigned i = 0; i < 5; ++i) page->findSlot(i)->displayItem(sword);
    page->findSlot(5)->displayEmpty();
    page->setPosition(440, 300);
    scene->addChild(page);
    const bool ok = saveScreen("bag_page");
    clearScene();
    return ok;
}

// Draws one tip for each of three kinds of item: a weapon, a medal and a box.
bool UiGallery::itemTips() {
    dal::Character character;
    character.selfInfo.level = 10;
    character.selfInfo.profession = 1;
    const entities::ItemEquipTpl sword = sampleEquip("Iron sword", "sword01.png", 3, 4);
    entities::ItemEquipTpl medal = sampleEquip("Arena medal", "medal01.png", 4, 7);
    medal.param2 = 30;
    entities::ItemPropBoxTpl box;
    box.kind = 2;
    box.name = "Supply box";
    box.quality = 2;
    box.needLevel = 5;
    box.description = "Holds food and a little gold for the road.";
    bool ok = true;
    // The templates are held as pointers to their common base, so the tip itself has to tell
    // equipment from props. They are locals, kept alive until the last tip is cleared.
    const std::pair<const char*, const entities::ItemTpl*> tips[] = {
        {"item_tip_equipment", &sword}, {"item_tip_medal", &medal}, {"item_tip_prop", &box}};
    for (const auto& [name, tpl] : tips) {
        ui::bag::ItemTip* tip = ui::bag::ItemTip::create(*tpl);
        if (!tip) return false;
        tip->setPosition(480, 320);
        scene->addChild(tip);
        ok = ok && saveScreen(name);
        clearScene();
    }
    return ok;
}

// Nothing here creates the banner directly; triggering the friend service's notice event is what
// brings it up. The text is long so that it has to roll.
bool UiGallery::banner() {
    dal::Friends friends;
    friends.noticeEvent.trigger("The castle gates open at noon: every lord is summoned to the great hall for the "
                                "harvest feast, and the winner of the joust takes the golden spur home.");
    // 3.2 seconds in all, enough for the banner to appear and its text to be on the move.
    TestClock::advance(0.2f + 2.5f + 0.5f);
    const bool ok = saveScreen("rolling_banner");
    // The view is a singleton, so it is destroyed here; otherwise it could carry this notice into
    // a later step.
    ui::rollingsubtitle::RollingSubtitleView::destroyInstance();
    clearScene();
    return ok;
}

// Draws the army and talent windows from server replies. The templates are parsed and the replies
// handled before a window opens, so that it finds its data. The session and the templates are
// destroyed after the last window has been cleared.
bool UiGallery::heroWindows() {
    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session || !entities::TemplateLoader::getInstance()->parse()) return false;
    // The body is the one word 40, written as the bytes 28 00 in hex, low byte first.
    feedReply(*session, 21, ReplyBody().u16(40));
    // Ten bytes: the word 2, then two groups of a byte, a word and a byte, (0, 1, 3) and (1, 1,
    // 5). Field widths must match what the session reads, as nothing in the body marks where a
    // field ends.
    feedReply(*session, 200, ReplyBody().u16(2).u8(0).u16(1).u8(3).u8(1).u16(1).u8(5));
    feedReply(*session, 201, ReplyBody().u16(1).u16(4));
    ui::army::TransferWindow::open(entities::ARMY_SENTRY);
    TestClock::runFrames(1);
    bool ok = saveScreen("army_nature_transfer");
    clearScene();
    ui::army::UpgradeWindow::open(entities::ARMY_SENTRY);
    TestClock::runFrames(1);
    ok = ok && saveScreen("army_nature_upgrade");
    clearScene();
    // Repeats the first reply with 55 instead of 40, before the talents are opened.
    feedReply(*session, 21, ReplyBody().u16(55));
    feedReply(*session, 43, ReplyBody().u16(1).u16(2).u16(1).u16(11).u16(1).u16(12));
    ui::spell::SpellTabsWindow::open();
    TestClock::runFrames(1);
    // Finds the opened window again by the tag windows carry. If something else holds that tag the
    // cast gives null and the tab is left as it was.
    if (auto* window = dynamic_cast<ui::spell::SpellTabsWindow*>(scene->getChildByTag(ui::BaseWindow::kTag))) {
        window->selectTab(1);
    }
    TestClock::runFrames(1);
    ok = ok && saveScreen("talents");
    clearScene();
    dal::FrontServer::destroyInstance();
    entities::TemplateLoader::destroyInstance();
    return ok;
}

bool UiGallery::friendCard() {
    dal::Character character;
    dal::Friends friends;
    auto* mate = new entities::FriendInfo;
    mate->publicInfo.uid = 2002;
    mate->publicInfo.nickname = "Rival of the North";
    mate->publicInfo.level = 27;
    mate->publicInfo.profession = 2;
    mate->state = 1;
    mate->energyGiftState = 1;
    mate->energyThird = 1;
    // The list takes a plain pointer, and the card is filled from the same object, so the friend
    // must stay in place until the scene is cleared.
    friends.friends.push_back(mate);
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_FRIEND);
    ui::friends::FriendInfoLayer* card = ui::friends::FriendInfoLayer::create();
    card->setPosition(258.5f, 21.5f);  // where the chat panel holds it
    scene->addChild(card);
    card->setData(*mate);
    const bool ok = saveScreen("friend_card");
    clearScene();
    return ok;
}

bool UiGallery::addFriendsPanel() {
    // Entering asks the game server for recommendations: a session without a connection takes the
    // request, and its friend service holds the sample ones.
    dal::FrontServer::getInstance();
    const char* names[] = {"Ann", "Cid", "Dora"};
    for (std::size_t i = 0; i < 3; ++i) {
        // The entry is added first and filled afterwards, which works because the list holds the
        // pointer.
        auto* slot = new entities::PlayerPublicInfo;
        dal::gFriends->recommends.push_back(slot);
        slot->uid = 5001 + static_cast<std::uint32_t>(i);
        slot->nickname = names[i];
        // Levels 12, 17 and 22; the gender alternates 0, 1, 0 and only the second player is VIP,
        // so the rows differ.
        slot->level = static_cast<std::uint16_t>(12 + 5 * i);
        slot->gender = static_cast<std::int32_t>(i % 2);
        slot->vipActive = i == 1;
    }
    SpriteFrameMgr::getInstance()->addSpriteFrameFile(UI_MODULE_FRIEND);
    // Created after the recommendations are in place, so that it can show them.
    ui::friends::FriendsAddPanel* panel = ui::friends::FriendsAddPanel::create();
    panel->setPosition(480, 320);  // at the friend window's centre
    scene->addChild(panel);
    const bool ok = saveScreen("friends_add_panel");
    clearScene();
    dal::FrontServer::destroyInstance();
    return ok;
}

bool UiGallery::facebookPopups() {
    dal::Character character;
    // Holds the sample faces for as long as the popups are drawn; it is declared before them and
    // goes at the end of the step.
    engine::testing::TempFolder avatars;
    const engine::Rgba shades[] = {{200, 120, 80, 255}, {80, 160, 200, 255}, {120, 200, 90, 255}};
    std::vector<entities::FbFriendInfo> list;
    for (int i = 0; i < 3; ++i) {
        engine::Image* face = engine::Image::create();
        face->initWithSize(56, 56);
        // Paints the whole 56 x 56 image in one colour, pixel by pixel. Copying four bytes relies
        // on the colour being stored as red, green, blue and alpha bytes, in the image's own
        // order.
        for (int p = 0; p < 56 * 56; ++p) std::memcpy(face->getData() + 4 * p, &shades[i], 4);
        const std::string id = std::to_string(1000 + i);
        // Each face is named after its friend's id, 1000.png to 1002.png, the same id the list
        // carries.
        face->saveToFile(avatars.path() + id + ".png");
        list.push_back({id, std::string("Friend ") + static_cast<char>('A' + i), ""});
    }
    bool ok = true;
    for (const char* account : {"gps", "fb"}) {
        // Set before the window opens, so that each of the two pictures shows the window for its
        // own kind of account.
        character.loginSdkName = account;
        ui::fb::FbWindow::open();
        TestClock::runFrames(1);
        ok = ok && saveScreen(std::string("facebook_window_") + account);
        clearScene();
    }
    ui::fb::FbOldPlayerCallbackWindow::open(list, 0);
    TestClock::runFrames(1);
    ok = ok && saveScreen("facebook_invite_back");
    clearScene();
    return ok;
}
