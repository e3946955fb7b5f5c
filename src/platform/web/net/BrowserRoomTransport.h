#pragma once
// The room protocol over the page's WebSocket (page.js keeps the socket and queues what happens to it).
// Nothing calls into the game from the browser's own event loop: Poll(), on the frame loop inside the
// client's Service(), takes what arrived and hands it to the inbox, so the callbacks come on the frame
// as on the desktop. The browser's services have no room service inside the game: the embedded
// server is never started here.

#include <memory>
#include <string>

#include "platform/net/RoomTransport.h"

namespace Engine {

class BrowserRoomTransport final : public IRoomTransport {
public:
    // A connection that has not opened after this long is given up (as the desktop's connect time-out).
    static constexpr double kConnectTimeoutMs = 3000;

    // `url` as ParseBrowserServiceUrl reads it; anything else fails at once as unreachable.
    explicit BrowserRoomTransport(std::string url);
    ~BrowserRoomTransport() override;

    void Open(std::shared_ptr<Inbox> inbox) override;
    void Send(Zonko::Rooms::Frame frame) override;
    void Close() override;
    void Poll() override;

private:
    // The connection is over: the client hears why, and the page forgets the socket.
    void Finish(Zonko::Rooms::DisconnectCause cause);

    std::string _url;
    std::shared_ptr<Inbox> _inbox;
    int _socket = 0;  // the page's id of the socket; 0 before Open and once it is over
    bool _opened = false;
    double _openedAtMs = 0;  // when Open was called, on the page's clock
};

}  // namespace Engine
