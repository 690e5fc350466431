/*
 * Runs the network test page over real loopback sockets, once as a server that a peer joins and
 * once as a client that takes its address from the text field. Results are read from the console
 * lines in the loader layer. Each test calls Open first, which sets the interfaces and the port
 * before it shows the page. Socket events arrive while frames are stepped, so checks on them wait
 * with StepUntil.
 */
#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "menu/Page.h"
#include "menu/elements/MySmartInput.h"
#include "menu/pages/MpBeta.h"
#include "multiplayer/Multiplayer.h"
#include "platform/net/NetInterface.h"
#include "platform/net/TcpServer.h"
#include "platform/net/TcpSocket.h"
#include "sys/fonts/RastTextField.h"

namespace {
struct NetPage : MenuWorld {
  int port = 0;
  void Open() {
    // A fixed loopback interface makes the listed address the same on every machine.
    Game::mp->interfaces = [] {
      return std::vector<NetInterface>{{"lo", true, 65536, {{"127.0.0.1", true}}}};
    };
    // Binding port 0 lets the system pick a free port; the probe then closes so that the game can
    // listen on that number.
    TcpServer probe;
    probe.Bind("127.0.0.1", 0, nullptr);
    port = probe.Port();
    probe.Close();
    Game::mp->SetPort(port);
    Go(Page::MP_TEST);
  }
  std::vector<std::string> Console() {
    std::vector<std::string> out;
    for (auto& c : Swf().Loader()->Children())
      if (auto* t = dynamic_cast<RastTextField*>(c.get())) out.push_back(t->GetText());
    return out;
  }
  bool Shows(const std::string& line) {
    for (const std::string& l : Console())
      if (l == line) return true;
    return false;
  }
  // Tests the condition before each step and again after the last, so success on the final frame
  // still counts. Gives false after the frame limit instead of hanging.
  bool StepUntil(const std::function<bool()>& done, int frames = 300) {
    for (int i = 0; i < frames && !done(); ++i) Steps(1);
    return done();
  }
};
}  // namespace

TEST_F(NetPage, ServerTakesAConnectionAndLeavingThePageClosesIt) {
  Open();
  auto* page = dynamic_cast<MpBeta*>(Menu().Current().get());
  ASSERT_NE(page, nullptr);
  EXPECT_EQ(Menu().BackTarget(), 2);
  std::vector<std::string> names;
  for (auto& c : page->keep->Children()) names.push_back(c->name);
  EXPECT_EQ(std::vector<std::string>(names.begin(), names.begin() + 3),
            (std::vector<std::string>{"LAN", "client", "send_pack"}));
  EXPECT_TRUE(Shows("LOC: 127.0.0.1 #" + std::to_string(port)));
  EXPECT_TRUE(Shows("LOC: GLOBAL IP: "));  // no web service in tests
  ClickOn("send_pack");  // nothing connected: nothing sent
  for (const std::string& l : Console()) EXPECT_EQ(l.find("Iv send"), std::string::npos);

  ClickOn("LAN");
  EXPECT_TRUE(Shows("SRV: Starting server: 127.0.0.1 #" + std::to_string(port)));
  ASSERT_TRUE(Game::mp->ServerListening());
  TcpSocket peer;
  bool closed = false;
  // The peer may see the server go as a close or as an error, and either one counts.
  peer.on_close = [&] { closed = true; };
  peer.on_error = [&](const std::string&) { closed = true; };
  ASSERT_TRUE(peer.Connect("127.0.0.1", port));
  ASSERT_TRUE(StepUntil([&] { return Shows("SRV: Connecting from CLIENT"); }));
  peer.WriteInt(77);
  peer.Flush();
  ASSERT_TRUE(StepUntil([&] { return Shows("SRV: 77"); }));

  // Leaving with the connection open: the server and its client socket close, and nothing more is written.
  run->h.KeyPress(27);
  EXPECT_EQ(Menu().now, 2);
  EXPECT_FALSE(Game::mp->ServerListening());
  EXPECT_FALSE(Game::mp->ClientConnected());
  ASSERT_TRUE(StepUntil([&] { return closed; }));
  // Counted only after the peer has seen the close, so a line added during the ten frames below
  // would show that the page still writes.
  size_t lines = Console().size();
  peer.WriteInt(78);
  peer.Flush();
  Steps(10);
  EXPECT_EQ(Console().size(), lines);
  EXPECT_FALSE(Shows("SRV: 78"));
}

TEST_F(NetPage, ClientTakesTheAddressFromTheField) {
  Open();
  auto* page = dynamic_cast<MpBeta*>(Menu().Current().get());
  ClickOn(page->Address().get());
  run->h.TypeText("127.0.0.1");
  Steps(1);
  ClickOn("client");  // the field gives the focus up; the port is the test's default, 8080
  EXPECT_FALSE(page->Address()->HasFocus());
  EXPECT_TRUE(Shows("CLN: Starting clinet: 127.0.0.1 #8080"));
  // An empty field connects to the local address.
  page->Address()->SetText("");
  ClickOn("client");
  auto starts = Console();
  // Both clicks write the same line, one for the typed address and one for the empty field, hence
  // 2.
  EXPECT_EQ(std::count(starts.begin(), starts.end(), "CLN: Starting clinet: 127.0.0.1 #8080"), 2);
  Go(2);
  EXPECT_FALSE(Game::mp->ClientConnected());
}
