/*
 * Runs LAN play over real loopback sockets, from the raw number format up to a server and a client
 * object talking to each other. The low-level tests put a plain system socket or a flooding thread
 * at the far end, so that the exact bytes and the buffer limits can be seen. The higher tests
 * watch a Multiplayer object through its responder, collected in responses, and through its log
 * lines, searched by prefix. Network events arrive while a test pumps or polls, so a check of a
 * result first waits for the condition that brings it.
 */
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <climits>
#include <thread>

#include "support/StandInService.h"
#include "../playerdata/RecordsWorld.h"
#include "multiplayer/Multiplayer.h"
#include "platform/net/NetInterfaces.h"
#include "platform/net/NetLoop.h"
#include "platform/net/TcpServer.h"
#include "platform/net/TcpSocket.h"

namespace {
std::vector<NetInterface> Loopback() {
  NetInterface down{"eth9", false, 1500, {{"10.9.9.9", true}}};
  NetInterface tiny{"tun0", true, 8, {{"10.8.8.8", true}}};
  NetInterface lo{"lo", true, 65536, {{"::1", false}, {"127.0.0.1", true}}};
  return {down, lo, tiny};
}
// Binding port 0 lets the system choose a free port. The server is gone on return, so the caller
// can bind the number itself or use it as a port nobody listens on.
int FreePort() {
  TcpServer s;
  s.Bind("127.0.0.1", 0, nullptr);
  return s.Port();
}
// A plain client connected to a port, sending from a thread of its own so the test's loop stays the
// reader: a blocking send simply waits while the reader's buffer is full.
struct Flooder {
  int fd = socket(AF_INET, SOCK_STREAM, 0);
  // Both are atomic because the test's thread sets stop and reads sent while the sending thread
  // runs.
  std::atomic<bool> stop{false};
  std::atomic<size_t> sent{0};
  std::thread thread;
  bool Connect(int port) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_port = htons(static_cast<uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    return connect(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0;
  }
  // Call this once per Flooder: assigning to a thread that is still joinable ends the program. The
  // bytes move into the lambda, so they live as long as the thread does.
  void Send(std::string bytes) {
    thread = std::thread([this, bytes = std::move(bytes)] {
      timeval tv{0, 20000};  // a blocked send wakes up now and then to see whether to stop
      setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof tv);
      while (!stop && sent < bytes.size()) {
        // Each call offers at most 65536 bytes, so sent moves on in steps and stop is looked at
        // between them. MSG_NOSIGNAL turns a closed reader into an error that ends the loop, where
        // SIGPIPE would kill the test process.
        ssize_t n = send(fd, bytes.data() + sent, std::min<size_t>(bytes.size() - sent, 1 << 16), MSG_NOSIGNAL);
        if (n > 0) sent += size_t(n);
        else if (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) break;
      }
    });
  }
  // The order matters: stop ends the loop, join waits for it, and only then is the descriptor
  // closed. Closed earlier, its number could be reused while the thread still sends on it.
  ~Flooder() {
    stop = true;
    if (thread.joinable()) thread.join();
    close(fd);
  }
};
// Packs consecutive numbers as four bytes each, highest byte first: 1000 is 0x3E8 and becomes 00
// 00 03 E8.
std::string Numbers(int count, int first) {
  std::string b;
  for (int i = 0; i < count; ++i) {
    uint32_t v = uint32_t(first + i);
    b += {char(v >> 24), char(v >> 16), char(v >> 8), char(v)};
  }
  return b;
}

struct LanTest : RecordsWorld {
  std::vector<std::pair<bool, int>> responses;
  Multiplayer::Responder Record() {
    return [this](bool flag, int v) { responses.push_back({flag, v}); };
  }
  // Searches from the newest line back and returns what follows the prefix, or an empty text when
  // nothing matches. The 14 is the length of "[Multiplayer] ", so "[Multiplayer] SRV: 300" asked
  // for "SRV: " gives "300".
  std::string LastLine(const std::string& prefix) {
    for (auto it = log.rbegin(); it != log.rend(); ++it)
      if (it->find("[Multiplayer] " + prefix) == 0) return it->substr(14 + prefix.size());
    return "";
  }
};
}  // namespace

