# Warning flags shared by every target of the project.
add_library(corlane_warnings INTERFACE)
target_compile_options(corlane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wimplicit-fallthrough -Wno-missing-field-initializers)
# GCC 12 optimising reports overlapping copies inside std::string's own operator+ and insert,
# which cannot overlap (GCC bug 105329); the release build would list dozens of them.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(corlane_warnings INTERFACE $<$<CONFIG:Release,RelWithDebInfo>:-Wno-restrict>)
endif()
if(CORLANE_WERROR)
  target_compile_options(corlane_warnings INTERFACE -Werror)
endif()
