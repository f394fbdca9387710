#pragma once

#include <cstddef>
#include <deque>
#include <utility>

#include "client/RefMemoryChunk.h"

namespace client {

// Moves the first n bytes of a queue of chunk references (all it holds, when fewer) to the back of
// out: whole references move over, the one the bytes end inside is shared and narrowed from the front.
template <class Out>
void moveFrontBytes(std::deque<RefMemoryChunk>& queue, std::size_t n, Out& out) {
    while (n > 0 && !queue.empty()) {
        RefMemoryChunk& front = queue.front();
        if (front.length() <= n) {
            n -= front.length();
            out.push_back(std::move(front));
            queue.pop_front();
        } else {
            out.emplace_back(front, 0, n);
            front.dropFront(n);
            n = 0;
        }
    }
}

}  // namespace client
