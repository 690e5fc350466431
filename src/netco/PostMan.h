#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

// One request to the web service: form fields posted to the service's address, the JSON answer checked to
// come from the service, and the listeners that get it (or nothing when it failed or does not count).
// A request keeps itself alive until its answer has been handed out.
class PostMan : public std::enable_shared_from_this<PostMan> {
 public:
  using Listen = std::function<void(const nlohmann::json* answer)>;
  static constexpr const char* API = "grubwick";
  static constexpr const char* PATH = "/qv/api/";

  std::map<std::string, std::string> vars;

  static std::shared_ptr<PostMan> Make(const std::string& sender);
  void Listener(Listen fn);
  void SetVar(const std::string& name, const std::string& value);
  void Send();

  // The service address from the settings, or "" when none (then nothing is sent).
  static std::string Address();
  static std::string BaseAddress();
  // Whether requests go out at all: a service address is set and the player allows networks.
  static bool Sends();
  // The fields as a debug line, the developer key masked.
  std::string FieldsForLog() const;

  explicit PostMan(const std::string& sender);
  // The outcome of the request (the HTTP client's completion): checks the answer and hands it out.
  void OnResult(bool ok, const std::string& body);

 private:
  void Finish(const nlohmann::json* answer);
  std::vector<Listen> listeners_;
};
