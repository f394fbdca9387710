// Story and maze replies from fuzzer bytes into the open campaign, sweep, maze, ranking and shop
// windows, with frames and touches between them; then fuzzer text typed into both sweep count
// boxes. Input: records of one selector byte, a u16 body length and the body; the selector picks
// the reply, a touch at a point of the body's first bytes, or a typed count.
#include <cstddef>
#include <cstdint>
#include <string>

#include "dal/Maze.h"
#include "engine/Director.h"
#include "engine/EditBox.h"
#include "engine/Scene.h"
#include "entities/TemplateLoader.h"
#include "support/WindowFuzz.h"
#include "ui/SweepWindowBase.h"
#include "ui/maze/MazeSweepWindow.h"
#include "ui/maze/MazeWindow.h"
#include "ui/maze/RankingWindow.h"
#include "ui/maze/ShopWindow.h"
#include "ui/story/ActivePanel.h"
#include "ui/story/StorySweepWindow.h"
#include "ui/story/StoryWindow.h"

namespace {

constexpr std::uint16_t Replies[] = {700, 702, 703, 704, 711, 1801, 1802, 1600, 1602, 1621, 1636, 1641};

void openWindows() {
    ui::story::StoryWindow::open(0);
    if (const entities::StoryTpl* story = entities::gTemplate->findStory(1)) ui::story::StorySweepWindow::open(*story);
    ui::maze::MazeWindow::open();
    ui::maze::MazeSweepWindow::open(*dal::gMaze->maze1, false);
    ui::maze::RankingWindow::open(entities::MAZE_TYPE_1);
    ui::maze::ShopWindow::open(true);
}

// Types the text into every open sweep window's count box and presses return.
void typeCount(const std::string& text) {
    for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren()) {
        auto* window = dynamic_cast<ui::SweepWindowBase*>(child);
        if (!window || !window->getCountInput()) continue;
        window->getCountInput()->setText(text);
        window->editBoxTextChanged(window->getCountInput(), text);
        window->editBoxReturn(window->getCountInput());
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto type = [](std::uint8_t, const std::uint8_t* body, std::size_t length) {
        typeCount(std::string(reinterpret_cast<const char*>(body), length));
    };
    support::fuzzWindowInput(data, size, openWindows, Replies, 0xC0, type);
    return 0;
}
