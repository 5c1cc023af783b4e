/*
 * Runs the WebSocket side of the room service on one thread, with every step a handler of a single
 * `io_context`. `Server` accepts sockets, gives each a `Connection` and an id, passes what arrives
 * to `RoomService`, and carries out the sends and closes that the service asks for. A `Connection`
 * is kept alive by the server's map and by its own pending handlers. Ending one takes two steps:
 * the socket is closed first, and the failed read or handshake then reports the end from a later
 * handler, so the service is not called back from inside its own calls. `Listen` must succeed
 * before `Run`.
 */
#include "rooms/server/server.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/signal_set.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/websocket/stream.hpp>
#include <csignal>
#include <deque>
#include <map>
#include <memory>
#include <sstream>
#include <utility>

namespace corvanta {
namespace {

namespace asio = boost::asio;
namespace websocket = boost::beast::websocket;
using asio::ip::tcp;
using boost::system::error_code;
using namespace std::chrono_literals;

using Socket = asio::basic_stream_socket<tcp, asio::io_context::executor_type>;

/// What may wait for a client that does not read: in this process, and in the kernel.
constexpr std::size_t kQueueBytes = 512 * 1024;
constexpr int kKernelQueueBytes = 64 * 1024;

constexpr ServiceTime kHandshakeTime = 10s;
constexpr ServiceTime kClosingTime = 2s;
constexpr ServiceTime kSweepInterval = 1s;
/// Accepting fails when file descriptors run out, and trying again at once would only spin.
constexpr ServiceTime kAcceptPause = 1s;

// A steady clock keeps rates and timeouts unaffected when the system's time is changed.
ServiceTime Now() {
  return std::chrono::duration_cast<ServiceTime>(
      std::chrono::steady_clock::now().time_since_epoch());
}

std::string ToString(const tcp::endpoint& endpoint) {
  return (std::ostringstream() << endpoint).str();
}

/// One client's WebSocket. However it ends, the pending read or handshake fails and calls `End`.
class Connection : public std::enable_shared_from_this<Connection> {
 public:
  // Held by reference, so it must outlive the handlers that call it. `OnEnd` is the last call for
  // an id, and comes even if the handshake failed and there was no `OnOpen`.
  class Owner {
   public:
    virtual void OnOpen(ConnectionId id) = 0;
    virtual void OnText(ConnectionId id, std::string_view text) = 0;
    virtual void OnHeartbeat(ConnectionId id) = 0;
    virtual void OnEnd(ConnectionId id, std::string_view reason) = 0;

   protected:
    ~Owner() = default;
  };

  Connection(Owner& owner, ConnectionId id, Socket socket)
      : owner_(owner), id_(id), stream_(std::move(socket)) {}

  void Start(std::size_t message_bytes) {
    error_code ignored;
    stream_.next_layer().set_option(tcp::no_delay(true), ignored);
    stream_.next_layer().set_option(Socket::send_buffer_size(kKernelQueueBytes), ignored);
    stream_.read_message_max(message_bytes);
    stream_.auto_fragment(false);
    // Pings and pongs count as signs of life. This captures plain `this`, because a shared pointer
    // stored in the connection's own stream would keep the connection alive for good.
    stream_.control_callback([this](websocket::frame_type, auto) { owner_.OnHeartbeat(id_); });
    AbortAfter(kHandshakeTime);
    stream_.async_accept([self = shared_from_this()](error_code error) { self->OnAccept(error); });
  }

  void Send(const SharedText& text) {
    if (farewell_) return;
    queued_bytes_ += text->size();
    // The sum includes the text now being written. With texts of 8 KiB, 64 fill the 512 KiB
    // exactly and the next one ends the connection.
    if (queued_bytes_ > kQueueBytes) return Abort("reads too slowly");
    queue_.push_back(text);
    // The stream allows one write at a time. A longer queue means that a write is under way, and
    // `OnWrite` will go on from there.
    if (queue_.size() == 1) WriteNext();
  }

