/*
 * Runs HTTP transfers on curl's multi interface without blocking. Start builds a Request, hands
 * its raw address to curl and files it by id; Poll then moves the bytes, collects finished
 * transfers and calls their completions. The map owns a Request from Start until Poll or Cancel
 * takes it out, and its easy handle must leave the multi handle before being cleaned up.
 */
#include "platform/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <map>

struct HttpClient::Impl {
  // Lives on the heap behind a unique_ptr because curl keeps its address for OnBody and Poll, and
  // that address must not move when the map changes.
  struct Request {
    int id = 0;
    CURL* easy = nullptr;
    std::string body;
    std::string post;
    bool too_big = false;
    Done done;
    HttpClient::Impl* owner = nullptr;
  };
  CURLM* multi = nullptr;
  std::map<int, std::unique_ptr<Request>> requests;
  int next_id = 1;
  size_t max_body = 0;

  // Returning a count other than bytes makes curl stop with a write error, and too_big lets Poll
  // name the reason. A body of exactly max_body still passes; with the default 4194304, 4190000
  // bytes held plus 5000 more make 4195000 and fail.
  static size_t OnBody(char* data, size_t size, size_t n, void* user) {
    auto* r = static_cast<Request*>(user);
    size_t bytes = size * n;
    if (r->body.size() + bytes > r->owner->max_body) {
      r->too_big = true;
      return 0;  // aborts the transfer
    }
    r->body.append(data, bytes);
    return bytes;
  }
};

HttpClient& HttpClient::Get() {
  static HttpClient client;
  return client;
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  impl_->multi = curl_multi_init();
}

// Pending requests are dropped without calling their completions.
HttpClient::~HttpClient() {
  for (auto& [id, r] : impl_->requests) {
    curl_multi_remove_handle(impl_->multi, r->easy);
    curl_easy_cleanup(r->easy);
  }
  impl_->requests.clear();
  curl_multi_cleanup(impl_->multi);
  curl_global_cleanup();
}

// Names and values are escaped separately, so the = and & that join them stay unambiguous: the
// pair q, "a b&c" becomes q=a+b%26c.
std::string HttpClient::FormEncode(const Fields& fields) {
  std::string out;
  auto enc = [&out](const std::string& s) {
    static const char* hex = "0123456789ABCDEF";
    // unsigned char keeps bytes above 127 from turning negative, which would break isalnum and the
    // index into hex.
    for (unsigned char c : s) {
      if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
        out += static_cast<char>(c);
      } else if (c == ' ') {
        out += '+';
      } else {
        out += '%';
        out += hex[c >> 4];
        out += hex[c & 15];
      }
    }
  };
  for (size_t i = 0; i < fields.size(); ++i) {
    if (i) out += '&';
    enc(fields[i].first);
    out += '=';
    enc(fields[i].second);
  }
  return out;
}

static std::string LowerPrefix(const std::string& s, size_t n) {
  std::string p = s.substr(0, n);
  std::transform(p.begin(), p.end(), p.begin(), [](unsigned char c) { return std::tolower(c); });
  return p;
}

bool HttpClient::IsHttps(const std::string& url) { return LowerPrefix(url, 8) == "https://" && url.size() > 8; }

bool HttpClient::IsWebAddress(const std::string& url) {
  if (url.find_first_of(" \t\r\n") != std::string::npos) return false;
  if (IsHttps(url)) return true;
  return LowerPrefix(url, 7) == "http://" && url.size() > 7;
}

int HttpClient::PostForm(const std::string& url, const Fields& fields, Done done) {
  std::string body = FormEncode(fields);
  return Start(url, &body, std::move(done));
}

int HttpClient::Fetch(const std::string& url, Done done) { return Start(url, nullptr, std::move(done)); }

int HttpClient::Start(const std::string& url, const std::string* post_body, Done done) {
  // Usable only until done is moved into the request; the later failure calls req->done instead.
  auto fail = [&done](const std::string& why) {
    HttpResult r;
    r.error = why;
    if (done) done(r);
    return 0;
  };
  if (!IsWebAddress(url)) return fail("not an http or https address");
  CURL* easy = curl_easy_init();
  if (!easy) return fail("cannot create a transfer");
  auto req = std::make_unique<Impl::Request>();
  req->id = impl_->next_id++;
  req->easy = easy;
  req->done = std::move(done);
  req->owner = impl_.get();
  impl_->max_body = max_body;
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  // A redirect therefore counts as a plain answer, and Poll reports a 302 as the error "HTTP
  // status 302".
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, connect_timeout_ms);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, low_speed_bytes);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, low_speed_seconds);
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, total_timeout_ms);
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Impl::OnBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, req.get());
  curl_easy_setopt(easy, CURLOPT_PRIVATE, req.get());
  if (post_body) {
    // curl does not copy POSTFIELDS, so the body must live in the request until the transfer ends.
    req->post = *post_body;
    curl_easy_setopt(easy, CURLOPT_POST, 1L);
    curl_easy_setopt(easy, CURLOPT_POSTFIELDS, req->post.c_str());
    curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(req->post.size()));
  }
  if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
    curl_easy_cleanup(easy);
    HttpResult r;
    r.error = "cannot start the transfer";
    if (req->done) req->done(r);
    return 0;
  }
  int id = req->id;
  impl_->requests[id] = std::move(req);
  return id;
}

void HttpClient::Cancel(int id) {
  auto it = impl_->requests.find(id);
  if (it == impl_->requests.end()) return;
  curl_multi_remove_handle(impl_->multi, it->second->easy);
  curl_easy_cleanup(it->second->easy);
  impl_->requests.erase(it);
}

size_t HttpClient::InFlight() const { return impl_->requests.size(); }

void HttpClient::Poll() {
  if (impl_->requests.empty()) return;
  // Refreshed here too, so a changed max_body also applies to transfers already in flight.
  impl_->max_body = max_body;
  int running = 0;
  curl_multi_perform(impl_->multi, &running);
  std::vector<std::pair<std::unique_ptr<Impl::Request>, HttpResult>> finished;
  int left = 0;
  while (CURLMsg* m = curl_multi_info_read(impl_->multi, &left)) {
    if (m->msg != CURLMSG_DONE) continue;
    Impl::Request* raw = nullptr;
    curl_easy_getinfo(m->easy_handle, CURLINFO_PRIVATE, &raw);
    if (!raw) continue;
    HttpResult r;
    curl_easy_getinfo(m->easy_handle, CURLINFO_RESPONSE_CODE, &r.status);
    // The transfer error is tested before the status, since a transfer can break after a 200 has
    // arrived.
    if (m->data.result != CURLE_OK) {
      r.error = raw->too_big ? "answer too large" : curl_easy_strerror(m->data.result);
    } else if (r.status < 200 || r.status > 299) {
      r.error = "HTTP status " + std::to_string(r.status);
    } else {
      r.ok = true;
      r.body = std::move(raw->body);
    }
    curl_multi_remove_handle(impl_->multi, m->easy_handle);
    curl_easy_cleanup(m->easy_handle);
    auto it = impl_->requests.find(raw->id);
    if (it == impl_->requests.end()) continue;
    // Moving the request out of the map keeps its done alive until the completions below have run.
    finished.emplace_back(std::move(it->second), std::move(r));
    impl_->requests.erase(it);
  }
  // Completions run after the bookkeeping, so they may start new requests.
  for (auto& [req, result] : finished)
    if (req->done) req->done(result);
}
