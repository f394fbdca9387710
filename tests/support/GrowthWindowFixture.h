/*
 * Builds the test world from the outside in: table files first, then the base session, then the UI
 * scene, and takes it down in reverse. Around that it offers three kinds of helpers. Some build
 * the server's JSON messages as strings, which operator| joins for one deliver() call; opcodes()
 * reduces the requests that deliver() returns; and toasts(), tipBoxText() and collectTexts() read
 * back what the player would see.
 */
#pragma once

// What the hero growth window tests share: star tables with exchangeable stars, the star coin
// (104) and the stamp stone (103), VIP privilege 9 and share template 16, and a logged-in session
// under a running UI scene.

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Director.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "scene/MessageQueue.h"
#include "support/ServiceFixture.h"
#include "support/UiResources.h"
#include "testing/ResourceHooks.h"
#include "ui/BaseWindow.h"
#include "ui/ClickableNode.h"
#include "ui/TipBox.h"
#include "ui/TipText.h"

namespace support {

using Texts = std::vector<std::string>;

// Stars: 1 and 5 sell-only, 2 and 3 of quality 2, 4 of quality 3, quality 2 climbing to level 3;
// 11 to 17 are sold for points, 17 first; 101 to 105 are real stars (ids up to 100 are fodder).
inline constexpr const char* Stars = R"(<?xml version="1.0" encoding="utf-8"?>
<horoscopes>
  <horoscope tplid="1" name="Ram" icon="star_ram" quality="1" need_profession="7" market_sort="0" market_score="0" exp="10" recycle_price="5"><attr><row attr="24" value="10"/></attr></horoscope>
  <horoscope tplid="2" name="Bull" icon="star_bull" quality="2" need_profession="7" market_sort="0" market_score="0" exp="20" recycle_price="10"><attr><row attr="13" value="12"/></attr></horoscope>
  <horoscope tplid="3" name="Twins" icon="star_twins" quality="2" need_profession="7" market_sort="0" market_score="0" exp="20" recycle_price="10"><attr><row attr="7" value="3"/></attr></horoscope>
  <horoscope tplid="4" name="Crab" icon="star_crab" quality="3" need_profession="7" market_sort="0" market_score="0" exp="40" recycle_price="20"><attr><row attr="8" value="5"/></attr></horoscope>
  <horoscope tplid="5" name="Fish" icon="star_fish" quality="1" need_profession="7" market_sort="0" market_score="0" exp="10" recycle_price="5"><attr><row attr="24" value="1"/></attr></horoscope>
  <horoscope tplid="11" name="Lion" icon="star_lion" quality="2" need_profession="7" market_sort="7" market_score="50" exp="20" recycle_price="1"><attr><row attr="13" value="4"/></attr></horoscope>
  <horoscope tplid="12" name="Maiden" icon="star_maiden" quality="3" need_profession="7" market_sort="2" market_score="60" exp="30" recycle_price="1"><attr><row attr="30" value="1"/><row attr="31" value="5"/></attr></horoscope>
  <horoscope tplid="13" name="Scales" icon="star_scales" quality="4" need_profession="7" market_sort="3" market_score="70" exp="40" recycle_price="1"><attr></attr></horoscope>
  <horoscope tplid="14" name="Scorpion" icon="star_scorpion" quality="5" need_profession="7" market_sort="4" market_score="80" exp="50" recycle_price="1"><attr><row attr="20" value="2"/></attr></horoscope>
  <horoscope tplid="15" name="Archer" icon="star_archer" quality="6" need_profession="7" market_sort="5" market_score="90" exp="60" recycle_price="1"><attr><row attr="21" value="3"/></attr></horoscope>
  <horoscope tplid="16" name="Goat" icon="star_goat" quality="2" need_profession="7" market_sort="6" market_score="100" exp="20" recycle_price="1"><attr><row attr="44" value="1"/></attr></horoscope>
  <horoscope tplid="17" name="Bearer" icon="star_bearer" quality="3" need_profession="7" market_sort="1" market_score="110" exp="30" recycle_price="1"><attr><row attr="38" value="2"/></attr></horoscope>
  <horoscope tplid="101" name="Sun" icon="star_sun" quality="2" need_profession="7" market_sort="0" market_score="0" exp="50" recycle_price="1"><attr><row attr="13" value="5"/></attr></horoscope>
  <horoscope tplid="102" name="Moon" icon="star_moon" quality="5" need_profession="7" market_sort="0" market_score="0" exp="50" recycle_price="1"><attr><row attr="20" value="5"/></attr></horoscope>
  <horoscope tplid="104" name="Comet" icon="star_comet" quality="2" need_profession="7" market_sort="0" market_score="0" exp="50" recycle_price="1"><attr><row attr="13" value="2"/></attr></horoscope>
  <horoscope tplid="105" name="Nova" icon="star_nova" quality="3" need_profession="7" market_sort="0" market_score="0" exp="50" recycle_price="1"><attr><row attr="8" value="2"/></attr></horoscope>
</horoscopes>)";
// Experience needed per level and quality. Quality 2 has the levels 1 to 3, qualities 1 and 3 stop
// at level 1, and the higher qualities have no row at all.
inline constexpr const char* StarLevels = R"(<?xml version="1.0" encoding="utf-8"?>
<levels>
  <level level="1" quality="1" exp_need="100"/>
  <level level="1" quality="2" exp_need="200"/>
  <level level="2" quality="2" exp_need="600"/>
  <level level="3" quality="2" exp_need="1000"/>
  <level level="1" quality="3" exp_need="300"/>
