# The game for the browser, with Emscripten: the engine layer, the game and src/app on the web backend
# instead of SDL, linked into build-web/zonko.{js,wasm,data} beside the page, index.html. No tests and no tools are built here.

set(web_dir ${CMAKE_SOURCE_DIR}/src/platform/web)
set(CMAKE_CXX_FLAGS_RELEASE "-O2")
set(CMAKE_EXE_LINKER_FLAGS_RELEASE "-O2")
# The game catches exceptions (bad data files, for one) and its routines hand over to each other by
# tail calls (symmetric transfer: Chromium and Firefox have them); the browser's standard library names the
# coroutine types only under std::experimental and lacks the ranges algorithms: compat/ adds both.
add_compile_options(-fexceptions -mtail-call)
include_directories(BEFORE SYSTEM ${web_dir}/compat)
add_compile_options("SHELL:-include ${web_dir}/compat/ranges_algorithms.h")

# fmt (header-only), nlohmann-json and CLI11 from the Debian -dev packages, without the rest of
# /usr/include, whose C library headers are the desktop's.
set(web_headers ${CMAKE_BINARY_DIR}/include)
file(MAKE_DIRECTORY ${web_headers})
foreach(dir fmt nlohmann CLI)
  if(NOT EXISTS /usr/include/${dir})
    message(FATAL_ERROR "/usr/include/${dir} is missing: install libfmt-dev, nlohmann-json3-dev and libcli11-dev")
  endif()
  file(CREATE_LINK /usr/include/${dir} ${web_headers}/${dir} SYMBOLIC)
endforeach()
add_library(zonko_web_headers INTERFACE)
target_include_directories(zonko_web_headers SYSTEM INTERFACE ${web_headers})
target_compile_definitions(zonko_web_headers INTERFACE FMT_HEADER_ONLY)
add_library(fmt::fmt ALIAS zonko_web_headers)
add_library(nlohmann_json::nlohmann_json ALIAS zonko_web_headers)
add_library(CLI11::CLI11 ALIAS zonko_web_headers)

include(cmake/ZonkoModules.cmake)

# The game reaches the room service through the same client as on the desktop, over the page's WebSocket.
set(ZONKO_GAME_PLATFORM_DEPS zonko_net)
include(cmake/ZonkoGame.cmake)
# The networking service and the games service's client without the desktop's connections (Boost.Beast on
# network threads, the room service inside the game): the protocol, the in-process hub and the clients,
# with the browser's transport (src/platform/web/net/) in their place.
zonko_module(zonko_net       src/platform/web/net         DEPS zonko_core zonko_services)
foreach(source platform/net/Network platform/net/RoomClient platform/net/InProcessTransport
        platform/net/GamesServiceClient rooms/Protocol rooms/RoomHub rooms/ServerSettings rooms/ServiceAddress
        leaderboard/BoardProtocol)
  target_sources(zonko_net PRIVATE ${CMAKE_SOURCE_DIR}/src/${source}.cpp)
endforeach()
zonko_module(zonko_web       src/platform/web             DEPS zonko_media zonko_tween zonko_services zonko_headless)
# The window's letterbox and fill shapes are plain geometry, shared with the canvas.
target_sources(zonko_web PRIVATE src/platform/sdl/Letterbox.cpp src/platform/sdl/Mesh.cpp)

# src/app without the desktop window.
file(GLOB app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/*.cpp ${CMAKE_SOURCE_DIR}/src/app/autoplay/*.cpp)
list(FILTER app_sources EXCLUDE REGEX "/(WindowHandOver|GamesServiceSetup)\\.cpp$")
# The browser's own ways to the outside services and the page's hooks (src/app/web/, beside its main()).
file(GLOB browser_app_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/app/web/*.cpp)
list(FILTER browser_app_sources EXCLUDE REGEX "/BrowserMain\\.cpp$")
list(APPEND app_sources ${browser_app_sources})
add_library(zonko_app STATIC ${app_sources})
target_include_directories(zonko_app PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(zonko_app PUBLIC zonko_game zonko_foundation zonko_headless zonko_web zonko_web_headers)
target_compile_definitions(zonko_app PUBLIC ZONKO_DATA_DIR="/data")
# Clang reads a precompiled header lazily: the headers nearly every file includes (the standard library,
# fmt, header-only here, and nlohmann-json), two thirds of a file's compile, are parsed once per library.
foreach(library zonko_core zonko_ui zonko_tween zonko_media zonko_services zonko_headless zonko_foundation
        zonko_game zonko_web zonko_app)
  target_precompile_headers(${library} PRIVATE <algorithm> <functional> <map> <memory> <optional> <string>
                            <string_view> <vector> <fmt/format.h> <nlohmann/json.hpp>)
endforeach()

add_executable(zonko src/app/web/BrowserMain.cpp)
target_link_libraries(zonko PRIVATE zonko_app)
set_target_properties(zonko PROPERTIES SUFFIX ".js")
target_link_options(zonko PRIVATE
  -fexceptions
  -mtail-call
  -sALLOW_MEMORY_GROWTH=1
  -sINITIAL_MEMORY=64MB
  -sENVIRONMENT=web
  "-sEXPORTED_RUNTIME_METHODS=[allocateUTF8,UTF8ToString]"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]"
  --pre-js ${web_dir}/page.js
  --preload-file ${CMAKE_SOURCE_DIR}/data@/data)
file(GLOB_RECURSE web_content CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
set_property(TARGET zonko APPEND PROPERTY LINK_DEPENDS ${web_dir}/page.js ${web_content})
configure_file(${web_dir}/index.html ${CMAKE_BINARY_DIR}/index.html COPYONLY)
# The page's settings beside the module, for whoever serves the page to edit (PageSettings.h).
configure_file(${web_dir}/page-settings.json ${CMAKE_BINARY_DIR}/page-settings.json COPYONLY)
# The text font travels with the page (emoji come from the browser's own font).
foreach(style Regular Bold)
  configure_file(/usr/share/fonts/truetype/quicksand/Quicksand-${style}.ttf ${CMAKE_BINARY_DIR}/fonts/Quicksand-${style}.ttf COPYONLY)
endforeach()
