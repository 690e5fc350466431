#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <thread>

#include "../playerdata/RecordsWorld.h"
#include "support/StandInService.h"
#include "game_core/GrubwickTheGame.h"
#include "support/BareRound.h"
#include "menu/SmallMenu.h"
#include "netco/NetQv.h"
#include "netco/PostMan.h"
#include "netco/UploadTrack.h"
#include "platform/net/HttpClient.h"
#include "platform/net/TcpServer.h"

using nlohmann::json;

namespace {
struct WebExchange : RecordsWorld {
  StandInService service;
  // Writes both records before the user is made, because its creation already sends the question
  // to the address in the settings. The default profile has time 50, format 913 and 10 coins, the
  // values the cases are measured against. extra_settings is pasted into the JSON object as it
  // stands, so it has to begin with a comma.
  void StartUser(const std::string& profile_json = R"({"myid":"611031405089","time_qv":50,"data_version":913,)"
                                                   R"("appruns":5,"cnr_1":10})",
                 const std::string& extra_settings = "") {
    PutRecord("profile", profile_json);
    PutRecord("settings", "{\"web_address\":\"" + service.Url() + "/\"" + extra_settings + "}");
    MakeUser();
  }
  // Waiting for a post count alone is not enough: the service has the request before its answer is
  // handled here. An idle client shows that the answer has been delivered too.
  bool Idle() { return HttpClient::Get().InFlight() == 0; }
  // Builds an answer whose last_screen is itself JSON text, hence the two dumps. Its 777 coins and
  // 9 runs differ from the local 10 and 5, so a test can tell which copy is in use.
  static std::string ServerProfile(const json& fields) {
    json p = {{"myid", "611031405089"}, {"data_version", 913}, {"cnr_1", 777}, {"cnr_2", 0}, {"cnr_3", 0}, {"appruns", 9}};
    // An empty {} arrives here as a JSON null, and update throws on anything but an object.
    if (fields.is_object()) p.update(fields);
    return json{{"api", "grubwick"}, {"last_screen", p.dump()}}.dump();
  }
};

// Gives a port where nothing listens, so that a request to it is refused.
int FreePort() {
  TcpServer s;
  s.Bind("127.0.0.1", 0, nullptr);
  return s.Port();  // closed again when s goes
}

// A peer that takes connections and then says nothing (byte_every_ms 0), or one byte of an answer at a time.
struct SlowPeer {
  int fd = -1, port = 0;
  std::atomic<bool> stop{false};
  std::thread thread;
  // The port field stays zero, so the system picks a port and getsockname reads it back. A
  // constructor cannot use the ASSERT macros, which return from the function, so a failure is only
  // recorded.
  explicit SlowPeer(int byte_every_ms) {
    fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
    socklen_t len = sizeof a;
    if (bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 || listen(fd, 8) != 0 ||
        getsockname(fd, reinterpret_cast<sockaddr*>(&a), &len) != 0)
      ADD_FAILURE() << "no listening socket";
    port = ntohs(a.sin_port);
    // accept must not block: the loop has to come round to send the next byte and to notice stop.
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL, 0) | O_NONBLOCK);
    thread = std::thread([this, byte_every_ms] {
      // A complete, valid answer of 57 bytes, 39 of header and 18 of body. A client that waited
      // long enough would accept it, so only a time or speed limit can make the request fail.
      const std::string answer = "HTTP/1.1 200 OK\r\nContent-Length: 18\r\n\r\n{\"api\":\"grubwick\"}";
      // Each connection is kept with the count of bytes it has been sent, so each gets the answer
      // from its start.
      std::vector<std::pair<int, size_t>> conns;
      while (!stop) {
        int c = accept(fd, nullptr, nullptr);
        if (c >= 0) conns.push_back({c, 0});
        for (auto& [conn, at] : conns)
          if (byte_every_ms && at < answer.size() && send(conn, answer.data() + at, 1, MSG_NOSIGNAL) == 1) ++at;
        std::this_thread::sleep_for(std::chrono::milliseconds(byte_every_ms ? byte_every_ms : 10));
      }
      for (auto& [conn, at] : conns) close(conn);
    });
  }
  // The thread is joined before the listening socket is closed, because it still calls accept on
  // it.
  ~SlowPeer() {
    stop = true;
    thread.join();
    close(fd);
  }
  std::string Url() const { return "http://127.0.0.1:" + std::to_string(port); }
};