  /// Says goodbye once the queue is empty, but does not wait long for a client that lingers.
  void Close(websocket::close_code code, std::string_view reason) {
    if (farewell_) return;
    // Until the handshake is done there is no WebSocket to say goodbye on, so the socket is just
    // closed.
    if (!stream_.is_open()) return Abort(reason);
    // From here on `Send` drops new texts, while those already queued still go out before the
    // closing frame.
    farewell_ = reason;
    close_code_ = code;
    AbortAfter(kClosingTime);
    if (queue_.empty()) WriteNext();
  }

 private:
  void OnAccept(error_code error) {
    if (error) return End(error);
    deadline_.cancel();
    owner_.OnOpen(id_);
    // Reading starts even if `OnOpen` has just closed the connection, as after the handshake only
    // a failed read leads to `End`.
    Read();
  }

  void Read() {
    stream_.async_read(input_, [self = shared_from_this()](error_code error, std::size_t) {
      self->OnRead(error);
    });
  }

  void OnRead(error_code error) {
    if (error) return End(error);
    // This sets `farewell_`, so the message is not passed on, and the next read fails on the
    // closed socket.
    if (stream_.got_binary()) Abort("binary message");
    // Messages that were already buffered still come out of a closed socket.
    if (!farewell_) {
      owner_.OnText(id_, {static_cast<const char*>(input_.data().data()), input_.size()});
    }
    // The view given to `OnText` is invalid from here on. Without clearing, the next message would
    // be appended to this one.
    input_.clear();
    Read();
  }

  void WriteNext() {
    if (!queue_.empty()) {
      stream_.async_write(
          asio::buffer(*queue_.front()),
          [self = shared_from_this()](error_code error, std::size_t) { self->OnWrite(error); });
    } else if (farewell_) {
      // Nothing is left to do when closing completes: the pending read fails as well and reports
      // the end.
      stream_.async_close({close_code_, *farewell_}, [self = shared_from_this()](error_code) {});
    }
  }

  void OnWrite(error_code error) {
    if (error) return Abort(error.message());
    queued_bytes_ -= queue_.front()->size();
    queue_.pop_front();
    WriteNext();
  }

  void Abort(std::string_view reason) {
    // The first reason stands. After a timeout the read also fails, but the log should say "timed
    // out".
    if (!farewell_) farewell_ = reason;
    error_code ignored;
    stream_.next_layer().close(ignored);
  }

  void AbortAfter(ServiceTime time) {
    // Setting a new time cancels an earlier wait, whose handler then does nothing.
    deadline_.expires_after(time);
    deadline_.async_wait([self = shared_from_this()](error_code cancelled) {
      if (!cancelled) self->Abort("timed out");
    });
  }

  void End(error_code error) {
    // The waiting timer holds a reference to this connection and would otherwise keep it until the
    // time is up.
    deadline_.cancel();
    Abort(error == websocket::error::closed ? "left" : error.message());
    owner_.OnEnd(id_, *farewell_);
  }

  Owner& owner_;
  const ConnectionId id_;
  websocket::stream<Socket, /*deflateSupported=*/false> stream_;
  boost::beast::flat_buffer input_;
  std::deque<SharedText> queue_;  ///< Its first text is being written.
  std::size_t queued_bytes_ = 0;
  // Must be declared after `stream_`, whose executor it takes.
  asio::steady_timer deadline_{stream_.get_executor()};
  std::optional<std::string> farewell_;  ///< Why the connection is ending, once it is.
  websocket::close_code close_code_ = websocket::close_code::normal;
};

class Server final : ServiceOutput, Connection::Owner {
 public:
  Server(const ServerOptions& options, Log& log)
      : options_(options), log_(log), service_(*this, log, options.limits) {}

  bool Listen() {
    const std::string port = std::to_string(options_.port);
    try {
      const tcp::endpoint endpoint = *tcp::resolver(io_).resolve(options_.host, port).begin();
      // Opens, binds and listens, and throws if any of these fails, as the resolver does for an
      // unknown host.
      acceptor_ = tcp::acceptor(io_, endpoint);
    } catch (const boost::system::system_error& error) {
      log_.Write("cannot listen on " + options_.host + ":" + port + ": " + error.code().message());
      return false;
    }
    log_.Write("listening on " + ToString(acceptor_.local_endpoint()));
    return true;
  }