TEST(TcpSockets, NumbersTravelBigEndianBothWays) {
  TcpServer server;
  std::string error;
  ASSERT_TRUE(server.Bind("127.0.0.1", 0, &error)) << error;
  ASSERT_TRUE(server.Listen(&error)) << error;
  std::unique_ptr<TcpSocket> accepted;
  server.on_connect = [&](std::unique_ptr<TcpSocket> s) { accepted = std::move(s); };
  // A plain socket shows the bytes on the wire.
  int raw = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(static_cast<uint16_t>(server.Port()));
  inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
  ASSERT_EQ(connect(raw, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
  ASSERT_TRUE(PumpUntil([&] { return accepted != nullptr; }));
  // Two whole numbers and a piece of a third: 00 00 01 02 is 256 + 2 = 258, FF FF FF FE is -2, and
  // the last three bytes must stay unread.
  const unsigned char bytes[] = {0, 0, 1, 2, 0xFF, 0xFF, 0xFF, 0xFE, 0x80, 0, 0};
  ASSERT_EQ(send(raw, bytes, sizeof bytes, 0), static_cast<ssize_t>(sizeof bytes));
  ASSERT_TRUE(PumpUntil([&] { return accepted->BytesAvailable() >= 11; }));
  EXPECT_EQ(accepted->ReadInt(), 258);
  EXPECT_EQ(accepted->ReadInt(), -2);
  EXPECT_EQ(accepted->ReadInt(), 0);  // three bytes only: nothing read
  EXPECT_EQ(accepted->BytesAvailable(), 3u);
  accepted->WriteInt(INT_MIN);
  accepted->WriteInt(0x01020304);
  accepted->Flush();
  unsigned char back[8] = {0};
  size_t got = 0;
  // A stream may hand over the eight bytes in several pieces, so the blocking read repeats until
  // all have come.
  while (got < 8) {
    ssize_t n = recv(raw, back + got, 8 - got, 0);
    ASSERT_GT(n, 0);
    got += static_cast<size_t>(n);
  }
  EXPECT_EQ(std::vector<unsigned char>(back, back + 8), (std::vector<unsigned char>{0x80, 0, 0, 0, 1, 2, 3, 4}));
  bool closed = false;
  accepted->on_close = [&] { closed = true; };
  close(raw);
  ASSERT_TRUE(PumpUntil([&] { return closed; }));
  EXPECT_FALSE(accepted->Connected());
}

TEST(TcpSockets, ReadBytesAreDroppedAtEveryPollAndUnreadOnesAreBounded) {
  TcpServer server;
  ASSERT_TRUE(server.Bind("127.0.0.1", 0, nullptr));
  ASSERT_TRUE(server.Listen(nullptr));
  std::unique_ptr<TcpSocket> accepted;
  server.on_connect = [&](std::unique_ptr<TcpSocket> s) { accepted = std::move(s); };
  // Both rounds share one server. In the first the socket's owner reads as data comes, in the
  // second it never reads, so the buffer has to fill and hold the peer back.
  for (bool reads : {true, false}) {
    Flooder peer;
    ASSERT_TRUE(peer.Connect(server.Port()));
    ASSERT_TRUE(PumpUntil([&] { return accepted != nullptr; }));
    size_t got = 0, largest = 0;
    if (reads)
      accepted->on_data = [&] {
        while (accepted->BytesAvailable() >= 4) accepted->ReadInt(), got += 4;
      };
    // Sixteen times the limit, so a socket that kept bytes already read would pass MAX_BUFFERED
    // long before the end.
    const size_t total = 16 * TcpSocket::MAX_BUFFERED;
    peer.Send("x" + std::string(total, '\7'));  // one stray byte: the buffer is never read to its end
    auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    // With a reader the loop goes on until every whole number is read and the last single byte has
    // arrived. Without one it would end only if the peer got rid of everything, which must not
    // happen.
    auto more = [&] { return reads ? got < total || accepted->BytesAvailable() == 0 : peer.sent < total; };
    while (more() && std::chrono::steady_clock::now() < until) {
      TcpSocket::PollAll();
      largest = std::max(largest, accepted->BufferedBytes());
      if (!reads && accepted->BytesAvailable() == TcpSocket::MAX_BUFFERED) break;  // full: the peer waits
    }
    EXPECT_LE(largest, TcpSocket::MAX_BUFFERED) << "reads " << reads;
    if (reads) {
      EXPECT_EQ(got, total);
      // The total is a multiple of four and one byte more was sent, so reading in fours leaves
      // exactly one.
      EXPECT_EQ(accepted->BytesAvailable(), 1u);
    } else {
      EXPECT_EQ(accepted->BytesAvailable(), TcpSocket::MAX_BUFFERED);
      EXPECT_LT(peer.sent.load(), total);
    }
    // Emptied so that the next round's wait sees the new connection and not this one.
    accepted.reset();
  }
}

TEST(TcpSockets, ServerRefusesEveryAddressAndMalformedOnes) {
  for (const char* ip : {"", "0.0.0.0", "localhost", "::1", "300.1.1.1"}) {
    TcpServer s;
    std::string error;
    EXPECT_FALSE(s.Bind(ip, 0, &error)) << ip;
    EXPECT_FALSE(error.empty());
  }
}

TEST_F(LanTest, ServerAndClientOnLoopbackExchangeNumbers) {
  Multiplayer server;
  server.interfaces = Loopback;
  server.Init(Record());
  // Local address found (the last IPv4 of an active interface with a real MTU); no service: no public one.
  EXPECT_EQ(server.connection, "127.0.0.1");
  EXPECT_EQ(responses, (std::vector<std::pair<bool, int>>{{true, 1}, {false, 401}}));
  EXPECT_TRUE(Logged("[Multiplayer] LOC: 127.0.0.1 #8080"));
  // A port free at this moment replaces the default 8080, which another program on the machine may
  // hold.
  ASSERT_TRUE(server.SetPort(FreePort()));
  server.RunServer(false);
  ASSERT_TRUE(server.ServerListening());
  EXPECT_EQ(server.my_role, Multiplayer::IM_SERVER);
  EXPECT_TRUE(Logged("[Multiplayer] SRV: Starting server: 127.0.0.1 #" + std::to_string(server.port)));

  Multiplayer client;
  client.interfaces = Loopback;
  client.RunClient("127.0.0.1", server.port);
  EXPECT_EQ(client.my_role, Multiplayer::IM_CLIENT);
  ASSERT_TRUE(PumpUntil([&] { return client.ClientConnected() && Logged("SRV: Connecting from CLIENT"); }));
  // TestPack logs the number it sends, and the server's newest line must come to show the same
  // number before the next one goes out.
  for (int i = 0; i < 3; ++i) {
    client.TestPack();
    std::string sent = LastLine("CLN: Iv send ");
    int n = std::stoi(sent);
    EXPECT_GE(n, 10);
    EXPECT_LE(n, 509);
    ASSERT_TRUE(PumpUntil([&] { return LastLine("SRV: ") == sent; })) << sent;
  }
  EXPECT_TRUE(Logged("[Multiplayer] SRV: Income"));
  // The server goes away: the client's stream ends.
  server.Clean();
  EXPECT_EQ(server.my_role, Multiplayer::IM_ALONE);
  ASSERT_TRUE(PumpUntil([&] { return !client.ClientConnected(); }));
  Game::mp.Drop();
}

TEST_F(LanTest, ServerOnlyOnTheDevicesOwnAddressAndPortRules) {
  Multiplayer mp;
  mp.interfaces = Loopback;
  mp.Init(Record());
  // Init has already reported its local and public results; they are cleared so that only the two
  // refused server starts are compared.
  responses.clear();
  mp.RunServer(true);  // no public address known
  mp.RunServer(false, "10.255.255.1");
  EXPECT_EQ(responses, (std::vector<std::pair<bool, int>>{{false, 402}, {false, 402}}));
  EXPECT_EQ(mp.my_role, Multiplayer::IM_ALONE);
  EXPECT_FALSE(mp.ServerListening());
  EXPECT_FALSE(mp.SetPort(1999));
  EXPECT_EQ(mp.port, 8080);
  EXPECT_TRUE(mp.SetPort(2000));
  mp.RunClient("", 80);
  // The start as a client puts port back to 8080 although 2000 was set just before; the 80 passed
  // in shows only in the log line.
  EXPECT_EQ(mp.port, 8080);
  EXPECT_TRUE(Logged("[Multiplayer] CLN: Starting clinet: 127.0.0.1 #80"));
  mp.Clean();
  EXPECT_EQ(mp.my_role, Multiplayer::IM_ALONE);
  // A refused connection is printed and cleaned up.
  mp.RunClient("127.0.0.1", FreePort());
  ASSERT_TRUE(PumpUntil([&] { return mp.my_role == Multiplayer::IM_ALONE; }));
  EXPECT_TRUE(Logged("CLN: Connected: false"));
  Game::mp.Drop();
}

TEST_F(LanTest, PublicAddressFromTheService) {
  StandInService service;
  PutRecord("settings", "{\"web_address\":\"" + service.Url() + "\"}");
  MakeUser();
  Multiplayer mp;
  mp.interfaces = [] { return std::vector<NetInterface>{}; };
  mp.Init(Record());
  ASSERT_TRUE(PumpUntil([&] { return responses.size() == 2; }));
  // The flag does not mean success. Here true marks the local result, 0 for no address, and false
  // the public one, where 201 is an address found and 401 none.
  EXPECT_EQ(responses, (std::vector<std::pair<bool, int>>{{true, 0}, {false, 201}}));
  EXPECT_EQ(mp.myGlobalIp, "203.0.113.7");
  EXPECT_TRUE(Logged("[Multiplayer] LOC: GLOBAL IP: 203.0.113.7"));
  responses.clear();
  service.mp_answer = "not json";
  mp.Init(Record());
  ASSERT_TRUE(PumpUntil([&] { return responses.size() == 2; }));
  EXPECT_EQ(responses[1], std::make_pair(false, 401));
  // A failed second question clears the address found by the first, so an old one is not kept.
  EXPECT_EQ(mp.myGlobalIp, "");
  Game::mp.Drop();
}

TEST_F(LanTest, AFloodIsReadABoundedCountOfNumbersAFrame) {
  Multiplayer server;
  server.interfaces = Loopback;
  server.Init(Record());
  ASSERT_TRUE(server.SetPort(FreePort()));
  server.RunServer(false);
  ASSERT_TRUE(server.ServerListening());
  Flooder peer;
  ASSERT_TRUE(peer.Connect(server.port));
  ASSERT_TRUE(PumpUntil([&] { return Logged("SRV: Connecting from CLIENT"); }));
  const int count = 2000;
  peer.Send(Numbers(count, 1000));
  ASSERT_TRUE(PumpUntil([&] { return peer.sent == size_t(count) * 4; }));
  shutdown(peer.fd, SHUT_WR);  // the peer is done: what it sent is still read to the last number
  std::this_thread::sleep_for(std::chrono::milliseconds(50));  // everything is on its way
  // Numbers printed since index `from`, checked to follow on from those before.
  int printed = 0;
  // Counts the number lines from an index on and checks each against the next expected value, 1000
  // plus all counted so far. Index 19 is the first character after "[Multiplayer] SRV: "; the
  // digit test leaves out lines such as the connection message.
  auto count_new = [&](size_t from) {
    int now = 0;
    for (size_t i = from; i < log.size(); ++i)
      if (log[i].rfind("[Multiplayer] SRV: ", 0) == 0 && std::isdigit(static_cast<unsigned char>(log[i][19]))) {
        EXPECT_EQ(log[i], "[Multiplayer] SRV: " + std::to_string(1000 + printed + now));
        ++now;
      }
    printed += now;
    return now;
  };
  // A slow machine reads part of the flood while the peer is still sending.
  const int early = count_new(0);
  int frames = 0, most = 0;
  // The frame cap ends the loop if numbers stop coming, and the count check below then fails.
  while (printed < count && frames < 1000) {
    size_t before = log.size();
    NetLoop::Poll();  // one frame's share of the network
    ++frames;
    most = std::max(most, count_new(before));
  }
  EXPECT_EQ(printed, count);  // the rest of a flood comes at later frames, with no new bytes needed
  EXPECT_LE(most, Multiplayer::MAX_NUMBERS_A_FRAME);
  // The numbers not read early need at least this many frames at the full share; integer division
  // rounds the bound down.
  EXPECT_GE(frames, (count - early) / Multiplayer::MAX_NUMBERS_A_FRAME);
  ASSERT_TRUE(PumpUntil([&] { return !server.ClientConnected(); }));  // then the stream's end closes it
  Game::mp.Drop();
}

// Reads the machine's real interfaces, so it relies only on an active loopback with 127.0.0.1.
TEST(NetInterfacesList, LoopbackIsListedWithItsAddress) {
  bool found = false;
  for (const NetInterface& itf : NetInterfaces::List())
    for (const auto& a : itf.addresses)
      if (a.ipv4 && a.address == "127.0.0.1") found = itf.active && itf.mtu > 10;
  EXPECT_TRUE(found);
}