// Limits of the HTTP client changed for one test, put back when it ends.
struct HttpLimits {
  HttpClient& http = HttpClient::Get();
  // Members are initialized in the order they are declared, so http is bound before these copies
  // read from it.
  long connect = http.connect_timeout_ms, bytes = http.low_speed_bytes, seconds = http.low_speed_seconds,
       total = http.total_timeout_ms;
  // Runs also when a failed ASSERT leaves the test early, so changed limits do not reach the next
  // test.
  ~HttpLimits() {
    http.connect_timeout_ms = connect;
    http.low_speed_bytes = bytes;
    http.low_speed_seconds = seconds;
    http.total_timeout_ms = total;
  }
};
}  // namespace

TEST_F(WebExchange, StartupAskSendsItsFieldsAndAppliesOnlyNewerCopies) {
  struct Case {
    const char* what;
    std::string body;
    bool applied;
  };
  // Five MiB of padding with the right api name but no last_screen: it must change nothing, and
  // the exchange must still end.
  std::string huge = R"({"api":"grubwick","pad":")" + std::string(5u << 20, 'x') + "\"}";
  // A copy is applied only when its time is above the local 50 and its format is not older: 51
  // passes, 50 does not, and 60 with format 912 does not either. A missing time does not count as
  // newer.
  const Case cases[] = {
      {"newer", ServerProfile({{"time_qv", 51}}), true},
      {"same time", ServerProfile({{"time_qv", 50}}), false},
      {"older", ServerProfile({{"time_qv", 49}}), false},
      {"older format", ServerProfile({{"time_qv", 60}, {"data_version", 912}}), false},
      {"no time", ServerProfile({}), false},
      {"no api", json{{"last_screen", json{{"time_qv", 99}, {"data_version", 913}}.dump()}}.dump(), false},
      {"wrong api", R"({"api":"other","last_screen":"{\"time_qv\":99,\"data_version\":913}"})", false},
      {"garbage", "<<<not json>>>", false},
      {"empty", "", false},
      {"huge", huge, false},
      {"empty last_screen", R"({"api":"grubwick","last_screen":""})", false},
  };
  for (const Case& c : cases) {
    log.clear();
    // Set before StartUser, since the question goes out while the user is being made.
    service.Answer([&](const StandInService::Form&) { return c.body; });
    StartUser();
    // Still false here even with a fast service, because nothing has been pumped since the request
    // was sent.
    EXPECT_FALSE(user->SYNC) << c.what;
    ASSERT_TRUE(PumpUntil([&] { return user->SYNC; })) << c.what;
    EXPECT_EQ(coiner->Get(), c.applied ? 777 : 10) << c.what;
    EXPECT_EQ(Logged("[User] Save succsesfully synced!"), c.applied) << c.what;
    EXPECT_EQ(ReadRecord("profile")["appruns"], c.applied ? 9 : 5) << c.what;
    user.reset();
  }
  auto asks = service.PostsOf("synkask");
  ASSERT_EQ(asks.size(), std::size(cases));
  // The start-up question names the player twice, as sender id and as the profile to load.
  EXPECT_EQ(asks[0], (StandInService::Form{
                         {"uid", "611031405089"}, {"uid_force", "true"}, {"sender", "synkask"}, {"load_user", "611031405089"}}));
}

