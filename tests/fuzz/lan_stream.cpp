// The TCP stream of the local-network test: any bytes from a peer that connects to the test's server. The
// server reads at most its bound of numbers a frame, keeps its buffer bounded, and prints each number.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzWorld.h"
#include "multiplayer/Multiplayer.h"
#include "platform/net/NetLoop.h"
#include "platform/net/TcpServer.h"

namespace {
int connects = 0, numbers = 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Folders();
  static Multiplayer* mp = [] {
    Sys::log_sink = [](const std::string& line) {
      if (line.find("SRV: Connecting from CLIENT") != std::string::npos) ++connects;
      if (line.rfind("[Multiplayer] SRV: ", 0) == 0 && line.size() > 19 &&
          (line[19] == '-' || (line[19] >= '0' && line[19] <= '9')))
        ++numbers;
    };
    auto* m = new Multiplayer();
    m->interfaces = [] { return std::vector<NetInterface>{{"lo", true, 65536, {{"127.0.0.1", true}}}}; };
    m->Init([](bool, int) {});
    TcpServer probe;  // a free port
    probe.Bind("127.0.0.1", 0, nullptr);
    m->SetPort(probe.Port());
    probe.Close();
    m->RunServer(false);
    return m;
  }();
  if (!mp->ServerListening()) return 0;
  size = std::min<size_t>(size, 64 * 1024);  // what fits the socket buffers at once
  int peer = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(mp->ServerPort()));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  if (connect(peer, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    close(peer);
    return 0;
  }
  int before = connects;
  for (int i = 0; i < 1000 && connects == before; ++i) NetLoop::Poll();
  size_t sent = 0;
  while (sent < size) {
    ssize_t n = send(peer, data + sent, size - sent, MSG_NOSIGNAL);
    if (n <= 0) break;
    sent += size_t(n);
  }
  shutdown(peer, SHUT_WR);
  numbers = 0;
  const int want = int(sent / 4);
  for (int frame = 0; frame < 100000 && numbers < want; ++frame) {
    int had = numbers;
    NetLoop::Poll();
    if (numbers - had > Multiplayer::MAX_NUMBERS_A_FRAME) __builtin_trap();
  }
  if (numbers != want) __builtin_trap();
  close(peer);
  return 0;
}
