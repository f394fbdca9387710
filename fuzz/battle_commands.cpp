// Arbitrary bytes to the battle command readers, the chat link and bulletin markup parsers, and
// arbitrary XML to the navmesh and spell command readers followed by a path search. The first
// byte picks the target.
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <tinyxml2.h>

#include "client/MemoryPool.h"
#include "client/PacketIn.h"
#include "client/RefMemoryChunk.h"
#include "engine/AutoreleasePool.h"
#include "engine/Files.h"
#include "entities/BulletinInfo.h"
#include "entities/ChatInfo.h"
#include "entities/GameActionAddBuffInfo.h"
#include "entities/GameCommandCastSpell.h"
#include "entities/GameCommandCreatureChangePos.h"
#include "entities/GameCommandCreatureUpdate.h"
#include "entities/GameCommandGuildTeamUpdate.h"
#include "entities/GameCommandInvokeBuff.h"
#include "entities/GameCommandInvokeSpell.h"
#include "entities/GameCommandRemoveBuff.h"
#include "entities/GameCommandStop.h"
#include "entities/GameCommandUpdateGlobalDamageRate.h"
#include "entities/GameCommandWaveUpdate.h"
#include "entities/GameCreatureInfo.h"
#include "entities/GameSpellInfo.h"
#include "entities/TemplateLoader.h"
#include "entities/spell/CommandReader.h"
#include "navmesh/MapData.h"
#include "navmesh/MapDataReader.h"
#include "navmesh/NavigateMesh.h"
#include "support/FuzzRecords.h"
#include "support/PacketBytes.h"

namespace {

// The few templates the command readers resolve; every other table is empty.
const std::array<std::pair<const char*, const char*>, 4> kTemplates = {{
    {"tpl/item.xml", R"(<i><item tplid="2001" name="g" icon="g" description="d" quality="2" recycle_price="1"><prop prop_type="1"/></item></i>)"},
    {"tpl/monster.xml", R"(<m><monster monster_id="101" name="w" description="d" reskey="w" level="1"/></m>)"},
    {"tpl/army.xml", R"(<a><army type="1" name="s" description="d" reskey="s" spell_name="n" spell_description="d"/></a>)"},
    {"tpl/spell.xml", R"(<s><spell spell_id="11" name="s" description="d" reskey="r" group_id="11"/><spell_base spell_id="900" name="b" description="d" reskey="r"/></s>)"},
}};

// Builds a throwaway resource root in a fresh temporary directory and loads the template store
// from it.
void setUpTemplates() {
    char pattern[] = "/tmp/fuzz-battle-XXXXXX";
    const std::string root = std::string(mkdtemp(pattern)) + "/";
    mkdir((root + "tpl").c_str(), 0700);
    mkdir((root + "config").c_str(), 0700);
    // A bare root element makes each of these tables well-formed XML without any rows.
    for (const char* table : {"tpl/level.xml", "tpl/buildings.xml", "tpl/technologies.xml", "tpl/map.xml", "tpl/story.xml",
                              "config/chapterDisplayRules.xml", "tpl/quest.xml", "config/spellCommandSet.xml",
                              "config/skill.xml", "tpl/make_rule.xml", "config/drama.xml", "config/mazeReward.xml"}) {
        std::ofstream(root + table, std::ios::binary) << "<r/>";
    }
    for (const auto& [name, content] : kTemplates) {
        std::ofstream(root + name, std::ios::binary) << content;
    }
    // The root has to be set before the parse, which is to find the files just written. It ends in
    // a slash because names are appended to it directly.
    engine::Files::getInstance()->setResourceRoot(root);
    entities::TemplateLoader::getInstance()->parse();  // later tables are missing: the store keeps these
}

// Reads one command of the given type; a read that returns false ends the matter. Only a spell
// invocation is taken further, its buffs being put on a creature and played out.
template <typename Command>
void readCommand(client::PacketIn& packet) {
    Command command;
    if (command.readFromPacket(packet)) {
        // Decided at compile time, since the body uses a spell member that the other command types
        // need not have.
        if constexpr (std::is_same_v<Command, entities::GameCommandInvokeSpell>) {
            entities::GameCreatureInfo creature(entities::CREATURE_MONSTER);
            for (const auto& action : command.spell->actions) {
                if (const auto* buff = action->toAddBuff()) {
                    // The cast keeps the low eight bits, so a count of 300 would arrive as 44.
                    creature.addBuff(buff->buffType, static_cast<uint8_t>(buff->turns));
                }
            }
            std::vector<entities::GameBuffType> ended;
            // The call does all the work and the body stays empty. The loop relies on the creature
            // eventually returning false; buffs that never run out would show up as a hang.
            while (creature.turnUpdateBuff(ended)) {
            }
        }
    }
}

using Reader = void (*)(client::PacketIn&);
// The position in this table is part of the input format: reordering or adding entries changes
// which reader a stored input reaches.
constexpr Reader kCommandReaders[] = {
    readCommand<entities::GameCommandCreatureUpdate>,  readCommand<entities::GameCommandCreatureChangePos>,
    readCommand<entities::GameCommandWaveUpdate>,      readCommand<entities::GameCommandInvokeSpell>,
    readCommand<entities::GameCommandCastSpell>,       readCommand<entities::GameCommandUpdateGlobalDamageRate>,
    readCommand<entities::GameCommandInvokeBuff>,      readCommand<entities::GameCommandRemoveBuff>,
    readCommand<entities::GameCommandGuildTeamUpdate>, readCommand<entities::GameCommandStop>,
};

// Takes the selector already divided by five and wraps it over the table, so every value names a
// reader.
void fuzzCommand(uint8_t which, const uint8_t* data, size_t size) {
    // Declared before the packet so that it is destroyed after it.
    client::MemoryPool pool(64, 16);
    client::PacketIn packet = support::packetFrom(pool, data, size);
    // Only standard exceptions count as a normal end; anything else thrown leaves the function and
    // stops the fuzzer.
    try {
        kCommandReaders[which % std::size(kCommandReaders)](packet);
    } catch (const std::exception&) {
        // running out of data ends the read
    }
}

void fuzzNavmesh(const std::string& text) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) != tinyxml2::XML_SUCCESS || doc.RootElement() == nullptr) {
        return;
    }
    std::unique_ptr<navmesh::MapData> data = navmesh::MapDataReader::read(*doc.RootElement());
    // The first and last polygons are taken below, which needs a list that is not empty.
    if (data == nullptr || data->polygons().empty()) {
        return;
    }
    navmesh::NavigateMesh nav;
    nav.loadMeshData(*data);
    const navmesh::Mesh& first = *data->polygons().front();
    const navmesh::Mesh& last = *data->polygons().back();
    // Searches from the first polygon's centre to the last one's; with a single polygon both ends
    // are the same point.
    nav.pathFinding(first.centroid, last.centroid);
    // The second goal lies one unit past the last polygon's upper bounds on both axes, hence
    // outside that polygon, to try a goal that may be off the mesh.
    nav.pathFinding(first.centroid, navmesh::Vertex(last.maxX + 1, last.maxY + 1));
}