TEST_F(WebExchange, BrokenServerSaveIsLoggedAndNoAnswerStillEndsTheExchange) {
  // The outer answer is valid JSON and names the right api; only the text inside last_screen is
  // broken, so the error arises when the save itself is read.
  service.Answer([](const StandInService::Form&) { return std::string(R"({"api":"grubwick","last_screen":"{oops"})"); });
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  EXPECT_NE(Read(UserDir() + "errorlog.txt").find("Error in User. Cant read server save"), std::string::npos);
  EXPECT_EQ(coiner->Get(), 10);
  user.reset();
  // Nothing listens on this port: the request fails and the listeners get nothing.
  PutRecord("settings", "{\"web_address\":\"http://127.0.0.1:" + std::to_string(FreePort()) + "\"}");
  MakeUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  EXPECT_EQ(coiner->Get(), 10);
}

TEST_F(WebExchange, AnswerUnderARoundOrAShopWaitsForTheMainMenu) {
  service.Answer([](const StandInService::Form&) { return ServerProfile({{"time_qv", 70}}); });
  BareRound round;
  // The round lives on this test's stack and is entered by address, so it is dropped again before
  // the test ends. The menu below is handled the same way.
  Game::g.Enter(&round);
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->HasPendingServerProfile(); }));
  EXPECT_FALSE(user->SYNC);
  EXPECT_EQ(coiner->Get(), 10);
  coiner->Add(5);  // progress of the running round
  user->Save();    // before the exchange ended: local only
  ASSERT_TRUE(PumpUntil([&] { return Idle(); }));
  // A save before the exchange has ended must not be uploaded, or it could overwrite the newer
  // server copy that is still waiting.
  EXPECT_TRUE(service.PostsOf("spts").empty());
  user->OnMainMenu();  // still under the round
  EXPECT_TRUE(user->HasPendingServerProfile());
  Game::g.Drop();
  SmallMenu menu;
  // A menu alone is not enough: page 11 keeps the copy waiting, and page 2 lets it in.
  menu.now = 11;  // hero set-up with its shops
  Game::mainMenu.Enter(&menu);
  user->OnMainMenu();
  EXPECT_TRUE(user->HasPendingServerProfile());
  menu.now = 2;
  user->OnMainMenu();
  EXPECT_FALSE(user->HasPendingServerProfile());
  EXPECT_TRUE(user->SYNC);
  EXPECT_EQ(user->profile->time_qv, 70);
  // The server copy replaces the local one and is not added to it: the 10 + 5 coins from the round
  // give way to 777.
  EXPECT_EQ(coiner->Get(), 777);
  Game::mainMenu.Drop();
}

TEST_F(WebExchange, AnswerAfterTheUserWasDroppedFindsNobody) {
  StartUser();
  user.reset();  // the full clean drops the user while its question is out
  // Waits until the question has arrived and its answer has been handled, so the checks below come
  // after the moment when a dropped user could have been touched.
  ASSERT_TRUE(PumpUntil([&] { return !service.PostsOf("synkask").empty() && Idle(); }));
  EXPECT_FALSE(Logged("Save succsesfully synced!"));
  EXPECT_EQ(Game::user, nullptr);
}

TEST_F(WebExchange, UidForceIsAdoptedOnlyFromAnswersThatCount) {
  service.Answer([](const StandInService::Form&) { return std::string(R"({"api":"nope","uid_force":"mrv13"})"); });
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  EXPECT_EQ(user->profile->myid, "611031405089");
  service.Answer([](const StandInService::Form&) { return std::string(R"({"api":"grubwick","uid_force":"mrv42"})"); });
  user->Save();
  // A save sends two posts, and either answer can bring the new id. The posts of this first save
  // still carry the old one, which is why the second save is the one examined.
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("satr").size() == 1 && Idle(); }));
  EXPECT_EQ(user->profile->myid, "mrv42");
  user->Save();
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("satr").size() == 2 && Idle(); }));
  auto spts = service.PostsOf("spts");
  ASSERT_EQ(spts.size(), 2u);
  EXPECT_EQ(spts[1].at("uid"), "mrv42");
  // The field is sent with the twelve-digit id but left out once the id has the mrv form.
  EXPECT_FALSE(spts[1].count("uid_force"));
  EXPECT_EQ(ReadRecord("profile")["myid"], "mrv42");
}

