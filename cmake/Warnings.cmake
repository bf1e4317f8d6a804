# One set of warnings for every target of the project.
add_library(ridgelift_warnings INTERFACE)
target_compile_options(ridgelift_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wsign-conversion -Wnon-virtual-dtor
  -Wold-style-cast -Woverloaded-virtual -Wnull-dereference -Wimplicit-fallthrough)
if(RIDGELIFT_WARNINGS_AS_ERRORS)
  target_compile_options(ridgelift_warnings INTERFACE -Werror)
endif()

# A static library of one layer: every .cpp of its directory (sub-directories excluded), linked to
# the layers it names.
function(ridgelift_layer_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARGN} PRIVATE ridgelift_warnings)
endfunction()
