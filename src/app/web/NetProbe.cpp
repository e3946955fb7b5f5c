/*
 * Lets the page drive the network service by text commands and read back what came of them.
 * zonko_net passes a command to RunCommand, which calls the service without waiting for callbacks;
 * those are noted as JSON in a shared, bounded list, and the "roomClient" dump provider reports
 * that list with the address, connection state and room. Callbacks raised before RegisterNetProbe
 * has run are not in the list.
 */
#include "app/web/NetProbe.h"

#include <charconv>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

#include <emscripten.h>
#include <nlohmann/json.hpp>

#include "app/Managers.h"
#include "platform/headless/DumpProviders.h"
#include "platform/net/Network.h"
#include "rooms/ServerSettings.h"

namespace Zonko {

namespace {

using nlohmann::json;
using Heard = std::deque<json>;
// Once 64 notes are held, each further one drops the oldest, so a long session cannot grow the
// list without end.
constexpr size_t kMostHeard = 64;

// An int32_t or a string keeps its value; whatever else the variant holds becomes JSON null.
json PayloadJson(const Engine::EventPayload& payload) {
    if (const auto* number = std::get_if<int32_t>(&payload)) return *number;
    if (const auto* text = std::get_if<std::string>(&payload)) return *text;
    return nullptr;
}

json PlayerJson(const Engine::NetPlayer& player) { return {{"actor", player.actorNumber}, {"nickName", player.nickName}}; }

json RoomJson(const Engine::NetRoom* room, int localActor) {
    if (!room) return nullptr;
    json players = json::array();
    for (const auto& player : room->players) players.push_back(PlayerJson(player));
    return {{"name", room->name}, {"localActor", localActor}, {"master", room->masterClientId}, {"players", players}};
}

// Each handler holds its own copy of the shared pointer, so the list lives as long as any of them.
// The world is held by reference and must outlive the subscriptions.
void Listen(Engine::World& world, Engine::INetworkService& service, std::shared_ptr<Heard> heard) {
    const auto note = [&world, heard](const char* callback, json said = json::object()) {
        said["callback"] = callback;
        said["frame"] = world.time().frameCount();
        heard->push_back(std::move(said));
        if (heard->size() > kMostHeard) heard->pop_front();
    };
    // These makers keep only the pointer to the callback's name, which works because the callers
    // pass string literals.
    const auto plain = [note](const char* callback) { return [note, callback] { note(callback); }; };
    const auto refusal = [note](const char* callback) {
        return [note, callback](int code, const std::string& message) { note(callback, {{"code", code}, {"message", message}}); };
    };
    const auto player = [note](const char* callback) {
        return [note, callback](const Engine::NetPlayer& who) { note(callback, {{"player", PlayerJson(who)}}); };
    };
    const auto cause = [note](const char* callback) { return [note, callback](int why) { note(callback, {{"cause", why}}); }; };
    service.OnConnectedToMaster.Subscribe(plain("OnConnectedToMaster"));
    service.OnCreatedRoom.Subscribe(plain("OnCreatedRoom"));
    service.OnJoinedRoom.Subscribe(plain("OnJoinedRoom"));
    service.OnLeftRoom.Subscribe(plain("OnLeftRoom"));
    service.OnCreateRoomFailed.Subscribe(refusal("OnCreateRoomFailed"));
    service.OnJoinRoomFailed.Subscribe(refusal("OnJoinRoomFailed"));
    service.OnPlayerEnteredRoom.Subscribe(player("OnPlayerEnteredRoom"));
    service.OnPlayerLeftRoom.Subscribe(player("OnPlayerLeftRoom"));
    service.OnConnectFailed.Subscribe(cause("OnConnectFailed"));
    service.OnConnectionFailed.Subscribe(cause("OnConnectionFailed"));
    service.OnDisconnected.Subscribe(cause("OnDisconnected"));
    service.OnEvent.Subscribe([note](uint8_t code, const Engine::EventPayload& payload, int sender) {
        note("OnEvent", {{"code", code}, {"payload", PayloadJson(payload)}, {"sender", sender}});
    });
}

// The first word of `command`, and the rest after one space.
std::pair<std::string_view, std::string_view> SplitWord(std::string_view command) {
    // "raise 7 hello there" gives "raise" and "7 hello there"; without a space the rest is empty.
    // Both views point into the command's own characters, so they must not outlive it.
    const size_t space = command.find(' ');
    if (space == std::string_view::npos) return {command, {}};
    return {command.substr(0, space), command.substr(space + 1)};
}

bool Connect(Engine::World& world, Engine::INetworkService& service, std::string_view nickName) {
    const auto& settings = world.System<GameContent>().settings;
    Engine::NetworkSettings connection;
    connection.serverAddress = settings.roomServiceAddress;
    connection.allowEmbeddedServer = settings.startRoomServiceInGame;
    connection.nickName = std::string(nickName);
    return service.ConnectUsingSettings(connection, Zonko::Rooms::ServerSettings{}.gameVersion);
}

bool Raise(Engine::INetworkService& service, std::string_view codeAndText) {
    const auto [codeText, text] = SplitWord(codeAndText);
    unsigned code = 0;
    const auto [end, error] = std::from_chars(codeText.data(), codeText.data() + codeText.size(), code);
    // The whole word must be a number from 0 to 255: "7" passes, while "", "7x", "-1" and "256"
    // are refused, so the cast below cannot lose bits.
    if (error != std::errc{} || end != codeText.data() + codeText.size() || code > 255) return false;
    return service.RaiseEvent(static_cast<uint8_t>(code), std::string(text));
}

// Gives 1 when the service took the call, 0 when it or the parsing refused, -1 for an unknown
// verb. A 1 is not the final outcome, which is left to the callbacks.
int RunCommand(Engine::World& world, std::string_view command) {
    auto& service = world.System<Engine::Network>().service();
    const auto [verb, rest] = SplitWord(command);
    bool taken = false;
    if (verb == "connect") taken = Connect(world, service, rest);
    else if (verb == "create") taken = service.CreateRoom(rest, Engine::RoomOptions{}, {});
    else if (verb == "join") taken = service.JoinRoom(rest);
    else if (verb == "raise") taken = Raise(service, rest);
    else if (verb == "leave") taken = service.LeaveRoom();
    else if (verb == "disconnect") {
        service.Disconnect();
        taken = true;
    } else {
        return -1;
    }
    return taken ? 1 : 0;
}

}  // namespace

void RegisterNetProbe(Engine::World& world) {
    auto heard = std::make_shared<Heard>();
    Listen(world, world.System<Engine::Network>().service(), heard);
    // The provider asks the service anew at each dump, so it shows the state of that moment; its
    // copy of the pointer shares the list the handlers fill.
    world.System<Engine::DumpProviders>().Register("roomClient", [&world, heard] {
        const auto& service = world.System<Engine::Network>().service();
        return json{{"address", world.System<GameContent>().settings.roomServiceAddress},
                    {"connected", service.IsConnected()},
                    {"room", RoomJson(service.CurrentRoom(), service.LocalActorNumber())},
                    {"heard", json(*heard)}};
    });
}

}  // namespace Zonko

// C linkage keeps the exported name plain, and the keep-alive mark stops the linker from dropping
// a function that no C++ code here calls. It gives -1 as well when there is no current world or
// the command is null.
extern "C" EMSCRIPTEN_KEEPALIVE int zonko_net(const char* command) {
    if (!Engine::World::HasCurrent() || !command) return -1;
    return Zonko::RunCommand(Engine::World::Current(), command);
}
