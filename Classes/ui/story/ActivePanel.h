#pragma once

#include "engine/Node.h"

namespace ui::story {

// Least form of the activities tab: an empty node until the activity stages are built.
class ActivePanel : public engine::Node {
public:
    static ActivePanel* create();
};

}  // namespace ui::story
