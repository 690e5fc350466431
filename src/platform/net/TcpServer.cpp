/*
 * Accepts connections without blocking and hands each to on_connect as an owned TcpSocket. The
 * needed order is Bind, Listen, then repeated polling; a failed Bind or Listen leaves the server
 * closed. Servers join a shared list on construction, which PollAll walks.
 */
#include "platform/net/TcpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <vector>

namespace {
std::vector<TcpServer*>& Live() {
  static std::vector<TcpServer*> live;
  return live;
}
// Compares addresses and never follows s, so it can be asked about a destroyed server.
bool Alive(TcpServer* s) {
  auto& l = Live();
  return std::find(l.begin(), l.end(), s) != l.end();
}
}  // namespace

TcpServer::TcpServer() { Live().push_back(this); }

TcpServer::~TcpServer() {
  Close();
  auto& l = Live();
  l.erase(std::remove(l.begin(), l.end(), this), l.end());
}

bool TcpServer::Bind(const std::string& ip, int port, std::string* error) {
  Close();
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  // The cast would wrap 65536 to 0, but the range check below refuses such a port before addr is
  // used.
  addr.sin_port = htons(static_cast<uint16_t>(port));
  // One chosen address only: an empty or malformed one must not turn into "every address".
  if (ip.empty() || port < 0 || port > 65535 || inet_pton(AF_INET, ip.c_str(), &addr.sin_addr) != 1 ||
      addr.sin_addr.s_addr == htonl(INADDR_ANY)) {
    if (error) *error = "Cannot bind to \"" + ip + "\": not a single IPv4 address";
    return false;
  }
  fd_ = socket(AF_INET, SOCK_STREAM, 0);
  if (fd_ < 0) {
    if (error) *error = std::strerror(errno);
    return false;
  }
  int one = 1;
  // Must precede bind; it lets a restarted server take a port whose old connections are still in
  // TIME_WAIT.
  setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
  fcntl(fd_, F_SETFL, fcntl(fd_, F_GETFL, 0) | O_NONBLOCK);
  if (bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0) {
    // The message is built before Close, which could change errno.
    if (error) *error = std::string("Cannot bind to ") + ip + ": " + std::strerror(errno);
    Close();
    return false;
  }
  return true;
}

bool TcpServer::Listen(std::string* error) {
  if (fd_ < 0 || listen(fd_, 8) != 0) {
    if (error) *error = fd_ < 0 ? "Socket is not bound" : std::strerror(errno);
    Close();
    return false;
  }
  listening_ = true;
  return true;
}

int TcpServer::Port() const {
  if (fd_ < 0) return 0;
  sockaddr_in addr{};
  socklen_t len = sizeof addr;
  if (getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) return 0;
  return ntohs(addr.sin_port);
}

void TcpServer::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  listening_ = false;
}

void TcpServer::Poll() {
  while (listening_ && fd_ >= 0) {
    int c = accept(fd_, nullptr, nullptr);
    if (c < 0) return;
    // With no handler set, client is destroyed at the end of this pass, which closes the
    // connection.
    auto client = std::make_unique<TcpSocket>(c);
    if (on_connect) on_connect(std::move(client));
    // The handler may have destroyed this server, and the loop condition reads its members.
    if (!Alive(this)) return;
  }
}

void TcpServer::PollAll() {
  // A copy, because handlers may add or destroy servers during the walk.
  std::vector<TcpServer*> now = Live();
  for (TcpServer* s : now)
    if (Alive(s)) s->Poll();
}
