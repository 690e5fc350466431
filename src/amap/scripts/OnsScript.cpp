#include "amap/scripts/OnsScript.h"

#include <algorithm>

#include "amap/OnS.h"
#include "amap/scripts/DeleteAfterExecution.h"
#include "amap/scripts/LockedScript.h"
#include "amap/scripts/MapCommands.h"
#include "amap/scripts/ScriptLog.h"
#include "amap/scripts/ScriptWords.h"
#include "amap/scripts/ThisThatCommands.h"

int OnsScript::depth_ = 0;
int OnsScript::chain_ = 0;

namespace {
const std::string kNone;

// The nesting of the runs on the stack: a run leaves it as it found it.
struct Depth {
  int& d;
  int was;
  explicit Depth(int& depth) : d(depth), was(depth) { ++d; }
  ~Depth() { d = was; }
};
}  // namespace

OnsScript::OnsScript(const std::shared_ptr<OnS>& me, const std::shared_ptr<OnS>& other, const std::string& event,
                     bool run, bool force_unlock, bool line)
    : me_(me), from_line_(line) {
  if (line) {
    line_ = event;
  } else {
    event_ = event;
    if (const std::string* field = EventField()) line_ = *field;
  }
  std::vector<std::string> words = ScriptWords::Split(line_);
  if (words.size() < 2) {
    failed_ = true;
    const std::string key = "Incorrect script line: " + line_ + "\n" + Holder();
    ScriptLog::Once("Incorrect script line: " + line_, "MakeOnsCommand", key);
    ScriptLog::Once("  held by " + Holder(), "MakeOnsCommand", key + "\n");
    return;
  }
  if (words[0] == "this") {
    executer = THIS_E;
    target = me;
  } else if (words[0] == "that") {
    executer = THAT_E;
    target = other ? other : me;
  } else {
    executer = MAP_E;
    target = me;
  }
  action = words[1];
  args.assign(words.begin() + 2, words.end());
  args_count = int(args.size());
  dae = Has("dae");
  if (!force_unlock && args_count > 0) {
    auto at = std::find(args.begin(), args.end(), "lock");
    if (at != args.end()) {
      lock_at_ = int(at - args.begin());
      lock = args_count >= lock_at_ + 3;
    }
  }
  if (!run) return;

  bool went = false;
  if (lock) {
    // The pad types at most five digits: a longer or non-digit code could never open it.
    if (!ScriptWords::LockCode(LockCodeWord())) {
      Fail("Bad lock code (one to five digits)");
      return;
    }
    went = LockedScript(*this).opened;
  } else {
    Excute();
    went = !failed_;
  }
  if (went && !from_line_ && Has("kss"))
    if (std::string* field = EventField()) field->clear();
}

void OnsScript::Excute() {
  if (done_ || failed_) return;
  done_ = true;
  if (depth_ == 0) chain_ = 0;
  if (depth_ >= MAX_DEPTH) {
    Fail("Script runs nest too deep");
    return;
  }
  if (++chain_ > MAX_CHAIN) {
    Fail("Too many script runs started by one line");
    return;
  }
  Depth nest(depth_);
  if (executer == MAP_E) {
    MapCommands commands(*this);
  } else {
    ThisThatCommands commands(*this);
  }
  if (dae && target && !failed_) DeleteAfterExecution step(*this);
}

void OnsScript::ForgetRuns() {
  depth_ = 0;
  chain_ = 0;
}

const std::string& OnsScript::Word(int i) const {
  if (i < 1 || i > args_count) return kNone;
  return args[size_t(i - 1)];
}

bool OnsScript::Has(const std::string& word) const { return std::find(args.begin(), args.end(), word) != args.end(); }

bool OnsScript::NeedWords(int n) {
  if (args_count >= n) return true;
  Fail("Too few words for \"" + action + "\"");
  return false;
}

bool OnsScript::Int(int i, int* out) {
  if (ScriptWords::Int(Word(i), out)) return true;
  Fail("Bad number \"" + Word(i) + "\"");
  return false;
}

bool OnsScript::Real(int i, double* out) {
  if (ScriptWords::Real(Word(i), out)) return true;
  Fail("Bad number \"" + Word(i) + "\"");
  return false;
}

void OnsScript::Fail(const std::string& why) {
  failed_ = true;
  Note(why);
}

void OnsScript::Note(const std::string& why) const {
  ScriptLog::Once(why + " in script line: " + line_ + " (" + Holder() + ")", "MakeOnsCommand");
}

std::string OnsScript::Holder() const { return ScriptLog::Holder(me_.get(), from_line_ ? "line" : event_); }

std::string* OnsScript::EventField() const {
  if (!me_ || from_line_) return nullptr;
  if (event_ == "script") return &me_->script;
  return me_->EventByName(event_);
}
