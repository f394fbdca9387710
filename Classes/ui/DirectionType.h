#pragma once

// A side or corner of a node, clockwise from up; button touch regions and the info bubble use it.
enum DirectionType {
    DIRECTION_CENTER = 0,
    DIRECTION_UP = 1,
    DIRECTION_UP_RIGHT = 2,
    DIRECTION_RIGHT = 3,
    DIRECTION_DOWN_RIGHT = 4,
    DIRECTION_DOWN = 5,
    DIRECTION_DOWN_LEFT = 6,
    DIRECTION_LEFT = 7,
    DIRECTION_UP_LEFT = 8,
};
