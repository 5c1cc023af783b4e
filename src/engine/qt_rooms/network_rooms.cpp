/*
 * Picks the address of the room service and carries text messages to and from it over a WebSocket.
 * Open dials, incoming texts queue up in inbox_ until Receive takes them, and a heartbeat timer
 * counts how long the server has been silent. A failed connection to a local service starts the
 * server once and redials; other failures set broken_, which stays set until Close. Timers and
 * socket signals drive it all, so it depends on the event loop.
 */
#include "engine/qt_rooms/network_rooms.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTimer>
#include <QWebSocket>
#include <deque>
#include <utility>

#include "rooms/client.h"

namespace corvanta {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view kSettingsFile = "/rooms.txt";

// Patience is counted in heartbeats and not read from a clock, so that a device that has itself
// been frozen for a while does not blame the server.
constexpr int kBeatsToConnect = 2;
constexpr int kBeatsOfSilence = 8;

constexpr auto kRedialPause = 50ms;
constexpr auto kClosingTime = 5s;
constexpr int kLocalIdleSeconds = 60;
constexpr quint64 kMaxNoticeBytes = 512 * 1024;

// A missing file counts as an empty one, and an empty result tells the caller that nothing was
// chosen. Lines are trimmed before the test, so an indented # also marks a comment.
QString UrlInSettings(const Files& files) {
  const auto text = QString::fromStdString(files.Read(kSettingsFile).value_or(""));
  for (const QString& line : text.split('\n')) {
    QString url = line.trimmed();
    if (!url.isEmpty() && !url.startsWith('#')) return url;
  }
  return {};
}

QUrl WithRoutingKey(QUrl url, std::string_view key) {
  // An existing query is kept, still encoded, and the key is added to it: "a=1" with the key "x y"
  // becomes "a=1&key=x%20y".
  const QString others = url.hasQuery() ? url.query(QUrl::FullyEncoded) + '&' : QString();
  const QByteArray encoded = QByteArray(key.data(), std::ssize(key)).toPercentEncoding();
  url.setQuery(others + "key=" + encoded);
  if (url.path().isEmpty()) url.setPath("/");
  return url;
}

/// Qt verifies the certificate of a wss:// server unless told to ignore its errors.
class WebSocketTransport final : public RoomTransport, private QObject {
 public:
  WebSocketTransport(RoomServiceAddress address, Log& log)
      : address_(std::move(address)), log_(log) {
    heartbeat_.setInterval(address_.heartbeat);
    heartbeat_.callOnTimeout([this] { Beat(); });
    redial_.setInterval(kRedialPause);
    redial_.setSingleShot(true);
    redial_.callOnTimeout([this] { Dial(); });
  }

  ~WebSocketTransport() override { DropSocket(); }

  // Expects no open socket, since Dial overwrites socket_. It leaves broken_ and inbox_ as they
  // are; Close is what resets them.
  void Open(std::string_view routing_key) override {
    url_ = WithRoutingKey(address_.url, routing_key);
    if (url_.scheme() != "ws" && url_.scheme() != "wss") {
      return Break("the address must begin with ws:// or wss://");
    }
    answered_ = false;
    server_started_ = false;
    silent_beats_ = 0;
    // Started once per Open and not per dial, so redials do not extend the patience: with a
    // heartbeat of 10 s, the wait for a first message ends after 20 s.
    heartbeat_.start();
    Dial();
  }

  void Close() override {
    HangUp();
    inbox_.clear();
    broken_ = false;
  }

  // Without a socket, as after a break or during the pause before a redial, the text is dropped.
  void Send(std::string text) override {
    if (socket_) socket_->sendTextMessage(QString::fromStdString(text));
  }

  std::optional<std::string> Receive() override {
    if (inbox_.empty()) return std::nullopt;
    std::string text = std::move(inbox_.front());
    inbox_.pop_front();
    return text;
  }

  bool broken() const override { return broken_; }

