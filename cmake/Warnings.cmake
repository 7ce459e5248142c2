# Warning flags shared by every target of the project.
add_library(corlane_warnings INTERFACE)
target_compile_options(corlane_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wcast-align -Woverloaded-virtual
  -Wimplicit-fallthrough -Wno-missing-field-initializers)
if(CORLANE_WERROR)
  target_compile_options(corlane_warnings INTERFACE -Werror)
endif()