TEST_F(WebExchange, UidForceIsTakenOnlyInThePlayerIdsOwnForm) {
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  EXPECT_TRUE(Logged("[PostMan] The web service address is plain http: the player id travels in the clear"));
  struct Case {
    json value;
    bool taken;
  };
  // Two forms pass: mrv followed by digits, and exactly twelve digits, given as text or as a
  // number. Eleven or thirteen digits fail, and so do 21 digits after mrv, any other character,
  // and mrv alone.
  const Case cases[] = {
      {"mrv42", true},          {"700010000000", true},   {611031405089LL, true}, {"6110314050891", false},
      {"61103140508", false},   {"mrv", false},           {"mrv4x", false},       {"../../settings", false},
      {"<b>mrv1</b>", false},   {"mrv 42", false},        {"mrv" + std::string(21, '1'), false},
      {std::string(100000, '9'), false},
  };
  size_t answered = 0;
  for (const Case& c : cases) {
    // Put back for each case, so that an id taken in one case cannot pass for the result of the
    // next.
    user->profile->myid = "611031405089";
    log.clear();
    json a = {{"api", "grubwick"}, {"uid_force", c.value}};
    service.Answer([a](const StandInService::Form&) { return a.dump(); });
    user->Save();
    // Each save makes one spts and one satr post, and the service keeps old posts, so the expected
    // total grows by two per case.
    answered += 2;
    ASSERT_TRUE(PumpUntil(
        [&] { return service.PostsOf("spts").size() + service.PostsOf("satr").size() == answered && Idle(); }));
    // A numeric id is compared by its digits; dumping a text would add quotation marks.
    std::string want = c.taken ? (c.value.is_string() ? c.value.get<std::string>() : c.value.dump()) : "611031405089";
    EXPECT_EQ(user->profile->myid, want) << c.value.dump().substr(0, 40);
    EXPECT_EQ(Logged("[PostMan] Refused uid_force"), !c.taken) << c.value.dump().substr(0, 40);
  }
}

TEST_F(WebExchange, ServerProfileTakesThePlayerIdOnlyInTheIdsOwnForm) {
  struct Case {
    json id;
    std::string expect;
    bool refused;  // a text that is no player id (an array is no text at all and leaves the id alone)
  };
  const std::string mine = "611031405089";
  const Case cases[] = {{"mrv9", "mrv9", false},   {"700010000000", "700010000000", false},
                        {"../x", mine, true},      {"", mine, true},
                        {"mrv4x", mine, true},     {12345, mine, true},
                        {json::array({1}), mine, false}, {std::string(5000, '7'), mine, true}};
  for (const Case& c : cases) {
    log.clear();
    // Time 51 makes the copy newer than the local 50, so the id is the only part that can be
    // turned down.
    service.Answer([&](const StandInService::Form&) { return ServerProfile({{"time_qv", 51}, {"myid", c.id}}); });
    StartUser();
    ASSERT_TRUE(PumpUntil([&] { return user->SYNC; })) << c.id.dump();
    EXPECT_EQ(coiner->Get(), 777) << "the rest of the copy is applied: " << c.id.dump();
    EXPECT_EQ(user->profile->myid, c.expect) << c.id.dump().substr(0, 40);
    EXPECT_EQ(ReadRecord("profile")["myid"], c.expect) << c.id.dump().substr(0, 40);
    EXPECT_EQ(Logged("[User] Refused the server profile's player id: no player id ("), c.refused)
        << c.id.dump().substr(0, 40);
    // A refused id must not be repeated in the log. Numbers are left out because reading them as
    // text throws, and the empty text because it is found in every line.
    if (c.refused && c.id.is_string() && !c.id.get<std::string>().empty()) {
      for (const std::string& line : log) EXPECT_EQ(line.find(c.id.get<std::string>()), std::string::npos) << line;
    }
    user.reset();
  }
}

TEST_F(WebExchange, ProfileUploadCarriesTheProfileAndStoresTheServiceTime) {
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  struct Case {
    const char* answer;
    int time_qv;
  };
  // The time is stored only when the api name fits and user is true or "1". It may be text, and
  // 1300.7 is cut to 1300. The cases build on each other: the two refused answers keep that 1300,
  // and an accepted answer without a time stores 0.
  const Case cases[] = {{R"({"api":"grubwick","user":true,"time":1234})", 1234},
                        {R"({"api":"grubwick","user":"1","time":"1300.7"})", 1300},
                        {R"({"api":"grubwick","user":false,"time":999})", 1300},
                        {R"({"api":"other","user":true,"time":5})", 1300},
                        {R"({"api":"grubwick","user":true})", 0}};
  for (const Case& c : cases) {
    service.Answer([&](const StandInService::Form&) { return std::string(c.answer); });
    size_t before = service.PostsOf("spts").size();
    user->Save();
    ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("spts").size() == before + 1 && Idle(); }));
    EXPECT_EQ(user->profile->time_qv, c.time_qv) << c.answer;
  }
  auto sent = service.PostsOf("spts").back();
  json p = json::parse(sent.at("user"));
  EXPECT_EQ(p["myid"], "611031405089");
  // Only the sum of the three coin fields is checked, because the 10 coins need not be uploaded in
  // the field they were loaded from.
  EXPECT_EQ(p["cnr_1"].get<int>() + p["cnr_2"].get<int>() + p["cnr_3"].get<int>(), 10);
  EXPECT_EQ(sent.at("sender"), "spts");
  EXPECT_TRUE(Logged("[UploadUser] Profile saved"));
}

