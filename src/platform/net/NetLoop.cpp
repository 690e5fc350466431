/*
 * Servers are polled before sockets, so a connection accepted in this call can also be read in it.
 */
#include "platform/net/NetLoop.h"

#include "platform/net/HttpClient.h"
#include "platform/net/TcpServer.h"
#include "platform/net/TcpSocket.h"

void NetLoop::Poll() {
  HttpClient::Get().Poll();
  TcpServer::PollAll();
  TcpSocket::PollAll();
}