 private:
  void Dial() {
    // As a child of this object, a socket that is still lingering is deleted along with the
    // transport.
    socket_ = new QWebSocket(QString(), QWebSocketProtocol::VersionLatest, this);
    socket_->setMaxAllowedIncomingMessageSize(kMaxNoticeBytes);
    socket_->setMaxAllowedIncomingFrameSize(kMaxNoticeBytes);
    connect(socket_, &QWebSocket::textMessageReceived, this, [this](const QString& text) {
      // Only a text message counts as an answer; a connection that opens but stays mute is still
      // held to the shorter patience.
      answered_ = true;
      silent_beats_ = 0;
      inbox_.push_back(text.toStdString());
    });
    connect(socket_, &QWebSocket::pong, this, [this] { silent_beats_ = 0; });
    connect(socket_, &QWebSocket::disconnected, this, [this] { OnEnded(); });
    connect(socket_, qOverload<QAbstractSocket::SocketError>(&QWebSocket::error), this,
            [this] { OnEnded(); });
    socket_->open(url_);
  }

  // A connection that has answered, or one to a remote service, is not retried. Otherwise the
  // first failure starts the server, and later ones just redial until Beat gives up.
  void OnEnded() {
    if (answered_ || address_.local_server.isEmpty()) {
      const QString reason = socket_->closeReason();
      return Break(reason.isEmpty() ? socket_->errorString() : reason);
    }
    if (!std::exchange(server_started_, true) && !StartServer()) {
      return Break("cannot start " + address_.local_server);
    }
    DropSocket();
    redial_.start();
  }

  /// Detached, since other games on this machine may come to depend on it. If two games start one
  /// at the same moment, the second finds the port taken and exits.
  bool StartServer() const {
    QProcess server;
    server.setProgram(address_.local_server);
    server.setArguments({"--listen", address_.url.authority(), "--exit-when-idle",
                         QString::number(kLocalIdleSeconds)});
    server.setWorkingDirectory(QDir::rootPath());
    server.setStandardInputFile(QProcess::nullDevice());
    server.setStandardOutputFile(QProcess::nullDevice());
    server.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    // Success means that the process was launched, not that it is listening yet; the redials
    // bridge that gap.
    if (!server.startDetached(&pid)) return false;
    Note("started here as process " + QString::number(pid));
    return true;
  }

  void Beat() {
    // Before an answer the second beat breaks the connection. After one, seven silent beats each
    // send a ping and the eighth breaks it; a pong or a message starts the count afresh.
    if (++silent_beats_ >= (answered_ ? kBeatsOfSilence : kBeatsToConnect)) {
      Break("no answer");
    } else if (answered_) {
      socket_->ping();
    }
  }

  void Break(const QString& reason) {
    Note(reason);
    // inbox_ is left alone, so messages that came before the break can still be received.
    HangUp();
    broken_ = true;
  }

  void HangUp() {
    heartbeat_.stop();
    // A redial still pending would otherwise open a new socket after the hang-up.
    redial_.stop();
    DropSocket();
  }

  /// The socket lingers, unheard, to send what it still holds.
  void DropSocket() {
    QWebSocket* const socket = std::exchange(socket_, nullptr);
    if (!socket) return;
    // Disconnected before closing, so that the end of this socket, or a second signal for the same
    // failure, does not reach OnEnded.
    socket->disconnect(this);
    // Deletion is deferred because this can run inside one of the socket's own signals.
    if (!socket->isValid()) return socket->deleteLater();
    socket->close();
    QTimer::singleShot(kClosingTime, socket, &QObject::deleteLater);
  }

  // Writes address_.url and not url_, which also holds the routing key.
  void Note(const QString& event) const {
    log_.Write(("Room service " + address_.url.toDisplayString() + ": " + event).toStdString());
  }

  const RoomServiceAddress address_;
  Log& log_;
  QTimer heartbeat_;
  QTimer redial_;
  QUrl url_;
  QWebSocket* socket_ = nullptr;
  std::deque<std::string> inbox_;
  int silent_beats_ = 0;
  bool answered_ = false;
  bool server_started_ = false;
  bool broken_ = false;
};

}  // namespace

// A chosen URL leaves local_server empty, so no server is started for it even if it points to this
// machine. Its scheme is checked only in Open.
RoomServiceAddress ChooseRoomService(const QString& option, const Files& files) {
  const QString chosen = option.isEmpty() ? UrlInSettings(files) : option;
  if (!chosen.isEmpty()) return {.url = QUrl(chosen)};
  return {.url = QUrl("ws://127.0.0.1:" + QString::number(wire::kDefaultPort)),
          .local_server = QCoreApplication::applicationDirPath() + "/corvanta-rooms"};
}

std::unique_ptr<RoomClient> MakeNetworkRoomClient(RoomServiceAddress address, Log& log) {
  return MakeRoomClient(std::make_unique<WebSocketTransport>(std::move(address), log));
}

}  // namespace corvanta