TEST_F(WebExchange, TrackUploadRemovesExactlyTheSentText) {
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  std::string track = UploadTrack::TrackPath();
  std::string later = "{room:b}";
  std::string replaced;
  // Captures by reference, so changing later and replaced between uploads changes what happens to
  // the file while the request is out.
  service.Answer([&](const StandInService::Form& f) {
    // The game goes on writing while the request is out.
    if (f.count("track2") && !later.empty()) FileSystem::AppendAtomic(track, later);
    if (f.count("track2") && !replaced.empty()) FileSystem::WriteAtomic(track, replaced);
    return std::string(R"({"api":"grubwick","track2":true})");
  });
  auto upload = [&](size_t expect_posts) {
    user->Save();
    ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("satr").size() == expect_posts && Idle(); }));
  };
  std::string hundred(100, 'a');
  Put(track, hundred);
  upload(1);
  // A track of exactly 100 units is too short to send: the post still goes out, but without the
  // track, and the file stays.
  EXPECT_FALSE(service.PostsOf("satr")[0].count("track2"));
  EXPECT_EQ(Read(track), hundred);
  // 101 UTF-16 units: sent, confirmed, removed; what came meanwhile stays.
  std::string sent = std::string(99, 'b') + "\xD0\x96\xD0\x96";
  // The two Cyrillic letters take two bytes each, so the file holds 103 bytes for 101 units.
  // Removing only 101 bytes would leave half of the last text in front of what was added later.
  Put(track, sent);
  upload(2);
  EXPECT_EQ(service.PostsOf("satr")[1].at("track2"), sent);
  EXPECT_EQ(Read(track), later);
  // A file replaced meanwhile is not cut.
  later.clear();
  replaced = std::string(150, 'z');
  // The file sent has 120 characters and is replaced by 150 others. Cutting by length alone would
  // leave 30 of them, so the removal has to compare the text first.
  Put(track, std::string(120, 'c'));
  upload(3);
  EXPECT_EQ(Read(track), replaced);
  EXPECT_TRUE(Logged("[UploadTrack] Track saved"));
}

TEST_F(WebExchange, OneTrackUploadAtATime) {
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  Put(UploadTrack::TrackPath(), std::string(200, 't'));
  // Nothing is pumped between the two saves, so the first track upload cannot have ended. The
  // profile is still sent twice; only the second track is skipped.
  user->Save();
  user->Save();  // the first is still out
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("spts").size() == 2 && Idle(); }));
  EXPECT_EQ(service.PostsOf("satr").size(), 1u);
  EXPECT_TRUE(Logged("[NetQv] Track upload still running"));
  // The mark has to be cleared when the upload ends, or every later track would be skipped.
  EXPECT_FALSE(UploadTrack::InFlight());
}

TEST_F(WebExchange, DeveloperCommandKeepsTheKeyOffPlainHttpAndTheLog) {
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  Sys::disk->folder_dev = tmp.path + "dev/";
  // The key file exists, so the empty dkey field below shows that the key was held back for the
  // plain http address and was not merely absent.
  Put(tmp.path + "dev/_sys/devkey.txt", "SECRET-KEY-123");
  service.Answer([](const StandInService::Form&) {
    return std::string(R"({"api":"grubwick","dev_answer":"done","dev_log":"line one"})");
  });
  // The NetQv object is a temporary, gone at the end of this line, so the answer has to be handled
  // without it.
  NetQv().DevSender("first_run");
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("kahu").size() == 1 && Idle(); }));
  auto kahu = service.PostsOf("kahu")[0];
  EXPECT_EQ(kahu.at("master_cmd"), "first_run");
  EXPECT_EQ(kahu.at("dkey"), "");
  EXPECT_TRUE(Logged("[NetQv] Kill all humans"));
  EXPECT_TRUE(Logged("#####: done"));
  EXPECT_TRUE(Logged("------LOG---------"));
  // Even a failing answer that prints the fields does not show the key.
  auto pm = PostMan::Make("kahu");
  pm->SetVar("dkey", "SECRET-KEY-123");
  // The second value for the same name is reported in the log as already existing.
  pm->SetVar("dkey", "other");
  EXPECT_EQ(pm->FieldsForLog().find("SECRET"), std::string::npos);
  for (const std::string& l : log) EXPECT_EQ(l.find("SECRET"), std::string::npos) << l;
  EXPECT_TRUE(Logged("VAR dkey EXIST!"));
}

