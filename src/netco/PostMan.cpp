/*
 * Posts a set of named fields to the web service and hands the parsed answer to its listeners. The
 * constructor fills in the player's id and the sender; callers add fields and listeners before
 * Send. Each outcome ends in Finish, with null standing for no usable answer.
 */
#include "netco/PostMan.h"

#include <nlohmann/json.hpp>

#include "Game.h"
#include "platform/net/HttpClient.h"
#include "playerdata/RecordFields.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

std::shared_ptr<PostMan> PostMan::Make(const std::string& sender) { return std::make_shared<PostMan>(sender); }

PostMan::PostMan(const std::string& sender) {
  std::string id = Game::user ? Game::user->profile->myid : "";
  vars["uid"] = id;
  // An empty id lacks the mark too, so a request made without a user also carries uid_force.
  if (id.find("mrv") == std::string::npos) vars["uid_force"] = "true";
  vars["sender"] = sender;
}

void PostMan::Listener(Listen fn) {
  if (!fn) {
    Sys::Out("WRONG LISTNER FUNCTION", "PostMan");
    return;
  }
  listeners_.push_back(std::move(fn));
}

// Only a missing or empty field can be set: `uid` left empty by the constructor may be filled in,
// a non-empty `sender` stays.
void PostMan::SetVar(const std::string& name, const std::string& value) {
  auto it = vars.find(name);
  if (it != vars.end() && !it->second.empty()) {
    Sys::Out("VAR " + name + " EXIST!", "PostMan");
    return;
  }
  vars[name] = value;
}

// Trailing slashes are cut so that callers can append a path that starts with one.
std::string PostMan::BaseAddress() {
  std::string base = Game::user ? Game::user->settings.web_address : "";
  while (!base.empty() && base.back() == '/') base.pop_back();
  return HttpClient::IsWebAddress(base) ? base : "";
}

std::string PostMan::Address() {
  std::string base = BaseAddress();
  return base.empty() ? "" : base + PATH;
}

std::string PostMan::FieldsForLog() const {
  std::string s;
  for (auto& [k, v] : vars) {
    if (!s.empty()) s += ", ";
    s += k + "=" + (k == "dkey" ? std::string(v.empty() ? "" : "***") : v.substr(0, 200));
  }
  return s;
}

bool PostMan::Sends() { return Game::user && Game::user->settings.use_networks && !Address().empty(); }

void PostMan::Send() {
  std::string url = Address();
  if (!Sends()) {
    // Here the listeners run before Send returns.
    Finish(nullptr);
    return;
  }
  if (!HttpClient::IsHttps(url))
    Sys::Out("The web service address is plain http: the player id travels in the clear", "PostMan");
  HttpClient::Fields fields;
  for (auto& [k, v] : vars) {
    // The developer key travels only over an encrypted connection.
    if (k == "dkey" && !HttpClient::IsHttps(url)) {
      fields.emplace_back(k, "");
      continue;
    }
    fields.emplace_back(k, v);
  }
  // Keeps the object alive until the reply comes, even if the caller lets go; it must therefore be
  // owned by a shared_ptr, as Make arranges.
  auto self = shared_from_this();
  HttpClient::Get().PostForm(url, fields, [self](const HttpResult& r) { self->OnResult(r.ok, r.body); });
}

void PostMan::OnResult(bool ok, const std::string& body) {
  if (!ok) {
    Finish(nullptr);
    return;
  }
  nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
  if (answer.is_discarded()) {
    Sys::Out("Answer is no JSON. Fields: " + FieldsForLog() + ". Body: " + body.substr(0, 500), "PostMan");
    Finish(nullptr);
    return;
  }
  // Types are checked before values are used, so an answer of another shape ends as null.
  if (!answer.is_object() || !answer.contains("api") || !answer["api"].is_string() || answer["api"] != API) {
    Finish(nullptr);
    return;
  }
  std::string uid;
  // The service may assign a new player id; it is taken over only in the accepted form, and a
  // refusal does not stop the answer from being delivered.
  if (answer.contains("uid_force") && RecordFields::ToText(answer["uid_force"], &uid) && !uid.empty() && Game::user) {
    if (SesnProfile::IsIdForm(uid))
      Game::user->profile->myid = uid;
    else
      Sys::Out(SesnProfile::RefusedIdLine("uid_force", uid), "PostMan");
  }
  std::string line;
  for (const char* k : {"sender", "time", "api_version"}) {
    std::string v;
    if (answer.contains(k) && RecordFields::ToText(answer[k], &v)) line += std::string(k) + ": " + v + " ";
  }
  Sys::Out("Answer " + line, "PostMan");
  Finish(&answer);
}

void PostMan::Finish(const nlohmann::json* answer) {
  // The list is emptied before the calls, so each listener hears one answer and may register
  // another for a later Send. The answer is a local of OnResult: a listener must copy what it
  // wants to keep.
  std::vector<Listen> now = std::move(listeners_);
  listeners_.clear();
  for (Listen& fn : now) fn(answer);
}
