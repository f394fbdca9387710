/*
 * Checks the scene tree: child order, life-cycle calls, ownership, coordinate conversion and the
 * cascade of opacity and colour. Nodes come from create autoreleased, so until the pool is emptied
 * it holds them along with their parent; tests about destruction empty it first. Traced nodes
 * write their life-cycle calls into one shared journal, which the fixture clears before each test.
 * The transform cases run as a table, each in both directions.
 */
#include <gtest/gtest.h>

#include "CoreFixture.h"
#include "engine/ColorLayer.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "testing/Lifetimes.h"
#include "testing/NodeQueries.h"
#include "testing/TimerQueries.h"

using engine::Node;
using engine::Point;
using engine::Rect;
using engine::Size;
namespace et = engine::testing;

namespace {

// Journals its life-cycle calls under its name.
class Traced : public Node {
public:
    static Traced* create(const std::string& name) {
        auto* t = engine::createAutoreleased<Traced>();
        t->name = name;
        return t;
    }
    // Writes before calling the base, which enters the children, so a parent's line comes before
    // those of its subtree. Exit and cleanup do the same.
    void onEnter() override {
        CoreFixtureJournal().push_back(name + ".enter");
        Node::onEnter();
    }
    // Writes after the base has told the children, so these lines come out deepest first, unlike
    // the other three.
    void onEnterTransitionFinished() override {
        Node::onEnterTransitionFinished();
        CoreFixtureJournal().push_back(name + ".finished");
    }
    void onExit() override {
        CoreFixtureJournal().push_back(name + ".exit");
        Node::onExit();
    }
    void cleanup() override {
        CoreFixtureJournal().push_back(name + ".cleanup");
        Node::cleanup();
    }
    // Does nothing; it only gives a test a method to put on a timer.
    void tick(float) {}
    // One journal for all traced nodes. Being static, it outlives each test and has to be cleared
    // between them.
    static std::vector<std::string>& CoreFixtureJournal() {
        static std::vector<std::string> j;
        return j;
    }
    std::string name;
};

class NodeTest : public CoreFixture {
protected:
    void SetUp() override {
        CoreFixture::SetUp();
        Traced::CoreFixtureJournal().clear();
    }
    std::vector<std::string>& log() { return Traced::CoreFixtureJournal(); }
};

std::vector<int> tagsOf(const Node* parent) {
    std::vector<int> tags;
    for (const Node* child : et::childrenInOrder(parent)) tags.push_back(child->getTag());
    return tags;
}

// Tags 1 to 5 first settle as 2, 5, 1, 3, 4. Re-ordering 1 to its own z of 0 still moves it behind
// 3, then 4 lands behind 5 at z -1, and 6 arrives last at z 0, giving 2, 5, 4, 3, 1, 6.
TEST_F(NodeTest, ChildrenStayInZThenArrivalOrder) {
    struct Step {
        enum { Add, Reorder } op;
        int tag;
        int z;
    };
    const std::vector<Step> steps = {{Step::Add, 1, 0},     {Step::Add, 2, -1}, {Step::Add, 3, 0},
                                     {Step::Add, 4, 5},     {Step::Add, 5, -1}, {Step::Reorder, 1, 0},
                                     {Step::Reorder, 4, -1}, {Step::Add, 6, 0}};
    Node* parent = Node::create();
    for (const Step& s : steps) {
        if (s.op == Step::Add)
            parent->addChild(Node::create(), s.z, s.tag);
        else
            parent->reorderChild(parent->getChildByTag(s.tag), s.z);
    }
    // A re-ordered child goes after the others of its new z.
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{2, 5, 4, 3, 1, 6}));
    // Setting the z on the child itself must re-sort the parent's list as well.
    parent->getChildByTag(3)->setZOrder(10);
    EXPECT_EQ(tagsOf(parent).back(), 3);
}

TEST_F(NodeTest, EnterAndExitRunThroughTheSubtreeWithTransitionAfterWholeEnter) {
    Traced* a = Traced::create("a");
    Traced* b = Traced::create("b");
    Traced* c = Traced::create("c");
    a->addChild(b);
    b->addChild(c);
    EXPECT_TRUE(log().empty()) << "nothing enters under a parent that is not running";
    // The scene is running, so the whole subtree enters within this call.
    scene->addChild(a);
    EXPECT_EQ(log(), (std::vector<std::string>{"a.enter", "b.enter", "c.enter", "c.finished", "b.finished",
                                               "a.finished"}));
    EXPECT_TRUE(c->isRunning());
    log().clear();
    a->removeFromParent();
    // The whole subtree exits before any node is cleaned up.
    EXPECT_EQ(log(), (std::vector<std::string>{"a.exit", "b.exit", "c.exit", "a.cleanup", "b.cleanup", "c.cleanup"}));
}

