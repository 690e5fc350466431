#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/net/TcpSocket.h"

// A non-blocking TCP server socket on one IPv4 address of the device (never on every address).
class TcpServer {
 public:
  std::function<void(std::unique_ptr<TcpSocket> client)> on_connect;

  TcpServer();
  ~TcpServer();
  TcpServer(const TcpServer&) = delete;
  TcpServer& operator=(const TcpServer&) = delete;

  bool Bind(const std::string& ip, int port, std::string* error);
  bool Listen(std::string* error);
  int Port() const;  // the bound port (useful after binding port 0)
  bool Listening() const { return listening_; }
  void Close();
  void Poll();

  static void PollAll();

 private:
  int fd_ = -1;
  bool listening_ = false;
};
