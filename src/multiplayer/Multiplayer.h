#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/net/NetInterface.h"

class TcpServer;
class TcpSocket;

// The local-network test: finds the local and public addresses, runs one TCP server or one client, and
// exchanges single 32-bit numbers, printing everything to the menu's console.
class Multiplayer {
 public:
  static constexpr int BASIC_PORT = 8080;
  static constexpr int IM_ALONE = 0;
  static constexpr int IM_SERVER = 2;
  static constexpr int IM_CLIENT = 6;
  static constexpr int GLOBAL_IP_GETTED = 201;
  static constexpr int CANT_GET_GLOBAL_IP = 401;
  static constexpr int SERVER_CREATING_ERROR = 402;
  // Numbers read (and printed) a frame at most; the rest wait in the socket, which stops reading from the
  // peer once its buffer is full, so a flood costs a frame no more than this.
  static constexpr int MAX_NUMBERS_A_FRAME = 32;

  // What the responder receives: a Boolean (local address found or not) or a result number.
  using Responder = std::function<void(bool is_flag, int value)>;

  int my_role = IM_ALONE;
  std::string myGlobalIp;
  std::string connection;  // chosen local address, "" = none
  int port = BASIC_PORT;
  // The interface list; tests give their own.
  std::function<std::vector<NetInterface>()> interfaces;

  Multiplayer();
  virtual ~Multiplayer();

  void Init(Responder responder);
  void RunServer(bool global = true, const std::string& target = "");
  void RunClient(const std::string& ip = "", int port = BASIC_PORT);
  void TestPack();
  bool SetPort(int port = BASIC_PORT);
  void Clean();
  // The page that ran the test is gone: closes the sockets, drops a pending address request and the
  // responder, so that nothing more is reported or written.
  void Close();

  // The caller's public address in an answer of the "/mp/" service; "" for anything else.
  static std::string IpOfAnswer(const std::string& body);

  bool ServerListening() const;
  int ServerPort() const;  // the bound port
  bool ClientConnected() const;

 private:
  void Print(const std::string& line);
  void FindLocalAddress();
  void HandleClient(TcpSocket& s);
  void Respond(bool is_flag, int value);

  Responder responder_;
  std::unique_ptr<TcpServer> server_;
  std::unique_ptr<TcpSocket> client_;
  std::vector<std::unique_ptr<TcpSocket>> retired_;  // closed, possibly inside their own handler
  int ip_request_ = 0;
};