TEST_F(NodeTest, RemovalWithCleanupEndsTimersAndDestroysAtOnce) {
    Traced* a = Traced::create("a");
    scene->addChild(a, 0, 7);
    a->schedule(&Traced::tick, 1.0f);
    // Without this step the pool would keep the node alive past its removal and hide whether the
    // timer still held it.
    et::TestClock::step(kFrame);  // the pool lets go
    // The id is taken while the node exists, as the pointer must not be used after the removal.
    const uint32_t id = a->uniqueId();
    scene->removeChildByTag(7);
    EXPECT_FALSE(et::isAlive(id));
}

// The parent is walking its children when the first one removes the second, so that walk must cope
// with a list that changes under it. The victim never entered and so gets no exit, but it is still
// cleaned up.
TEST_F(NodeTest, ChildThatRemovesASiblingDuringEnterIsSafe) {
    struct Remover : Node {
        void onEnter() override {
            Node::onEnter();
            getParent()->removeChildByTag(2);
        }
    };
    Node* parent = Node::create();
    parent->addChild(engine::createAutoreleased<Remover>(), 0, 1);
    parent->addChild(Traced::create("victim"), 0, 2);
    scene->addChild(parent);
    EXPECT_EQ(tagsOf(parent), (std::vector<int>{1}));
    EXPECT_EQ(log(), std::vector<std::string>{"victim.cleanup"}) << "a removed sibling neither enters nor exits";
}

// A second parent is refused: the call logs one assertion and leaves both parents' lists as they
// were. To move a node, remove it from its old parent first.
TEST_F(NodeTest, AddingAChildThatHasAParentAssertsAndKeepsIt) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* child = Node::create();
    a->addChild(child);
    engine::logcapture::clear();
    b->addChild(child);
    EXPECT_EQ(child->getParent(), a);
    EXPECT_EQ(b->childCount(), 0u);
    EXPECT_EQ(engine::logcapture::assertionLines().size(), 1u);
}

TEST_F(NodeTest, RemoveByMissingTagLogs) {
    engine::logcapture::clear();
    scene->removeChildByTag(12345);
    EXPECT_EQ(engine::logcapture::lines(), (std::vector<std::string>{"removeChildByTag: child not found"}));
}

TEST_F(NodeTest, RemovedNodeRetainedElsewhereSurvivesDetached) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    // The test's own hold. Once the step below has emptied the pool, the child has two references,
    // this one and the parent's, and the scene alone holds the parent.
    child->retain();
    et::TestClock::step(kFrame);
    parent->removeFromParent();  // destroys the parent
    EXPECT_EQ(child->getParent(), nullptr);
    // The dying parent gave up its reference and cleared the child's parent pointer, which would
    // otherwise dangle. The release below ends the child.
    EXPECT_EQ(child->referenceCount(), 1u);
    child->release();
}

// One node set-up with a point in the node's own space and the same point in world space.
struct TransformCase {
    const char* name;
    Point position;
    Point anchor;
    Size size;
    float scaleX;
    float scaleY;
    // In degrees, clockwise: at 90 the point (10, 0) goes to (0, -10).
    float rotation;
    // When set, the position places the lower left corner and not the anchor, but scaling and
    // rotation still pivot about the anchor.
    bool ignoreAnchor;
    Point local;
    Point world;
};

class Transforms : public CoreFixture, public ::testing::WithParamInterface<TransformCase> {};

TEST_P(Transforms, LocalToWorldAndBack) {
    const TransformCase& c = GetParam();
    Node* n = Node::create();
    n->setPosition(c.position);
    n->setAnchorPoint(c.anchor);
    n->setContentSize(c.size);
    n->setScaleX(c.scaleX);
    n->setScaleY(c.scaleY);
    n->setRotation(c.rotation);
    n->setIgnoreAnchorForPosition(c.ignoreAnchor);
    // The node has no parent, so its parent space is world space and only its own transform
    // counts.
    const Point w = n->convertToWorldSpace(c.local);
    EXPECT_NEAR(w.x, c.world.x, 1e-3) << c.name;
    EXPECT_NEAR(w.y, c.world.y, 1e-3) << c.name;
    const Point back = n->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3) << c.name;
    EXPECT_NEAR(back.y, c.local.y, 1e-3) << c.name;
}

