#pragma once
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// Outcome of one HTTP request. ok only for a completed transfer with a 2xx status.
struct HttpResult {
  bool ok = false;
  long status = 0;
  std::string body;
  std::string error;  // why it failed (transfer error or status), empty when ok
};

// Asynchronous HTTP over libcurl's multi interface. Nothing runs on another thread: Poll, called by the
// main loop between frames, moves the transfers on and calls each request's completion from there.
// Only http and https are spoken; https checks the peer's certificate and host name; redirects are not
// followed; an answer larger than max_body fails. A request also fails when it cannot connect within
// connect_timeout_ms, moves fewer than low_speed_bytes a second for low_speed_seconds (a silent or
// trickling peer), or is not done after total_timeout_ms, so that no peer can hold it open for good.
class HttpClient {
 public:
  using Done = std::function<void(const HttpResult&)>;
  using Fields = std::vector<std::pair<std::string, std::string>>;

  static HttpClient& Get();

  // Each returns the request's id (0 when it could not even be started; then done was already called).
  int PostForm(const std::string& url, const Fields& fields, Done done);
  int Fetch(const std::string& url, Done done);
  // Drops a request; its completion is never called.
  void Cancel(int id);
  void Poll();
  size_t InFlight() const;

  size_t max_body = 4u << 20;
  long connect_timeout_ms = 10000;
  long low_speed_bytes = 100;
  long low_speed_seconds = 15;
  long total_timeout_ms = 300000;

  static std::string FormEncode(const Fields& fields);
  static bool IsWebAddress(const std::string& url);  // http:// or https:// and a host
  static bool IsHttps(const std::string& url);

  struct Impl;

 private:
  HttpClient();
  ~HttpClient();
  int Start(const std::string& url, const std::string* post_body, Done done);
  std::unique_ptr<Impl> impl_;
};
