# The WebAssembly build (the `wasm` preset, Debian's emscripten): the layers below the Qt front
# end, the runner and the web module, with the unit tests run under node. What the native build
# finds installed comes from Debian's sources here, built with emcc.

# The runtime's failure guard and the runner's bad lines rely on C++ exceptions, which emscripten
# ignores by default. WebAssembly's own exceptions, not emscripten's JavaScript ones: no JavaScript
# wrapper around each call that may throw: a fifth less code. No threads: a browser delivers its
# events on the main thread.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions -sALLOW_MEMORY_GROWTH=1)
set(AMORT_THREADS OFF)

# Built for size: the page downloads the module. Every target of this build, the unit tests and
# the runner as well, so that they test the code the page ships.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -DNDEBUG")

# Programs run under node (the runner, the tests) read the real files and standard streams, and
# exit with their status. The web module replaces these with its own (src/web/).
add_link_options(-sNODERAWFS=1 -sENVIRONMENT=node -sEXIT_RUNTIME=1)

# GoogleTest from Debian's sources (libgtest-dev ships them in /usr/src/googletest).
set(gtest_disable_pthreads ON CACHE BOOL "GoogleTest without threads" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)

# nlohmann-json is header-only: its folder alone, since the host's other headers must not be seen.
set(AMORT_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${AMORT_HOST_HEADERS})
if(NOT EXISTS ${AMORT_HOST_HEADERS}/nlohmann)
  file(CREATE_LINK /usr/include/nlohmann ${AMORT_HOST_HEADERS}/nlohmann SYMBOLIC)
endif()
add_library(amort_nlohmann_json INTERFACE)
target_include_directories(amort_nlohmann_json SYSTEM INTERFACE ${AMORT_HOST_HEADERS})
add_library(nlohmann_json::nlohmann_json ALIAS amort_nlohmann_json)
