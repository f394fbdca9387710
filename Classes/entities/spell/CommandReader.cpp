/*
 * Turns nested XML elements into owned command objects. The list reader looks up each child's name
 * in a table and calls the matching function, which creates the command, copies its attributes and
 * hands nested "end", "move_end" or "at" elements back to the list reader. The recursion therefore
 * follows the nesting of the XML and stops at elements without children. Missing numbers read as
 * 0, so a sparse element still yields a command.
 */
#include "entities/spell/CommandReader.h"

#include <cstring>

#include <tinyxml2.h>

#include "engine/Log.h"
#include "entities/SoundPath.h"
#include "entities/XmlRead.h"
#include "entities/spell/CommandAoYiTpl.h"
#include "entities/spell/CommandBackTpl.h"
#include "entities/spell/CommandBlackTpl.h"
#include "entities/spell/CommandDelayTpl.h"
#include "entities/spell/CommandDoWorkTpl.h"
#include "entities/spell/CommandEffectTpl.h"
#include "entities/spell/CommandFinishTpl.h"
#include "entities/spell/CommandFlyEffectTpl.h"
#include "entities/spell/CommandMotionTpl.h"
#include "entities/spell/CommandRushTpl.h"
#include "entities/spell/CommandSoundTpl.h"

namespace entities::spell {

namespace {

using tinyxml2::XMLElement;

bool named(const XMLElement& e, const char* name) { return std::strcmp(e.Name(), name) == 0; }

// The command lists of every child named "end", appended in order.
void readEnds(const XMLElement& e, const char* childName, CommandList& commands) {
    // Several elements of the same name feed one list, because readList appends and never clears.
    xml::eachChild(e, childName, [&](const XMLElement& end) { CommandReader::readList(end, commands); });
}

void readFrameTriggers(const XMLElement& e, std::vector<CommandAtFrame>& triggers) {
    xml::eachChild(e, "at", [&](const XMLElement& at) {
        CommandAtFrame trigger;
        // Read before the nested commands, while the row scope opened by eachChild is on this
        // element; a missing frame reads as 0.
        trigger.frame = xml::u32(at, "frame");
        CommandReader::readList(at, trigger.commands);
        // The trigger has to be moved: its command list holds unique_ptr elements and cannot be
        // copied.
        triggers.push_back(std::move(trigger));
    });
}

std::unique_ptr<CommandTpl> readRush(const XMLElement& e) {
    auto rush = std::make_unique<CommandRushTpl>();
    rush->duration = xml::f32(e, "duration");
    // A missing "to" silently keeps the default destination; only a text that is present but does
    // not parse is logged. The command is kept either way.
    if (const char* to = e.Attribute("to"); to != nullptr && !rush->destination.parseFromString(to)) {
        engine::log("parse spell command position fail");
    }
    // Walks the children by hand instead of using readEnds, so that a child with any name other
    // than "end" gets logged.
    for (const XMLElement* child = e.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        if (named(*child, "end")) {
            CommandReader::readList(*child, rush->endCommands);
        } else {
            engine::log("unrecognize spell command event %s", child->Name());
        }
    }
    return rush;
}

std::unique_ptr<CommandTpl> readMotion(const XMLElement& e) {
    auto motion = std::make_unique<CommandMotionTpl>();
    motion->data = xml::optionalText(e, "data");
    motion->duration = xml::f32(e, "duration");
    motion->holdDuration = xml::f32(e, "holdDuration");
    // Children named neither "at" nor "end" are passed over without a log line, unlike in
    // readRush.
    readFrameTriggers(e, motion->frameTriggers);
    readEnds(e, "end", motion->endCommands);
    return motion;
}

std::unique_ptr<CommandTpl> readEffect(const XMLElement& e) {
    auto effect = std::make_unique<CommandEffectTpl>();
    effect->data = xml::optionalText(e, "data");
    effect->duration = xml::f32(e, "duration");
    // The result is ignored: parseFromString returns false for the null of a missing attribute and
    // for a malformed text, and the position then keeps its default, SELF_GRID_CENTER.
    effect->position.parseFromString(e.Attribute("pos"));
    readFrameTriggers(e, effect->frameTriggers);
    readEnds(e, "end", effect->endCommands);
    return effect;
}

std::unique_ptr<CommandTpl> readFlyEffect(const XMLElement& e) {
    auto fly = std::make_unique<CommandFlyEffectTpl>();
    fly->data = xml::optionalText(e, "data");
    // As in readEffect, an end point that is missing or does not parse keeps its default and is
    // not logged.
    fly->start.parseFromString(e.Attribute("from"));
    fly->destination.parseFromString(e.Attribute("to"));
    fly->duration = xml::f32(e, "duration");
    fly->standDuration = xml::f32(e, "standDuration");
    fly->repeat = xml::flag(e, "repeat");
    fly->aim = xml::flag(e, "aim");
    fly->scaleEnabled = xml::flag(e, "scaleEnable");
    fly->scaleFrom = xml::f32(e, "scaleFrom");
    fly->scaleTo = xml::f32(e, "scaleTo");
    fly->scaleDuration = xml::f32(e, "scaleDuration");
    readEnds(e, "end", fly->endCommands);
    // The two lists are read in separate passes, so the order of "end" and "move_end" children
    // relative to each other is not kept.
    readEnds(e, "move_end", fly->flightEndCommands);
    return fly;
}

// Shared by the commands whose only attribute is "delay"; T needs a default constructor and a
// float member of that name.
template <typename T>
std::unique_ptr<CommandTpl> readDelayed(const XMLElement& e) {
    auto command = std::make_unique<T>();
    command->delay = xml::f32(e, "delay");
    return command;
}

std::unique_ptr<CommandTpl> readDoWork(const XMLElement& e) {
    auto work = std::make_unique<CommandDoWorkTpl>();
    work->beatBack = xml::flag(e, "beatBack");
    work->beatBackDuration = xml::f32(e, "beatBackDuration");
    work->shakeDuration = xml::f32(e, "shakeDuration");
    work->shakeRate = xml::f32(e, "shakeRate");
    work->shakeDecay = xml::f32(e, "shakeDecay");
    return work;
}

std::unique_ptr<CommandTpl> readBlack(const XMLElement& e) {
    auto black = std::make_unique<CommandBlackTpl>();
    black->duration = xml::f32(e, "duration");
    return black;
}

std::unique_ptr<CommandTpl> readAoYi(const XMLElement& e) {
    auto aoyi = std::make_unique<CommandAoYiTpl>();
    readEnds(e, "end", aoyi->endCommands);
    return aoyi;
}

std::unique_ptr<CommandTpl> readDelay(const XMLElement& e) {
    auto delay = std::make_unique<CommandDelayTpl>();
    delay->duration = xml::f32(e, "duration");
    readEnds(e, "end", delay->endCommands);
    return delay;
}

std::unique_ptr<CommandTpl> readSound(const XMLElement& e) {
    auto sound = std::make_unique<CommandSoundTpl>();
    // Each path is built from its own attribute; no fallback from one gender to the other happens
    // here.
    sound->maleSound = soundPath(e.Attribute("name"));
    sound->femaleSound = soundPath(e.Attribute("name_female"));
    return sound;
}

// Links an element name to the function that builds its command. Each function returns a new
// object whose ownership passes to the caller.
struct ElementReader {
    const char* name;
    std::unique_ptr<CommandTpl> (*read)(const XMLElement&);
};

// Lookup is by name, so the order of entries carries no meaning as long as the names stay
// distinct. A new command type needs an entry here, or its elements are logged and skipped.
constexpr ElementReader kReaders[] = {
    {"rush", readRush},
    {"motion", readMotion},
    {"effect", readEffect},
    {"fly_effect", readFlyEffect},
    {"back", readDelayed<CommandBackTpl>},
    {"finish", readDelayed<CommandFinishTpl>},
    {"do_work", readDoWork},
    {"black", readBlack},
    {"aoyi", readAoYi},
    {"delay", readDelay},
    {"sound", readSound},
};

}  // namespace

void CommandReader::readList(const XMLElement& parent, CommandList& commands) {
    for (const XMLElement* child = parent.FirstChildElement(); child != nullptr; child = child->NextSiblingElement()) {
        const ElementReader* reader = nullptr;
        // The scan runs to the end of the table without a break, so a repeated name would resolve
        // to its last entry.
        for (const ElementReader& candidate : kReaders) {
            if (named(*child, candidate.name)) {
                reader = &candidate;
            }
        }
        if (reader == nullptr) {
            engine::log("unrecognize spell command=%s", child->Name());
            continue;
        }
        // The reader may call readList again for nested elements, but on lists inside the new
        // command, so this list only grows by one entry per recognised child, in document order.
        commands.push_back(reader->read(*child));
    }
}

}  // namespace entities::spell
