#include "ui/horoscope/ScoreExchangeWindow.h"

#include "ui/OpenWindow.h"

namespace ui::horoscope {

ScoreExchangeWindow* ScoreExchangeWindow::create() { return engine::createAutoreleased<ScoreExchangeWindow>(); }

void ScoreExchangeWindow::open() { openInRunningScene<ScoreExchangeWindow>(); }

bool ScoreExchangeWindow::init() {
    windowsType = WINDOW_NONE;
    return initWithTitle("ui/horoscope/title_txt.png", nullptr, 0, nullptr);
}

}  // namespace ui::horoscope
