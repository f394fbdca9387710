// Frame cost of a 2,000-node tree of sprites and labels with moves, scales and frame animations
// running, next to a bare loop over the same nodes.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/AnimationCache.h"
#include "engine/Director.h"
#include "engine/FrameCache.h"
#include "engine/IntervalActions.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "testing/ResourceHooks.h"

namespace {

// A multiple of five, the size of one group, so the tree comes to exactly 400 groups. Any other
// number would be overshot, as whole groups are added.
constexpr int kNodes = 2000;
// At kDt per frame this is ten seconds of animation.
constexpr int kFrames = 600;
constexpr float kDt = 1.0f / 60;

// Groups of one parent sprite holding three sprites and a label (2,000 nodes in all).
engine::Scene* buildScene(std::vector<engine::Node*>& nodes) {
    // The sheet and the animation are registered under their names before the caches are asked for
    // them, and the sprites are created after that.
    engine::testing::registerSheet("bench.plist", {{"bench_1.png", {16, 16}, {16, 16}},
                                                   {"bench_2.png", {16, 16}, {16, 16}},
                                                   {"bench_3.png", {16, 16}, {16, 16}}});
    engine::FrameCache::getInstance()->addSheet("bench.plist");
    engine::testing::registerAnimation("bench_walk", {"bench_1.png", "bench_2.png", "bench_3.png"}, {1, 1, 1},
                                       0.1f);
    engine::Animation* walk = engine::AnimationCache::getInstance()->animationByName("bench_walk");
    engine::Scene* scene = engine::Scene::create();
    while (static_cast<int>(nodes.size()) < kNodes) {
        engine::Sprite* group = engine::Sprite::createWithFrameName("bench_1.png");
        // Spreads the groups by the number of nodes made so far: the first sits at (0, 0), the
        // second at (5, 5), and the one made at 900 nodes at (0, 300).
        group->setPosition(engine::Point(static_cast<float>(nodes.size() % 900), static_cast<float>(nodes.size() % 600)));
        scene->addChild(group);
        // The two moves cancel out, so a group returns to its place once a second instead of
        // drifting off over the run.
        group->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, engine::Point(20, 10)), engine::MoveBy::create(0.5f, engine::Point(-20, -10)))));
        nodes.push_back(group);
        for (int i = 0; i < 3; ++i) {
            engine::Sprite* sprite = engine::Sprite::createWithFrameName("bench_2.png");
            sprite->setPosition(engine::Point(static_cast<float>(i * 4), 0));
            group->addChild(sprite);
            sprite->runAction(engine::RepeatForever::create(engine::Animate::create(walk)));
            // Only the first sprite of a group also scales. With the group's move and three
            // animations that makes five running actions per group, 2,000 in the tree.
            if (i == 0) sprite->runAction(engine::RepeatForever::create(engine::ScaleBy::create(0.25f, 1.1f)));
            nodes.push_back(sprite);
        }
        engine::Label* label = engine::Label::create("hp 100", "HelveticaNeue", 14);
        group->addChild(label);
        nodes.push_back(label);
    }
    return scene;
}

void BM_NodeTreeFrames(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<engine::Node*> nodes;
        engine::Scene* scene = buildScene(nodes);
        engine::Director::getInstance()->runScene(scene);
        // The new scene's first frame runs while the clock is stopped, so the timed frames start
        // with a scene already running.
        engine::Director::getInstance()->runFrame(kDt);
        state.ResumeTiming();
        for (int frame = 0; frame < kFrames; ++frame) engine::Director::getInstance()->runFrame(kDt);
        state.PauseTiming();
        // The tree is swapped for an empty scene and one more frame is run before the resources
        // are reset, all off the clock. The next iteration then builds its own tree from scratch.
        engine::Director::getInstance()->replaceScene(engine::Scene::create());
        engine::Director::getInstance()->runFrame(kDt);
        engine::testing::resetResources();
        state.ResumeTiming();
    }
    // An inverted rate, so it shows time per frame: 3 iterations are 1,800 frames, and 0.9 seconds
    // for them gives 0.0005 seconds.
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
}

void BM_BareLoopOverTheSameNodes(benchmark::State& state) {
    std::vector<engine::Node*> nodes;
    engine::Scene* scene = buildScene(nodes);
    // This scene is never handed to the director, so the benchmark holds its own reference to keep
    // the nodes alive through the loop.
    scene->retain();
    for (auto _ : state) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // No frame is run here, so no action advances; the cost is one read and one write of a
            // position per node.
            for (engine::Node* node : nodes) node->setPositionX(node->getPositionX() + 0.001f);
            // Makes the compiler treat the written positions as used, so it cannot merge or drop
            // passes.
            benchmark::ClobberMemory();
        }
    }
    state.counters["per_frame"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kFrames, benchmark::Counter::kIsRate |
                                                                               benchmark::Counter::kInvert);
    // Gives back the reference taken above before the resources are reset.
    scene->release();
    engine::testing::resetResources();
}

BENCHMARK(BM_NodeTreeFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareLoopOverTheSameNodes)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