// Worked cases: with a centre anchor the corner of a 40 by 20 node at (100, 100) lies at (100 -
// 20, 100 - 10) = (80, 90), and scaling by 2 doubles those distances to give (60, 80). For the
// layer scaled by half, the pivot is at (100 + 480, 100 + 320) = (580, 420), and the corner lies
// half of (480, 320) away from it, at (340, 260).
INSTANTIATE_TEST_SUITE_P(
    Table, Transforms,
    ::testing::Values(
        TransformCase{"plain", {10, 20}, {0, 0}, {100, 50}, 1, 1, 0, false, {5, 5}, {15, 25}},
        TransformCase{"centre anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 1, 1, 0, false, {0, 0}, {80, 90}},
        TransformCase{"scaled about anchor", {100, 100}, {0.5f, 0.5f}, {40, 20}, 2, 2, 0, false, {0, 0}, {60, 80}},
        TransformCase{"mirrored", {100, 100}, {0.5f, 0.5f}, {40, 20}, -1, 1, 0, false, {0, 0}, {120, 90}},
        TransformCase{"clockwise 90", {0, 0}, {0, 0}, {10, 10}, 1, 1, 90, false, {10, 0}, {0, -10}},
        TransformCase{"layer ignores anchor", {100, 100}, {0.5f, 0.5f}, {960, 640}, 1, 1, 0, true, {0, 0}, {100, 100}},
        TransformCase{"layer pivots about centre", {100, 100}, {0.5f, 0.5f}, {960, 640}, 0.5f, 0.5f, 0, true, {0, 0},
                      {340, 260}}));

TEST_F(NodeTest, NestedConversionsAndBoundingBox) {
    Node* outer = Node::create();
    outer->setPosition(Point(100, 50));
    outer->setScale(2);
    Node* inner = Node::create();
    inner->setPosition(Point(10, 10));
    inner->setContentSize(Size(30, 20));
    inner->setAnchorPoint(Point(0.5f, 0.5f));
    outer->addChild(inner);
    const Point w = inner->convertToWorldSpace(Point(0, 0));
    // The inner node's corner is at (10 - 15, 10 - 10) = (-5, 0) in the outer node; doubled and
    // shifted by (100, 50) it is (90, 50) in the world.
    EXPECT_FLOAT_EQ(w.x, 100 + 2 * (10 - 15));
    EXPECT_FLOAT_EQ(w.y, 50 + 2 * (10 - 10));
    // The box is in the parent's space, so the outer scale of 2 does not show in it.
    EXPECT_EQ(inner->getBoundingBox(), Rect(-5, 0, 30, 20));
    // (15, 10) is the middle of the 30 by 20 node and thus its anchor, the origin of anchor space.
    EXPECT_EQ(inner->convertToAnchorSpace(inner->convertToWorldSpace(Point(15, 10))), Point(0, 0));

    outer->setScale(0);
    EXPECT_EQ(inner->convertToNodeSpace(Point(3, 4)), Point(0, 0)) << "no inverse of a zero scale";
}

TEST_F(NodeTest, GetScaleWithUnequalAxesAssertsAndAnswersX) {
    Node* n = Node::create();
    n->setScaleX(2);
    n->setScaleY(3);
    engine::logcapture::clear();
    EXPECT_EQ(n->getScale(), 2);
    EXPECT_EQ(engine::logcapture::assertionLines().size(), 1u);
}

// Displayed opacity is the node's own times the parent's displayed one over 255, in whole numbers:
// 200 * 128 / 255 = 100. A parent passes its values down only when its cascade is on, and each
// level decides for itself.
TEST_F(NodeTest, OpacityAndColourCascadeOnlyWhenAsked) {
    auto* parent = engine::RgbaNode::create();
    auto* child = engine::RgbaNode::create();
    auto* grandchild = engine::RgbaNode::create();
    parent->addChild(child);
    child->addChild(grandchild);
    parent->setOpacity(128);
    parent->setColor({255, 0, 128});
    child->setOpacity(200);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    parent->setOpacityCascades(true);
    parent->setColorCascades(true);
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);
    EXPECT_EQ(child->getDisplayedColor(), (engine::Rgb{255, 0, 128}));
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 255) << "the child does not cascade";
    // Switching the cascade on updates the existing children at once: the grandchild's own 255 now
    // shows as 100.
    child->setOpacityCascades(true);
    EXPECT_EQ(grandchild->getDisplayedOpacity(), 200 * 128 / 255);

    // Colour layers share the base: they cascade into RGBA children and take a cascade.
    auto* layer = engine::ColorLayer::create(engine::Rgba{0, 0, 0, 100}, 10, 10);
    auto* inLayer = engine::RgbaNode::create();
    layer->addChild(inLayer);
    layer->setOpacityCascades(true);
    EXPECT_EQ(inLayer->getDisplayedOpacity(), 100);
    grandchild->addChild(layer);
    grandchild->setOpacityCascades(true);
    // The grandchild shows 100, so the layer, whose own opacity is 100, shows 100 * 100 / 255 =
    // 39, and passes that on to its child.
    EXPECT_EQ(layer->getDisplayedOpacity(), 100 * (200 * 128 / 255) / 255);
    EXPECT_EQ(inLayer->getDisplayedOpacity(), layer->getDisplayedOpacity());  // its own is 255
}

