# Warning and sanitizer flags shared by every target of the project.
function(tolvanik_set_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wshadow)
  if(TOLVANIK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(TOLVANIK_SANITIZE)
    set(checks address,undefined)
    # A float converted to an integer it does not fit is undefined; only
    # clang checks for it (make test builds with clang for that reason).
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
      set(checks ${checks},float-cast-overflow)
    endif()
    target_compile_options(${target} PRIVATE -fsanitize=${checks}
                                             -fno-sanitize-recover=all
                                             -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=${checks})
    # The fuzzing tree: every library records the code it runs, which
    # guides the fuzzing engine.
    if(TOLVANIK_FUZZ)
      target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
    endif()
  endif()
endfunction()

# A library made of every .cpp file of its folder; headers are included
# by folder name from the project root ("calc/plan.h").
function(tolvanik_add_library name)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(sources)
    add_library(${name} STATIC ${sources})
  else()
    add_library(${name} INTERFACE)
  endif()
  if(sources)
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARGN})
    tolvanik_set_options(${name})
  else()
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
endfunction()
