/*
 * Tests connections between devices over TCP. Init reports whether a local address exists and then
 * asks a web service for the public one. RunServer and RunClient each drop the previous session
 * first and end up with a peer in `client_`, so HandleClient and TestPack work the same for both
 * roles. Results go to the responder as codes, and progress goes to the console through Print.
 */
#include "multiplayer/Multiplayer.h"

#include <random>

#include <nlohmann/json.hpp>

#include "Game.h"
#include "parts/PartsServices.h"
#include "netco/PostMan.h"
#include "platform/net/HttpClient.h"
#include "platform/net/NetInterfaces.h"
#include "platform/net/TcpServer.h"
#include "platform/net/TcpSocket.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

Multiplayer::Multiplayer() : interfaces(&NetInterfaces::List) {
  Game::mp.Enter(this);
  port = BASIC_PORT;
}

Multiplayer::~Multiplayer() {
  // The request's handler holds a bare `this`, so it must be cancelled before the object goes.
  if (ip_request_) HttpClient::Get().Cancel(ip_request_);
  Clean();
  Game::mp.Leave(this);
}

void Multiplayer::Print(const std::string& line) {
  std::string role = my_role == IM_SERVER ? "SRV" : my_role == IM_CLIENT ? "CLN" : "LOC";
  std::string text = role + ": " + line;
  Sys::Out(text, "Multiplayer");
  PartsServices::services.menu_console(text);
}

void Multiplayer::Respond(bool is_flag, int value) {
  if (responder_) responder_(is_flag, value);
}

// Takes an IPv4 address of an active interface; when several qualify, the last one listed wins.
void Multiplayer::FindLocalAddress() {
  connection.clear();
  if (!interfaces) return;
  for (const NetInterface& itf : interfaces()) {
    if (!itf.active || itf.mtu <= 10 || itf.addresses.empty()) continue;
    for (const NetInterface::Address& a : itf.addresses)
      if (a.ipv4) connection = a.address;
  }
}

// The responder hears twice: at once with the local flag, later with the code for the public
// address. Without a usable web address or with networks switched off, the second call also comes
// before Init returns.
void Multiplayer::Init(Responder responder) {
  responder_ = std::move(responder);
  FindLocalAddress();
  if (!connection.empty()) {
    Respond(true, 1);
    Print(connection + " #" + std::to_string(port));
  } else {
    Respond(true, 0);
  }
  auto handle = [this](const std::string& ip) {
    ip_request_ = 0;
    myGlobalIp = ip;
    Respond(false, ip.empty() ? CANT_GET_GLOBAL_IP : GLOBAL_IP_GETTED);
    Print("GLOBAL IP: " + ip);
  };
  std::string base = PostMan::BaseAddress();
  bool networks = !Game::user || Game::user->settings.use_networks;
  if (base.empty() || !networks) {
    handle("");
    return;
  }
  // A repeated Init replaces the pending request, so only the newest one answers.
  if (ip_request_) HttpClient::Get().Cancel(ip_request_);
  ip_request_ = HttpClient::Get().Fetch(base + "/mp/", [handle](const HttpResult& r) {
    handle(r.ok ? IpOfAnswer(r.body) : "");
  });
}

std::string Multiplayer::IpOfAnswer(const std::string& body) {
  // With exceptions turned off, malformed text yields a discarded value, which is no object and so
  // ends in "".
  nlohmann::json j = nlohmann::json::parse(body, nullptr, false);
  if (j.is_object() && j.contains("ip") && j["ip"].is_string()) return j["ip"].get<std::string>();
  return "";
}