  void Run() {
    signals_.async_wait([this](error_code, int) { Stop("on a signal"); });
    Accept();
    Sweep();
    io_.run();
  }

 private:
  void Accept() {
    acceptor_.async_accept(io_, [this](error_code error, Socket socket) {
      // Checked before the error, because `Stop` closes the acceptor and so makes the pending
      // accept fail, which is no reason to try again.
      if (stopping()) return;
      if (error) return AcceptLater(error);
      // The cast is made here because the base is private and `make_shared` could not convert to
      // it. Ids count up from 1 and are not reused, as the service requires.
      const auto connection = std::make_shared<Connection>(static_cast<Connection::Owner&>(*this),
                                                           ++last_id_, std::move(socket));
      connections_[last_id_] = connection;
      connection->Start(options_.limits.message_bytes);
      Accept();
    });
  }

  void AcceptLater(error_code cause) {
    log_.Write("cannot accept: " + cause.message());
    accept_timer_.expires_after(kAcceptPause);
    accept_timer_.async_wait([this](error_code) { Accept(); });
  }

  void Sweep() {
    const ServiceTime now = Now();
    service_.Sweep(now);
    // `last_end_` starts at construction, so a server that no client ever reaches stops too. A
    // client still in its handshake counts as present.
    if (options_.idle_exit && connections_.empty() && now - last_end_ >= *options_.idle_exit) {
      Stop("when idle");
    }
    sweep_timer_.expires_after(kSweepInterval);
    sweep_timer_.async_wait([this](error_code) { Sweep(); });
  }

  /// Closes all at once, so that no player is told that the others have walked out on him.
  void Stop(const std::string& why) {
    log_.Write("stopping " + why);
    acceptor_.close();
    // `Close` does not remove anything from the map, so the loop is sound. The last `OnEnd` stops
    // `io_`, or the line below does if there is nobody to wait for.
    for (const auto& [id, connection] : connections_) {
      connection->Close(websocket::close_code::going_away, "server stopping");
    }
    if (connections_.empty()) io_.stop();
  }

  bool stopping() const { return !acceptor_.is_open(); }

  // The id is always found: the service learns of it after it is in the map, and `OnEnd` tells the
  // service before erasing it.
  void Send(ConnectionId id, const SharedText& text) override { connections_.at(id)->Send(text); }
  void Close(ConnectionId id, std::string_view reason) override {
    connections_.at(id)->Close(websocket::close_code::policy_error, reason);
  }

  void OnOpen(ConnectionId id) override { service_.Open(id, Now()); }
  void OnText(ConnectionId id, std::string_view text) override {
    service_.Receive(id, text, Now());
  }
  void OnHeartbeat(ConnectionId id) override { service_.Heartbeat(id, Now()); }
  void OnEnd(ConnectionId id, std::string_view reason) override {
    service_.Closed(id, reason);
    connections_.erase(id);
    last_end_ = Now();
    if (stopping() && connections_.empty()) io_.stop();
  }

  const ServerOptions options_;
  Log& log_;
  // Declared before everything that runs on it, and so destroyed after it.
  asio::io_context io_{1};
  tcp::acceptor acceptor_{io_};
  asio::signal_set signals_{io_, SIGTERM, SIGINT};
  asio::steady_timer sweep_timer_{io_};
  asio::steady_timer accept_timer_{io_};
  RoomService service_;
  std::map<ConnectionId, std::shared_ptr<Connection>> connections_;
  ConnectionId last_id_ = 0;
  ServiceTime last_end_ = Now();
};

}  // namespace

bool ServeRooms(const ServerOptions& options, Log& log) {
  Server server(options, log);
  if (!server.Listen()) return false;
  server.Run();
  return true;
}

}  // namespace corvanta
