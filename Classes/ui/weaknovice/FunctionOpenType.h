/*
 * Numbers the features from 1 without gaps; FunctionOpen.cpp uses the value less 1 as a table
 * index, so both must keep one order.
 */
#pragma once

namespace ui::weaknovice {

// The feature a new-function card announces.
enum FunctionOpenType : int {
    FUNCTION_OPEN_HOROSCOPE = 1,
    FUNCTION_OPEN_WORKSHOP = 2,
    FUNCTION_OPEN_GUILD = 3,
    FUNCTION_OPEN_GOLD = 4,
    FUNCTION_OPEN_SOUL = 5,
    FUNCTION_OPEN_FRIEND = 6,
    FUNCTION_OPEN_ARMY = 7,
    FUNCTION_OPEN_SPELL = 8,
    FUNCTION_OPEN_AUTO_FIGHT = 9,
    FUNCTION_OPEN_STAMP = 10,
    FUNCTION_OPEN_TUTORIAL = 11,
};

}  // namespace ui::weaknovice