TEST_F(NodeTest, CascadeFollowsTheNodeThroughRemovalMovesAndTheParentsEnd) {
    auto* fading = engine::RgbaNode::create();
    fading->setOpacity(128);
    fading->setOpacityCascades(true);
    auto* child = engine::RgbaNode::create();
    child->setOpacity(200);
    fading->addChild(child);
    ASSERT_EQ(child->getDisplayedOpacity(), 200 * 128 / 255);

    // The second argument asks for no cleanup, as the node is to be used again. The pool still
    // holds it after its parent lets go.
    fading->removeChild(child, false);
    EXPECT_EQ(child->getDisplayedOpacity(), 200) << "a removed node takes nothing from its old parent";

    Node* plain = Node::create();
    plain->addChild(child);
    fading->addChild(plain);
    EXPECT_EQ(child->getDisplayedOpacity(), 200) << "a plain node between them stops the cascade";
    // Needed before the next addChild, which refuses a child that still has a parent.
    child->removeFromParent();

    auto* dimmer = engine::RgbaNode::create();
    dimmer->setOpacity(51);
    dimmer->setOpacityCascades(true);
    dimmer->addChild(child);
    // 51 is a fifth of 255, so 200 shows as 40.
    EXPECT_EQ(child->getDisplayedOpacity(), 200 * 51 / 255) << "the new parent's opacity, not the old one's";

    // A child that outlives its parent is detached and cascades from nothing.
    child->retain();
    // The pool held the last reference to each parent made here, so they are destroyed now, while
    // the retained child lives on.
    et::TestClock::drainPool();
    EXPECT_EQ(child->getParent(), nullptr);
    EXPECT_EQ(child->getDisplayedOpacity(), 200);
    child->release();
}

TEST_F(NodeTest, KindDefaults) {
    Node* node = Node::create();
    EXPECT_EQ(node->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(node->getTag(), -1);
    EXPECT_FALSE(node->isRunning());
    // A layer has a centre anchor but ignores it for its position, so by default it covers the
    // window from the origin, while scaling still pivots about its middle.
    engine::Layer* layer = engine::Layer::create();
    EXPECT_EQ(layer->getAnchorPoint(), Point(0.5f, 0.5f));
    EXPECT_TRUE(layer->isIgnoreAnchorForPosition());
    EXPECT_EQ(layer->getContentSize(), Size(960, 640));
    EXPECT_EQ(scene->getContentSize(), Size(960, 640));
}

TEST_F(NodeTest, FindersWalkChildOrder) {
    Node* root = Node::create();
    Node* a = Node::create();
    engine::Layer* deep = engine::Layer::create();
    root->addChild(a, 1, 5);
    a->addChild(deep, 0, 9);
    root->addChild(Node::create(), 0, 9);
    // Two nodes carry tag 9. The plain one was added last, but its z of 0 puts it before the
    // branch at z 1, so it is found before the layer inside that branch.
    EXPECT_EQ(et::findByTag(root, 9, false), root->getChildren().front());
    EXPECT_EQ(et::findByType<engine::Layer>(root), deep);
    EXPECT_EQ(et::findAll<Node>(root).size(), 3u);
    EXPECT_NE(et::dumpTree(root).find("Layer tag=9"), std::string::npos);
}

}  // namespace
