#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace entities::spell {

// One animation command of a spell; subclasses own the commands they run later.
class CommandTpl {
public:
    enum Type : int32_t {
        RUSH = 0, MOTION = 1, EFFECT = 2, FLY_EFFECT = 3, BACK = 4, FINISH = 5,
        DO_WORK = 6, BLACK = 7, AOYI = 8, DELAY = 9, SOUND = 10,
    };

    explicit CommandTpl(int32_t commandType) : type(commandType) {}
    virtual ~CommandTpl() = default;
    CommandTpl(const CommandTpl&) = delete;
    CommandTpl& operator=(const CommandTpl&) = delete;

    const int32_t type;
};

using CommandList = std::vector<std::unique_ptr<CommandTpl>>;

}  // namespace entities::spell
