// Arbitrary bytes as what other players write: chat lines of every channel (item and player
// links, escapes, long and broken UTF-8), a mail's title and text, a bulletin's body, handled by
// the session while the friend, mail and bulletin windows are open, and guild rows, notices,
// member names, chronicle entries, guild battle rankings and fights while the guild windows are
// open, and blessing results of items the store may lack while the altar spins, with frames
// between. Input:
// the first byte picks the channel, the rest is split in three texts. A label may show only valid
// UTF-8 when every text given was valid.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "client/MemoryPool.h"
#include "client/Packet.h"
#include "client/PacketIn.h"
#include "dal/Character.h"
#include "dal/FrontServer.h"
#include "engine/Director.h"
#include "engine/Files.h"
#include "engine/Label.h"
#include "engine/Scene.h"
#include "engine/Utf8.h"
#include "entities/TemplateLoader.h"
#include "support/FuzzFrames.h"
#include "support/PacketBytes.h"
#include "support/UiResources.h"
#include "support/WindowFuzz.h"
#include "testing/EngineFixture.h"
#include "testing/NodeQueries.h"
#include "testing/TestClock.h"
#include "ui/Button.h"
#include "ui/bulletin/BulletinWindow.h"
#include "ui/friends/FriendWindow.h"
#include "ui/guild/AltarWindow.h"
#include "ui/guild/DetailWindow.h"
#include "ui/guild/GuildInfoWindow.h"
#include "ui/guild/GuildListWindow.h"
#include "ui/guild/GuildUtils.h"
#include "ui/guild/StoryWindow.h"
#include "ui/guild/story/HistoryWindow.h"
#include "ui/guild/story/RangeWindow.h"
#include "ui/mail/MailWindow.h"