TEST_F(WebExchange, NetworksOffSendsNothingAndAnswersAtOnce) {
  StartUser(R"({"myid":"mrv7"})", R"(,"use_networks":false)");
  EXPECT_TRUE(user->SYNC);  // ended inside the creation of User
  bool called = false;
  auto pm = PostMan::Make("test");
  // The listener is called with null when there is no usable answer, and here that happens inside
  // Send, before any pumping.
  pm->Listener([&](const json* a) { called = a == nullptr; });
  // A null listener is reported and leaves the first one in place, as the call below shows.
  pm->Listener(nullptr);
  EXPECT_TRUE(Logged("WRONG LISTNER FUNCTION"));
  pm->Send();
  EXPECT_TRUE(called);
  user->Save();
  // The wait is expected to run out: 200 ms of pumping without a single post.
  EXPECT_FALSE(PumpUntil([&] { return !service.Posts().empty(); }, 200));
  EXPECT_EQ(pm->vars.count("uid_force"), 0u);
}

TEST_F(WebExchange, SilentOrTricklingServiceFailsTheRequestAndTheExchangeStillEnds) {
  HttpLimits limits;
  // Each request is expected to keep the limits in force when its Fetch is called. That is why
  // they are changed between the calls and put back before the user is made.
  limits.http.low_speed_bytes = 16;
  limits.http.low_speed_seconds = 1;
  SlowPeer silent(0), trickle(400), steady(60);  // 2.5 bytes a second is below the limit, 16 is not
  // The three run side by side: the start-up exchange against the silent one, plain requests to the others.
  auto t0 = std::chrono::steady_clock::now();
  std::optional<HttpResult> slow, long_one;
  limits.http.Fetch(trickle.Url() + "/mp/", [&](const HttpResult& r) { slow = r; });
  limits.http.low_speed_bytes = 1;
  // At one byte every 60 ms the 57 bytes need about 3.4 seconds, so this limit of 1.5 seconds
  // strikes well before the answer is complete.
  limits.http.total_timeout_ms = 1500;  // the whole-request limit ends what keeps above the low speed
  limits.http.Fetch(steady.Url() + "/mp/", [&](const HttpResult& r) { long_one = r; });
  limits.http.low_speed_bytes = 16;
  limits.http.total_timeout_ms = limits.total;
  PutRecord("profile", R"({"myid":"611031405089","data_version":913,"appruns":5,"cnr_1":10})");
  PutRecord("settings", "{\"web_address\":\"" + silent.Url() + "\"}");
  MakeUser();
  EXPECT_FALSE(user->SYNC);
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC && slow && long_one; }, 15000));
  // The steady request may end only at its 1500 ms limit; the bound is a little lower to allow for
  // timer inaccuracy.
  EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(1400));
  EXPECT_TRUE(Idle());
  EXPECT_EQ(coiner->Get(), 10);  // the exchange's listener got nothing
  EXPECT_FALSE(slow->ok);
  EXPECT_FALSE(slow->error.empty());
  EXPECT_FALSE(long_one->ok);
  EXPECT_FALSE(long_one->error.empty());
}

