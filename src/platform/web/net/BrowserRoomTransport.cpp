/*
 * Moves room protocol frames between a client's inbox and a WebSocket that the page holds under an
 * integer id. Open asks the page for the socket, Send passes bytes straight out, and Poll turns
 * the page's queued happenings into inbox entries until the queue is empty or the connection ends.
 * The factories at the end build the room and games clients over this transport, each giving its
 * client a function that makes transports.
 */
#include "platform/web/net/BrowserRoomTransport.h"

#include <cstdlib>

#include <emscripten.h>

#include "platform/net/GamesServiceClient.h"
#include "platform/net/Network.h"
#include "platform/net/RoomClient.h"
#include "platform/web/net/PageSettings.h"

namespace Engine {

using namespace Zonko::Rooms;

namespace {

// What page.js's socketNext answers.
enum class Happening { None = 0, Opened = 1, Frame = 2, Closed = 3 };

EM_JS(int, JsSocketOpen, (const char* url), { return Module.zonko.socketOpen(UTF8ToString(url)); });
EM_JS(void, JsSocketSend, (int socket, const uint8_t* bytes, int length), { Module.zonko.socketSend(socket, bytes, length); });
EM_JS(void, JsSocketClose, (int socket), { Module.zonko.socketClose(socket); });
EM_JS(int, JsSocketNext, (int socket, int* frame), { return Module.zonko.socketNext(socket, frame); });

std::unique_ptr<IRoomTransport> TransportTo(std::string_view url) {
    // A bad address becomes "", which Open reports through the inbox, so the client sees it as one
    // more failed connection and needs no separate error path.
    return std::make_unique<BrowserRoomTransport>(ParseBrowserServiceUrl(url).value_or(""));
}

}  // namespace

BrowserRoomTransport::BrowserRoomTransport(std::string url) : _url(std::move(url)) {}

// Without this the page would keep the socket under an id nobody holds any more.
BrowserRoomTransport::~BrowserRoomTransport() { Close(); }

void BrowserRoomTransport::Open(std::shared_ptr<Inbox> inbox) {
    // _inbox is never cleared, so one transport serves one connection: a second Open does nothing,
    // even after the first has ended.
    if (_inbox) return;
    _inbox = std::move(inbox);
    // _socket stays 0 here, which turns later calls of Send, Close and Poll into no-ops.
    if (_url.empty()) return _inbox->Push({Incoming::Kind::Closed, {}, DisconnectCause::ServerUnreachable});
    _socket = JsSocketOpen(_url.c_str());
    _openedAtMs = emscripten_get_now();
}

void BrowserRoomTransport::Send(Frame frame) {
    if (_socket) JsSocketSend(_socket, frame.data(), static_cast<int>(frame.size()));
}

// Pushes nothing to the inbox: a Closed entry comes from Finish or from a failed Open, not from a
// client closing by itself.
void BrowserRoomTransport::Close() {
    if (!_socket) return;
    JsSocketClose(_socket);
    _socket = 0;
}

void BrowserRoomTransport::Poll() {
    while (_socket) {
        int frame[2] = {0, 0};  // the bytes' address and count, for a frame
        switch (static_cast<Happening>(JsSocketNext(_socket, frame))) {
        case Happening::None:
            // Looked at only once the queue is empty, so an Opened already waiting wins over a
            // late Poll. Opened at 1000 ms, a silent socket is given up by the first such Poll at
            // 4000 ms or later.
            if (!_opened && emscripten_get_now() - _openedAtMs >= kConnectTimeoutMs) Finish(DisconnectCause::ServerTimeout);
            return;
        case Happening::Opened:
            _opened = true;
            _inbox->Push({Incoming::Kind::Opened, {}, DisconnectCause::None});
            break;
        case Happening::Frame: {
            // The page hands over a heap block: the Frame takes its own copy and the block is
            // freed here, or every frame would leak.
            auto* bytes = reinterpret_cast<uint8_t*>(static_cast<uintptr_t>(frame[0]));
            _inbox->Push({Incoming::Kind::Frame, Frame(bytes, bytes + frame[1]), DisconnectCause::None});
            std::free(bytes);
            break;
        }
        case Happening::Closed:
            Finish(_opened ? DisconnectCause::ConnectionLost : DisconnectCause::ServerUnreachable);
            return;
        }
    }
}

void BrowserRoomTransport::Finish(DisconnectCause cause) {
    _inbox->Push({Incoming::Kind::Closed, {}, cause});
    Close();
}

// The browser's ways to the real service (Network.h, GamesServiceClient.h): the page's WebSocket, and
// never a service inside the game.

std::unique_ptr<INetworkService> MakeRoomServiceClient(std::shared_ptr<EmbeddedRoomServer>) {
    // The address is read from the settings given at each call, so it is not fixed when the client
    // is made.
    return std::make_unique<RoomClient>([](const NetworkSettings& settings, std::string_view) {
        return TransportTo(settings.serverAddress);
    });
}

// Null is enough, since both factories ignore their server parameter.
std::shared_ptr<EmbeddedRoomServer> MakeEmbeddedRoomServer() { return nullptr; }

std::unique_ptr<IGamesService> MakeGamesServiceClient(std::string_view url, std::shared_ptr<EmbeddedRoomServer>,
                                                      std::string, std::string, std::shared_ptr<IDataFolder> folder,
                                                      GamesServiceClient::NicknameSource nickname) {
    // The lambda keeps its own string because the view's text may be gone by the time it runs.
    return std::make_unique<GamesServiceClient>([address = std::string(url)] { return TransportTo(address); },
                                                std::move(folder), std::move(nickname));
}

}  // namespace Engine
