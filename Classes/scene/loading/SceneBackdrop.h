#pragma once

namespace engine {
class Node;
}

namespace scene::loading {

// The start-up screens' backdrop around a centre: the background, the two heroes and the logo.
void addBackdrop(engine::Node* parent);
// The background and the two heroes around (0, 0).
void addHeroes(engine::Node* parent);

}  // namespace scene::loading
