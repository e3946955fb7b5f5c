# The engine layer and the game, the same on every platform: one library per folder so a subsystem
# builds and tests on its own. The including file has set up fmt::fmt and nlohmann_json::nlohmann_json,
# and names in ZONKO_GAME_PLATFORM_DEPS what the game links beyond these on its platform.

zonko_module(zonko_core      src/platform                 DEPS fmt::fmt)
zonko_module(zonko_ui        src/platform/ui              DEPS zonko_core)
zonko_module(zonko_tween     src/platform/tween           DEPS zonko_ui)
zonko_module(zonko_media     src/platform/audio src/platform/animation src/platform/particles DEPS zonko_ui)
zonko_module(zonko_services  src/platform/services        DEPS zonko_core nlohmann_json::nlohmann_json)
zonko_module(zonko_headless  src/platform/headless        DEPS zonko_media zonko_tween zonko_services nlohmann_json::nlohmann_json)
zonko_module(zonko_foundation src/foundation              DEPS zonko_core zonko_services)
# The game's subsystems call each other through the registry in both directions (GameManager and
# UIManager, say), so they form one library; each keeps its own folder and its own test program.
zonko_module(zonko_game      src/playerdata src/questions src/questions/panels src/questions/tools src/gameflow
             src/presentation src/presentation/scene src/presentation/scene/panels src/presentation/effects
             src/progression src/multiplayer src/services
             DEPS zonko_foundation zonko_services zonko_ui zonko_tween zonko_media nlohmann_json::nlohmann_json
             ${ZONKO_GAME_PLATFORM_DEPS})
