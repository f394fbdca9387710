# Warnings are errors in our own code.
function(game_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports std::string's own copies as overlapping at -O3 (a known false positive).
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
endfunction()