namespace {

// Builds a message body field by field in little-endian order. The wider writers split their value
// and call the narrower ones, so u16 alone fixes the byte order: 1001, which is 0x03E9, is stored
// as E9 03.
class Body {
public:
    void u8(std::uint8_t value) { bytes.push_back(value); }
    void u16(std::uint16_t value) {
        u8(static_cast<std::uint8_t>(value & 0xFF));
        u8(static_cast<std::uint8_t>(value >> 8));
    }
    void u32(std::uint32_t value) {
        u16(static_cast<std::uint16_t>(value & 0xFFFF));
        u16(static_cast<std::uint16_t>(value >> 16));
    }
    void u64(std::uint64_t value) {
        u32(static_cast<std::uint32_t>(value & 0xFFFFFFFF));
        u32(static_cast<std::uint32_t>(value >> 32));
    }
    // Writes a u16 byte count and then the bytes, with no terminator, so zero bytes inside the
    // text survive. The text is cut to 32767 bytes first, and the count is taken from the cut copy
    // so that prefix and bytes agree.
    void str(const std::string& text) {
        const std::string kept = text.substr(0, 0x7FFF);
        u16(static_cast<std::uint16_t>(kept.size()));
        bytes.insert(bytes.end(), kept.begin(), kept.end());
    }
    std::vector<std::uint8_t> bytes;
};

// Runs once, from the static in the entry point. The resource root has to be set before the tables
// are parsed, and a failed parse traps at once, since the replies and windows below name items and
// guild data from those tables.
engine::Scene* setUp() {
    static engine::testing::EngineFixture engine;  // for the whole run
    engine::Files::getInstance()->setResourceRoot(GAME_DATA_DIR "/app/");
    if (!entities::TemplateLoader::getInstance()->parse()) __builtin_trap();
    return support::startUiScene();
}

// Frames a body as a server packet and hands it to the session: five u16 words (magic, total
// length, opcode and two zeros), then the body. ReadHead moves past those words before the handler
// reads. The pool is local and declared before the packet, so it outlives it. One frame then runs,
// so the open windows react before the next reply.
void dispatch(dal::FrontServer& session, std::uint16_t opcode, const Body& body) {
    Body framed;
    framed.u16(client::Packet::MagicIn);
    framed.u16(static_cast<std::uint16_t>(client::Packet::HeadSize + body.bytes.size()));
    framed.u16(opcode);
    framed.u16(0);
    framed.u16(0);
    framed.bytes.insert(framed.bytes.end(), body.bytes.begin(), body.bytes.end());
    client::MemoryPool pool(256, 8);
    client::PacketIn packet = support::packetFrom(pool, framed.bytes.data(), framed.bytes.size());
    packet.ReadHead();
    session.handlePacketReceive(packet);
    support::undrawn([] { engine::testing::TestClock::runFrames(1); });
}

// Sends one chat line. The fields after the text depend on the type: 1 and 3 carry two flag bytes
// and a u16, and type 1 adds a further block that ends with the name again. The other types stop
// after the text.
void chat(dal::FrontServer& session, std::uint8_t type, std::uint32_t uid, const std::string& name, const std::string& text) {
    Body body;
    body.u8(type);
    body.u32(uid);
    body.str(name);
    body.str(text);
    if (type == 1 || type == 3) {
        body.u8(1);
        body.u8(1);
        body.u16(7);
    }
    if (type == 1) {
        body.u16(0);
        body.u8(0);
        body.u32(0);
        body.str(name);
    }
    dispatch(session, 1001, body);
}

// Sends a list with one mail, then the detail of that mail. Both replies use id 77, which ties the
// text to the listed row, so the two ids must change together. The text's length is also sent as a
// number, which lets the input vary that field.
void mail(dal::FrontServer& session, const std::string& title, const std::string& text) {
    Body list;
    list.u16(1);
    list.u32(77);
    list.str(title);
    list.u8(1);
    list.u8(0);
    list.u64(1393639509);
    list.u8(1);
    dispatch(session, 1100, list);
    Body detail;
    detail.u32(77);
    detail.str(text);
    detail.u16(1);
    detail.u32(static_cast<std::uint32_t>(text.size()));
    detail.u32(1);
    detail.u16(0);
    dispatch(session, 1102, detail);
}

void bulletin(dal::FrontServer& session, const std::string& title, const std::string& markup) {
    Body body;
    body.u16(1);
    body.u8(1);
    body.str(title);
    body.str(markup);
    body.str("");
    dispatch(session, 1902, body);
}

// Appends one member row to a body that already holds the row count. Duty 0 gets a zero in the
// last field and any other duty a fixed non-zero value, so the two rows guild() sends cover both
// cases.
void member(Body& body, std::uint32_t uid, const std::string& nickname, std::uint8_t duty) {
    body.u32(uid);
    body.str(nickname);
    body.u8(0);
    body.u16(0);
    body.u8(duty);
    body.u8(1);
    body.u8(1);
    body.u16(30);
    for (int value = 0; value < 4; ++value) body.u32(10);
    body.u64(duty == 0 ? 0 : 1393639509);
}

// Sends four guild replies in turn, each followed by a frame. The ids match what
// openGuildWindows() prepared: the search row is guild 8, opened in the detail window, and the
// info reply is guild 7, set as the player's own.
void guild(dal::FrontServer& session, const std::string& name, const std::string& text, const std::string& other) {
    Body search;
    search.u16(1);
    search.u32(8);
    search.str(name);
    search.str(other);
    search.u8(2);
    search.u8(5);
    search.u32(9);
    search.str(text);
    dispatch(session, 1705, search);
    Body info;
    info.u32(7);
    info.str(name);
    info.u32(0);
    info.str(other);
    info.str(text);
    info.u32(900);
    info.u32(0);
    for (int level = 0; level < 5; ++level) info.u8(2);
    info.u64(0);
    info.u64(0);
    info.u32(0);
    dispatch(session, 1711, info);
    Body members;
    members.u16(2);
    member(members, 1001, "hero", 0);
    member(members, 2, name, 3);
    members.u16(0);
    dispatch(session, 1712, members);
    Body story;
    story.u16(2);
    // Two entries, matching the count of 2 above. The kind doubles as the entry's id and shifts
    // the last field, so the entries differ there too: 1393639510 and 1393639514.
    for (std::uint8_t kind : {1, 5}) {
        story.u32(kind);
        story.u8(kind);
        story.str(name);
        story.str(other);
        story.u8(3);
        story.u32(4);
        story.u64(1393639509u + kind);
    }
    dispatch(session, 1734, story);
}

// A draw of the icon and item the text's bytes name, then a one-key list of them.
void blessings(dal::FrontServer& session, const std::string& text) {
    std::uint32_t tplid = 0;
    // Folds the text into a 32-bit id that may wrap around: "ab" gives 97 * 31 + 98 = 3105, and an
    // empty text gives 0. Reading the bytes as unsigned keeps those above 127 from being
    // sign-extended.
    for (unsigned char c : text) tplid = tplid * 31 + c;
    Body draw;
    draw.u8(0);
    draw.u8(static_cast<std::uint8_t>(text.size() % 12));
    draw.u32(tplid);
    draw.u32(static_cast<std::uint32_t>(text.size()));
    dispatch(session, 1748, draw);
    support::undrawn([] { engine::testing::TestClock::step(0.5f); });
    Body oneKey;
    oneKey.u8(0);
    // The count must equal the passes of the loop below, which includes its upper bound. A text of
    // 10 bytes gives 10 % 8 = 2, so the count is 3 and i runs from 0 to 2.
    oneKey.u16(static_cast<std::uint16_t>(text.size() % 8 + 1));
    for (std::size_t i = 0; i <= text.size() % 8; ++i) {
        // Odd entries name item 2001 and even ones an id derived from the text, so a list of two
        // or more mixes a fixed id with arbitrary ones.
        oneKey.u32(i % 2 ? 2001 : tplid + static_cast<std::uint32_t>(i));
        oneKey.u32(static_cast<std::uint32_t>(i));
    }
    dispatch(session, 1751, oneKey);
    support::undrawn([] { engine::testing::TestClock::step(0.6f); });
}

// The text as an XML attribute value.
std::string attribute(const std::string& text) {
    std::string quoted = "\"";
    for (char c : text) {
        // Escapes just the characters that would end a double-quoted value or start markup. All
        // other bytes, broken UTF-8 included, pass unchanged to the XML reader. The result carries
        // its own quotes, so callers add none.
        switch (c) {
        case '&': quoted += "&amp;"; break;
        case '<': quoted += "&lt;"; break;
        case '"': quoted += "&quot;"; break;
        default: quoted += c;
        }
    }
    return quoted + "\"";
}

// Sends the same row twice, so the reader also meets duplicate entries. The row is pasted into the
// XML as it is, so callers must pass their texts through attribute() first.
void rankRows(dal::FrontServer& session, std::uint8_t kind, const std::string& row) {
    Body rows;
    rows.u8(kind);
    rows.u32(kind);
    rows.str("<rank><row " + row + "/><row " + row + "/></rank>");
    dispatch(session, 1762, rows);
}

// Sends three kinds of ranking rows, each with the attributes of its own kind; the last puts all
// three input texts into one row.
void story(dal::FrontServer& session, const std::string& name, const std::string& text, const std::string& other) {
    rankRows(session, 2, "uid=\"5\" nickname=" + attribute(name) + " kills=\"3\"");
    rankRows(session, 3, "uid=\"6\" nickname=" + attribute(name) + " guild_name=" + attribute(other));
    rankRows(session, 4, "win=\"true\" nickname=" + attribute(name) + " fight_nickname=" + attribute(text) +
                             " fight_guildname=" + attribute(other));
}

// Opens the guild windows before any guild reply arrives. The player's guild id is set to 7 before
// the guild info window opens, to agree with the info reply sent later. The click on the bless
// button comes last and starts the altar for blessings().
void openGuildWindows() {
    ui::guild::GuildListWindow::open();
    ui::guild::DetailWindow::open(8, 2);
    if (dal::gCharacter) dal::gCharacter->selfInfo.guildId = 7;
    if (ui::guild::GuildInfoWindow* home = ui::guild::GuildInfoWindow::open()) home->selectTab(1);
    ui::guild::StoryWindow::open();
    ui::guild::story::RangeWindow::open();
    ui::guild::story::HistoryWindow::open();
    if (ui::guild::AltarWindow* altar = ui::guild::AltarWindow::open()) altar->onMenuClick(altar->getBlessButton());
}

// A text counts as valid when decoding and encoding it again returns the very same bytes; an empty
// text passes.
bool validUtf8(const std::string& text) { return engine::utf8::encode(engine::utf8::decode(text)) == text; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static engine::Scene* scene = setUp();
    if (size < 1) return 0;
    const std::string rest(reinterpret_cast<const char*>(data + 1), size - 1);
    // The division rounds down and the last text takes the remainder: 11 bytes after the channel
    // byte give texts of 3, 3 and 5 bytes.
    const std::size_t third = rest.size() / 3;
    const std::string name = rest.substr(0, third);
    const std::string text = rest.substr(third, third);
    const std::string other = rest.substr(2 * third);
    const std::uint8_t channel = static_cast<std::uint8_t>(data[0] % 8);

    dal::FrontServer* session = dal::FrontServer::getInstance();
    if (!session) __builtin_trap();
    ui::friends::FriendWindow::open(channel == 4 ? ui::friends::FRIEND_TAB_GUILD : ui::friends::FRIEND_TAB_WORLD, 0);
    ui::mail::MailWindow::open(ui::mail::MAIL_TAB_ALL);
    ui::bulletin::BulletinWindow::open(nullptr);
    chat(*session, channel, 2002, name, text);
    // Types 3 and 1 are sent whatever the channel byte picked, so every run covers the longer chat
    // layouts.
    chat(*session, 3, 2003, name, other);
    chat(*session, 1, 2004, name, "{zs:1001|9}" + other);
    mail(*session, name, text);
    bulletin(*session, name, other);
    openGuildWindows();
    guild(*session, name, text, other);
    story(*session, name, text, other);
    blessings(*session, text);
    // The split can cut a character in two even when the whole input is valid, so each piece is
    // tested by itself. With one broken piece the labels are not checked at all.
    if (validUtf8(name) && validUtf8(text) && validUtf8(other)) {
        for (engine::Label* label : engine::testing::findAll<engine::Label>(scene)) {
            if (!validUtf8(label->getText())) __builtin_trap();
        }
    }
    // The shared GuildUtils outlives this input, so its wins are cleared to keep them from
    // reaching the next one.
    ui::guild::GuildUtils::sharedGuildUtils()->clearWins();
    support::endWindowFuzzRun(scene);
    return 0;
}
