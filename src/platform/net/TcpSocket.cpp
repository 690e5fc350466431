/*
 * Carries 32-bit integers over a non-blocking socket, driven by Poll. WriteInt queues into out_,
 * which Flush or the next Poll sends; Poll fills in_ and calls on_data, whose handler takes
 * integers with ReadInt. Sockets join a shared list on construction; PollAll walks it, and Poll
 * consults it after on_connect and on_data in case the handler destroyed the socket.
 */
#include "platform/net/TcpSocket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace {
std::vector<TcpSocket*>& LiveSockets() {
  static std::vector<TcpSocket*> live;
  return live;
}
bool SocketAlive(TcpSocket* s) {
  auto& l = LiveSockets();
  return std::find(l.begin(), l.end(), s) != l.end();
}
void NonBlocking(int fd) { fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK); }
}  // namespace

TcpSocket::TcpSocket() { LiveSockets().push_back(this); }

// An accepted connection starts CONNECTED, so on_connect is not called for it.
TcpSocket::TcpSocket(int fd) : fd_(fd) {
  LiveSockets().push_back(this);
  if (fd_ >= 0) {
    NonBlocking(fd_);
    state_ = CONNECTED;
  }
}

TcpSocket::~TcpSocket() {
  Close();
  auto& l = LiveSockets();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

bool TcpSocket::Connect(const std::string& ip, int port) {
  Close();
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_port = htons(static_cast<uint16_t>(port));
  if (port <= 0 || port > 65535 || inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1) {
    Fail("Bad address " + ip + ":" + std::to_string(port));
    return false;
  }
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) {
    Fail(std::strerror(errno));
    return false;
  }
  NonBlocking(fd_);
  int one = 1;
  setsockopt(fd_, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
  if (connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 && errno != EINPROGRESS) {
    Fail(std::strerror(errno));
    return false;
  }
  // Set even when connect succeeded at once, so on_connect comes from Poll and not from inside
  // this call.
  state_ = CONNECTING;
  return true;
}

void TcpSocket::Fail(const std::string& error) {
  // Closing first means the handler finds the socket CLOSED with empty buffers.
  Close();
  if (on_error) on_error(error);
}

std::int32_t TcpSocket::ReadInt() {
  if (BytesAvailable() < 4) return 0;
  // unsigned char prevents sign extension: bytes 00 00 01 02 give 258, and FF FF FF FE give -2.
  const auto* b = reinterpret_cast<const unsigned char*>(in_.data() + in_pos_);
  std::uint32_t v = (std::uint32_t(b[0]) << 24) | (std::uint32_t(b[1]) << 16) | (std::uint32_t(b[2]) << 8) | b[3];
  in_pos_ += 4;
  if (in_pos_ == in_.size()) {
    in_.clear();
    in_pos_ = 0;
  }
  return static_cast<std::int32_t>(v);
}

void TcpSocket::WriteInt(std::int32_t v) {
  auto u = static_cast<std::uint32_t>(v);
  char b[4] = {char(u >> 24), char(u >> 16), char(u >> 8), char(u)};
  out_.append(b, 4);
}

void TcpSocket::Flush() {
  if (state_ != CONNECTED) return;
  while (!out_.empty()) {
    // MSG_NOSIGNAL makes a write to a closed connection return an error instead of raising
    // SIGPIPE. Bytes the kernel does not take stay in out_.
    ssize_t n = send(fd_, out_.data(), out_.size(), MSG_NOSIGNAL);
    if (n > 0) {
      out_.erase(0, static_cast<size_t>(n));
      continue;
    }
    if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR)) return;
    Fail(std::strerror(errno));
    return;
  }
}

void TcpSocket::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  state_ = CLOSED;
  in_.clear();
  out_.clear();
  in_pos_ = 0;
  peer_closed_ = false;
}

void TcpSocket::Poll() {
  if (fd_ < 0) return;
  if (state_ == CONNECTING) {
    // The socket turns writable when connecting ends either way, so SO_ERROR must tell success
    // from failure. The zero timeout keeps the frame from waiting.
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, 0) <= 0) return;
    int err = 0;
    socklen_t len = sizeof err;
    getsockopt(fd_, SOL_SOCKET, SO_ERROR, &err, &len);
    if (err) {
      Fail(std::strerror(err));
      return;
    }
    state_ = CONNECTED;
    if (on_connect) on_connect();
    if (!SocketAlive(this) || state_ != CONNECTED) return;
  }
  Flush();
  if (state_ != CONNECTED) return;
  // Dropping read bytes once per poll spares ReadInt a shift per integer, and makes in_.size() the
  // unread count that the limit below tests.
  if (in_pos_ > 0) {
    in_.erase(0, in_pos_);
    in_pos_ = 0;
  }
  bool got = false;
  char buf[4096];
  while (!peer_closed_ && in_.size() < MAX_BUFFERED) {
    ssize_t n = recv(fd_, buf, std::min(sizeof buf, MAX_BUFFERED - in_.size()), 0);
    if (n > 0) {
      in_.append(buf, static_cast<size_t>(n));
      got = true;
      continue;
    }
    if (n == 0) {
      peer_closed_ = true;
      break;
    }
    if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR) break;
    Fail(std::strerror(errno));
    return;
  }
  bool progress = false;
  if ((got || BytesAvailable() >= 4) && on_data) {
    size_t before = BytesAvailable();
    on_data();
    if (!SocketAlive(this)) return;
    progress = BytesAvailable() < before;
  }
  // After three integers and a close, a handler reading one per poll goes 12 to 8 to 4 to 0 bytes,
  // and the socket closes on the third poll. One to three leftover bytes cannot form an integer
  // and do not delay it.
  if (peer_closed_ && state_ == CONNECTED && (BytesAvailable() < 4 || !progress)) {
    ::close(fd_);
    // Close() is not used here because it would clear in_; leftover bytes remain readable in
    // on_close.
    fd_ = -1;
    state_ = CLOSED;
    if (on_close) on_close();
  }
}

void TcpSocket::PollAll() {
  std::vector<TcpSocket*> now = LiveSockets();
  for (TcpSocket* s : now)
    if (SocketAlive(s)) s->Poll();
}