</levels>)";

// Reads a whole sample file. The name is appended straight to sampleDir(), so the directory has to
// end with a separator. A file that does not open gives an empty string, which inserted() then
// rejects, since it finds no marker in it.
inline std::string sample(const std::string& name) {
    std::ifstream in(sampleDir() + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts the addition in front of the last occurrence of the marker, so a closing tag such as
// </items> gains one more child before it. The marker must be there: rfind() would otherwise give
// npos, and insert() throws std::out_of_range for it.
inline std::string inserted(std::string text, const std::string& before, const std::string& addition) {
    text.insert(text.rfind(before), addition);
    return text;
}

// Named messages delivered together.
inline std::string operator|(const std::string& first, const std::string& second) { return first + ", " + second; }

// Takes the number after the first '=' of each request, in the order sent. For "opcode=54
// length=12 body=1500" stoi() starts at 54 and stops at the space, so length and body play no
// part. A line without a number there makes stoi() throw.
inline std::vector<int> opcodes(const std::vector<std::string>& requests) {
    std::vector<int> found;
    for (const std::string& request : requests) found.push_back(std::stoi(request.substr(request.find('=') + 1)));
    return found;
}

// The pool message with one entry per pair of key and template. The pairs {1, 101} and {2, 102}
// give two objects with a comma between them; no pairs give an empty list, which is still valid
// JSON.
inline std::string stones(const std::vector<std::pair<int, int>>& keysAndTemplates) {
    std::string list;
    for (const auto& [key, tplid] : keysAndTemplates)
        list += (list.empty() ? "" : ", ") + std::string(R"({"key": )") + std::to_string(key) +
                R"(, "tplid": )" + std::to_string(tplid) + "}";
    return R"({"message": "horoscope_pool", "stones": [)" + list + "]}";
}

// A bag message with that many stones at consecutive positions from 10 on: 3 gives the positions
// 10, 11 and 12, and 0 gives an empty list. The entries carry a position and nothing else.
inline std::string bagOf(int stonesInBag) {
    std::string list;
    for (int i = 0; i < stonesInBag; ++i)
        list += (list.empty() ? "" : ", ") + std::string(R"({"position": )") + std::to_string(10 + i) + "}";
    return R"({"message": "horoscope_bag", "stones": [)" + list + "]}";
}

// The texts of the recorded tips in the order of the record, copied so that a test can compare
// them with a plain list.
inline Texts toasts() {
    Texts texts;
    for (const auto& shown : ui::TipText::shownRecord()) texts.push_back(shown.text);
    return texts;
}

// Walks depth first, a node before its children, and appends to joined without clearing it or
// putting anything between two texts. Visibility is not looked at, so the text of a hidden label
// is collected too.
inline void collectTexts(const engine::Node* node, std::string& joined) {
    if (const auto* label = dynamic_cast<const engine::Label*>(node)) joined += label->getText();
    for (const engine::Node* child : node->getChildren()) collectTexts(child, joined);
}

// Base class for the growth window tests. A derived test that overrides SetUp() or TearDown() has
// to call these versions, because the tables, the scene and the message queue are handled here and
// not in the test body.
class GrowthWindowFixture : public ServiceFixture {
protected:
protected:
    // The table files are written before the base set-up runs, so whatever it loads from them
    // already has these rows. The scene starts last, when the session and the resource mode are in
    // place.
    void SetUp() override {
        tables.write("tpl/horoscope.xml", Stars);
        tables.write("tpl/horoscope_level.xml", StarLevels);
        tables.write("tpl/item.xml", inserted(sample("tpl/item.xml"), "</items>",
                                              R"(  <item tplid="104" name="Star coin" icon="star_coin" description="A free divination" quality="1" recycle_price="-1"><prop prop_type="5" max_stack="99"/></item>
  <item tplid="103" name="Stamp stone" icon="stamp_stone" description="Feeds the stamp" quality="2" recycle_price="-1"><prop prop_type="5" max_stack="999"/></item>
)"));
        // The new row goes in front of the last privilege 16 row of the sample. If several levels
        // list that privilege, the one furthest down the file gains privilege 9.
        tables.write("tpl/vip.xml", inserted(sample("tpl/vip.xml"), R"(<row priv="16" value="1"/>)", R"(<row priv="9" value="1"/>)"));
        tables.write("tpl/fbshare.xml", inserted(sample("tpl/fbshare.xml"), "</shares>",
                                                 R"(  <share id="16" name="Stars" caption="c" description="d" link="l" picture="p" tips="t"/>
)"));
        ServiceFixture::SetUp();
        engine::testing::setLenientResources(engine::Size(40, 40));
        startUiScene();
    }
    // The scene stops while the message queue and the session still exist, so nodes that use them
    // on the way out find them. The queue goes next, which keeps its messages from reaching the
    // following test.
    void TearDown() override {
        stopUiScene();
        scene::MessageQueue::destroyInstance();
        ServiceFixture::TearDown();
    }
    // Character fields that override those of the base fixture: VIP level 1 with an hour, 3600
    // seconds, left.
    std::string character() const override { return R"({"vip_level": 1, "vip_seconds": 3600})"; }

    // The points are fixed at 1234567, while the stage and the free count vary. A test that leaves
    // out the second argument gets one free turn.
    static std::string props(int stage, int free = 1) {
        return R"({"message": "horoscope_props", "integral": 1234567, "stage": )" + std::to_string(stage) +
               R"(, "free": )" + std::to_string(free) + "}";
    }
    static std::string gold(unsigned amount) {
        return R"({"message": "wallet", "gold": )" + std::to_string(amount) + "}";
    }
    // Activates the button directly, with no touch and a null argument. ASSERT_NE returns from
    // this helper alone: a missing button fails the test, but the caller goes on with its next
    // line.
    static void click(ui::ClickableNode* button) {
        ASSERT_NE(button, nullptr);
        button->activate(nullptr);
    }
    // Collects the windows first and closes them in a second loop, because closing a window may
    // change the child list that the first loop walks. It looks at direct children of the running
    // scene; a window nested deeper stays open.
    static void closeAllWindows() {
        std::vector<ui::BaseWindow*> windows;
        for (engine::Node* child : engine::Director::getInstance()->getRunningScene()->getChildren())
            if (auto* window = dynamic_cast<ui::BaseWindow*>(child)) windows.push_back(window);
        for (ui::BaseWindow* window : windows) window->closeWindow(false);
    }
    // The texts of the open box without spaces: the colour label wraps its runs into lines.
    static std::string tipBoxText() {
        std::string joined;
        engine::Node* box = engine::Director::getInstance()->getRunningScene()->getChildByTag(ui::TipBox::kTag);
        // With no box open the result is an empty string, so a test can also check that nothing is
        // shown.
        if (box) collectTexts(box, joined);
        return unspaced(joined);
    }
    // Removes plain spaces and leaves line breaks and tabs alone. "Star coin" becomes "Starcoin",
    // so an expected text has to go through this function too before it is compared with
    // tipBoxText().
    static std::string unspaced(std::string text) {
        text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
        return text;
    }
};

}  // namespace support