void Multiplayer::RunServer(bool global, const std::string& target) {
  Clean();
  // Destroys the sockets retired so far, including the one Clean has just moved there, so a start
  // must not be called from within a socket's handler.
  retired_.clear();
  my_role = IM_SERVER;
  server_ = std::make_unique<TcpServer>();
  // An explicit target wins over `global`. A public address passes the check below only if one of
  // this device's interfaces carries it, which is not so behind a translating router.
  std::string address = !target.empty() ? target : global ? myGlobalIp : connection;
  std::string error;
  // Only an address of this device's own interfaces: the test must not open a port anywhere else.
  bool own = false;
  if (interfaces)
    for (const NetInterface& itf : interfaces())
      for (const NetInterface::Address& a : itf.addresses)
        if (a.ipv4 && a.address == address) own = true;
  if (!own) error = "Address " + (address.empty() ? std::string("(none)") : address) + " is no local address";
  if (own) Print("Starting server: " + address + " #" + std::to_string(port));
  if (!own || !server_->Bind(address, port, &error) || !server_->Listen(&error)) {
    // Printed before Clean, which resets the role and with it the line's prefix.
    Print(error);
    Clean();
    Respond(false, SERVER_CREATING_ERROR);
    return;
  }
  server_->on_connect = [this](std::unique_ptr<TcpSocket> incoming) {
    Print("Connecting from CLIENT");
    // A later connection replaces the earlier peer; one is kept at a time.
    client_ = std::move(incoming);
    HandleClient(*client_);
  };
}

void Multiplayer::HandleClient(TcpSocket& s) {
  s.on_data = [this, &s]() {
    Print("Income");
    // Four bytes make one number: of 10 waiting bytes two numbers are read and 2 bytes stay. The
    // connection is tested again before each read.
    for (int i = 0; i < MAX_NUMBERS_A_FRAME && s.Connected() && s.BytesAvailable() >= 4; ++i)
      Print(std::to_string(s.ReadInt()));
  };
  s.on_error = [this, &s](const std::string& error) {
    Print(error);
    Print(std::string("Connected: ") + (s.Connected() ? "true" : "false"));
    // Ends the whole session, a listening server included. The reference `s` stays valid because
    // Clean moves only the pointer that owns the socket.
    Clean();
  };
}

void Multiplayer::RunClient(const std::string& ip, int asked_port) {
  Clean();
  retired_.clear();
  my_role = IM_CLIENT;
  SetPort(asked_port);
  std::string target = ip;
  if (target.empty()) {
    FindLocalAddress();
    target = connection;
  }
  Print("Starting clinet: " + target + " #" + std::to_string(asked_port));
  client_ = std::make_unique<TcpSocket>();
  // Handlers are set before connecting, so that an early failure is reported too.
  HandleClient(*client_);
  // Uses the port SetPort settled on: asking for 80 connects to 8080.
  client_->Connect(target, port);
}

void Multiplayer::TestPack() {
  if (!client_ || !client_->Connected()) return;
  static std::mt19937 rng{std::random_device{}()};
  // Sends a number from 10 to 509.
  int n = 10 + std::uniform_int_distribution<int>(0, 499)(rng);
  Print("Iv send " + std::to_string(n));
  client_->WriteInt(n);
  client_->Flush();
}

bool Multiplayer::SetPort(int p) {
  if (p < 2000) {
    port = BASIC_PORT;
    return false;
  }
  port = p;
  return true;
}

// Leaves the responder and a pending address request alone, so a failed start can still report;
// Close drops those as well.
void Multiplayer::Clean() {
  if (server_) server_->Close();
  server_.reset();
  if (client_) client_->Close();
  // The socket may be running one of its own handlers right now; it is dropped at the next start.
  if (client_) retired_.push_back(std::move(client_));
  my_role = IM_ALONE;
}

void Multiplayer::Close() {
  if (ip_request_) HttpClient::Get().Cancel(ip_request_);
  ip_request_ = 0;
  responder_ = nullptr;
  Clean();
}

bool Multiplayer::ServerListening() const { return server_ && server_->Listening(); }
int Multiplayer::ServerPort() const { return server_ ? server_->Port() : 0; }
bool Multiplayer::ClientConnected() const { return client_ && client_->Connected(); }