// Text that does not parse, or has no root element, is dropped; the commands read from the rest
// are discarded on return.
void fuzzSpellCommands(const std::string& text) {
    tinyxml2::XMLDocument doc;
    if (doc.Parse(text.data(), text.size()) == tinyxml2::XML_SUCCESS && doc.RootElement() != nullptr) {
        entities::spell::CommandList commands;
        entities::spell::CommandReader::readList(*doc.RootElement(), commands);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initialiser runs once per process, so the templates are written and parsed for the
    // first input only and shared by the later ones.
    static const bool ready = (setUpTemplates(), true);
    (void)ready;
    // Without a first byte there is no target to pick, and the size minus one below would wrap
    // around.
    if (size == 0) {
        return 0;
    }
    const uint8_t which = data[0];
    // Built with an explicit length, so zero bytes inside the input are kept.
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    // The remainder picks the target and the quotient the command reader: 35 gives target 0 and
    // reader 7, the buff removal, while 23 gives target 3, the navmesh.
    switch (which % 5) {
    case 0:
        fuzzCommand(static_cast<uint8_t>(which / 5), data + 1, size - 1);
        break;
    // The braces limit the scope of the local, as later cases may not jump past its
    // initialisation.
    case 1: {
        entities::ChatInfo line;
        line.message = text;
        line.convertContent();
        break;
    }
    case 2:
        // Constructing the temporary is the whole exercise; it is destroyed at the end of the
        // statement.
        entities::BulletinInfo(entities::BulletinType(1), "", text, "");
        break;
    case 3:
        fuzzNavmesh(text);
        break;
    default:
        fuzzSpellCommands(text);
        break;
    }
    // Drained after the target has returned, so that autoreleased objects do not pile up from one
    // input to the next.
    engine::AutoreleasePool::getInstance().drain();
    support::clearRunRecords();
    return 0;
}
