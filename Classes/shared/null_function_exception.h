#pragma once

#include <exception>

namespace shared {

// Thrown when an empty shared::function is called.
class null_function_exception : public std::exception {
public:
    const char* what() const noexcept override { return "null function object called"; }
};

}  // namespace shared
