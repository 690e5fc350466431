#pragma once
#include <httplib.h>

#include <chrono>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/NetLoop.h"

// A local stand-in for the maker's web service on 127.0.0.1 and a free port. It records every form post
// and answers with whatever `answer` returns for it.
struct StandInService {
  using Form = std::map<std::string, std::string>;
  httplib::Server server;
  std::thread thread;
  int port = 0;
  std::mutex m;
  std::vector<Form> posts;
  std::function<std::string(const Form&)> answer = [](const Form&) { return std::string(R"({"api":"grubwick"})"); };
  std::string mp_answer = R"({"ip":"203.0.113.7"})";
  // Web pages under /site/: path (after /site/) to HTML; any other path answers 404. Answers wait
  // page_delay_ms first.
  std::map<std::string, std::string> pages;
  int page_delay_ms = 0;

  StandInService() {
    server.Post("/qv/api/", [this](const httplib::Request& req, httplib::Response& res) {
      Form f;
      for (auto& [k, v] : req.params) f[k] = v;
      std::function<std::string(const Form&)> a;
      {
        std::lock_guard<std::mutex> l(m);
        posts.push_back(f);
        a = answer;
      }
      res.set_content(a(f), "application/json");
    });
    server.Get("/mp/", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard<std::mutex> l(m);
      res.set_content(mp_answer, "application/json");
    });
    server.Get(R"(/site/(.*))", [this](const httplib::Request& req, httplib::Response& res) {
      std::string page;
      int delay = 0;
      bool found = false;
      {
        std::lock_guard<std::mutex> l(m);
        auto it = pages.find(req.matches[1].str());
        found = it != pages.end();
        if (found) page = it->second;
        delay = page_delay_ms;
      }
      if (delay) std::this_thread::sleep_for(std::chrono::milliseconds(delay));
      if (found) res.set_content(page, "text/html");
      else res.status = 404;
    });
    // One request per connection, so that stopping never waits on an idle kept-alive connection.
    server.set_keep_alive_max_count(1);
    server.set_read_timeout(0, 200000);
    port = server.bind_to_any_port("127.0.0.1");
    thread = std::thread([this] { server.listen_after_bind(); });
    for (int i = 0; i < 500 && !server.is_running(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ~StandInService() {
    server.stop();
    thread.join();
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
  std::vector<Form> Posts() {
    std::lock_guard<std::mutex> l(m);
    return posts;
  }
  std::vector<Form> PostsOf(const std::string& sender) {
    std::vector<Form> out;
    for (auto& f : Posts())
      if (f.count("sender") && f.at("sender") == sender) out.push_back(f);
    return out;
  }
  void Page(const std::string& path, const std::string& html) {
    std::lock_guard<std::mutex> l(m);
    pages[path] = html;
  }
  void PageDelay(int ms) {
    std::lock_guard<std::mutex> l(m);
    page_delay_ms = ms;
  }
  void Answer(std::function<std::string(const Form&)> a) {
    std::lock_guard<std::mutex> l(m);
    answer = std::move(a);
  }
};

// Runs the network's share of the main loop until `done` holds or the time is up.
inline bool PumpUntil(const std::function<bool()>& done, int ms = 5000) {
  auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    NetLoop::Poll();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
