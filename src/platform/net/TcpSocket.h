#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

// A non-blocking TCP stream that carries 32-bit signed whole numbers in network byte order. Poll (from
// the main loop, through NetLoop) moves the bytes and calls the handlers on the main thread. on_data comes
// when bytes arrived and again at every later poll while whole numbers wait unread, so a reader may take a
// bounded count a frame. Read bytes are dropped at every poll and at most MAX_BUFFERED unread bytes are
// kept; past that the socket stops reading and the peer has to wait. When the peer has closed, the
// socket stays connected until the whole numbers it sent have been read (or a read takes none), then
// closes and calls on_close.
class TcpSocket {
 public:
  std::function<void()> on_connect;
  std::function<void()> on_data;
  std::function<void(const std::string& error)> on_error;
  std::function<void()> on_close;

  TcpSocket();
  explicit TcpSocket(int connected_fd);  // an accepted connection
  ~TcpSocket();
  TcpSocket(const TcpSocket&) = delete;
  TcpSocket& operator=(const TcpSocket&) = delete;

  // Starts connecting to an IPv4 address; the outcome comes as on_connect or on_error.
  bool Connect(const std::string& ip, int port);
  bool Connected() const { return state_ == CONNECTED; }
  size_t BytesAvailable() const { return in_.size() - in_pos_; }
  size_t BufferedBytes() const { return in_.size(); }  // the buffer's real size, read bytes included
  std::int32_t ReadInt();  // 0 when fewer than four bytes wait
  void WriteInt(std::int32_t v);
  void Flush();
  void Close();
  void Poll();

  static void PollAll();
  // Bytes kept unread before the socket stops reading from the peer.
  static constexpr size_t MAX_BUFFERED = 1u << 20;

 private:
  enum State { CLOSED, CONNECTING, CONNECTED } state_ = CLOSED;
  int fd_ = -1;
  std::string in_, out_;
  size_t in_pos_ = 0;
  bool peer_closed_ = false;
  void Fail(const std::string& error);
};