TEST(HttpClient, FormEncodingAndRefusedAddresses) {
  // A space becomes a plus, & and = are escaped so they cannot split the form, the Cyrillic letter
  // is escaped byte by byte, and the tilde stays.
  EXPECT_EQ(HttpClient::FormEncode({{"a b", "x&y=z"}, {"u", "\xD0\x96~"}}), "a+b=x%26y%3Dz&u=%D0%96~");
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/", "", "http://", "gopher://x", "http://a b"}) {
    bool failed = false;
    // A refused address returns 0 in place of a request id and calls the listener before Fetch
    // returns, so failed can be checked without pumping.
    EXPECT_EQ(HttpClient::Get().Fetch(url, [&](const HttpResult& r) { failed = !r.ok; }), 0) << url;
    EXPECT_TRUE(failed) << url;
  }
  // The scheme is compared without regard to case.
  EXPECT_TRUE(HttpClient::IsHttps("HTTPS://example.org"));
  EXPECT_FALSE(HttpClient::IsHttps("http://example.org"));
}

TEST(HttpClient, GetAndStatusErrorsArriveOnPoll) {
  StandInService service;
  HttpResult got;
  bool done = false;
  HttpClient::Get().Fetch(service.Url() + "/mp/", [&](const HttpResult& r) {
    got = r;
    done = true;
  });
  EXPECT_FALSE(done);  // only Poll delivers
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  EXPECT_TRUE(got.ok);
  EXPECT_EQ(json::parse(got.body)["ip"], "203.0.113.7");
  done = false;
  HttpClient::Get().Fetch(service.Url() + "/missing", [&](const HttpResult& r) {
    got = r;
    done = true;
  });
  ASSERT_TRUE(PumpUntil([&] { return done; }));
  // An HTTP error status counts as a failure, but the status itself is still passed on.
  EXPECT_FALSE(got.ok);
  EXPECT_EQ(got.status, 404);
  // The listener fails the test if it is ever called; the pumping below gives a cancelled request
  // 100 ms to show itself.
  int id = HttpClient::Get().Fetch(service.Url() + "/mp/", [&](const HttpResult&) { FAIL() << "cancelled"; });
  HttpClient::Get().Cancel(id);
  PumpUntil([] { return false; }, 100);
}

TEST_F(WebExchange, EveryRequestCodeCarriesExactlyItsFields) {
  StartUser();
  ASSERT_TRUE(PumpUntil([&] { return user->SYNC; }));
  // 150 characters are enough for the track to be sent and the 100 of the next save are not, which
  // gives one satr post with track2 and one without.
  Put(UploadTrack::TrackPath(), std::string(150, 't'));
  user->Save();
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("satr").size() == 1 && Idle(); }));
  Put(UploadTrack::TrackPath(), std::string(100, 't'));
  user->Save();
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("satr").size() == 2 && Idle(); }));
  NetQv().DevSender("test");
  ASSERT_TRUE(PumpUntil([&] { return service.PostsOf("kahu").size() == 1 && Idle(); }));
  // Collects the field names in the form's own order, which is alphabetical, so the expected lists
  // below have to be sorted too.
  auto keys = [](const StandInService::Form& f) {
    std::vector<std::string> k;
    for (auto& [name, value] : f) k.push_back(name);
    return k;
  };
  using K = std::vector<std::string>;
  struct Case {
    StandInService::Form form;
    K fields;
  };
  const Case cases[] = {
      {service.PostsOf("synkask").at(0), K{"load_user", "sender", "uid", "uid_force"}},
      {service.PostsOf("spts").at(0), K{"sender", "uid", "uid_force", "user"}},
      {service.PostsOf("satr").at(0), K{"sender", "track2", "uid", "uid_force"}},
      {service.PostsOf("satr").at(1), K{"sender", "uid", "uid_force"}},
      {service.PostsOf("kahu").at(0), K{"dkey", "master_cmd", "sender", "uid", "uid_force"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(keys(c.form), c.fields) << c.form.at("sender");
    EXPECT_EQ(c.form.at("uid"), "611031405089");
    EXPECT_EQ(c.form.at("uid_force"), "true");
  }
  // The checks from here on pick cases by position: 1 is the profile post, 2 the first track post
  // and 4 the developer command. A reordered table needs new indices.
  EXPECT_EQ(cases[2].form.at("track2"), std::string(150, 't'));
  EXPECT_EQ(cases[4].form.at("master_cmd"), "test");
  EXPECT_EQ(json::parse(cases[1].form.at("user"))["data_version"], 913);
}
