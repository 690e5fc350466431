/*
 * Parses one script line into executer, target, action, flags and arguments, then carries it out.
 * The constructor parses; with the run flag it either leaves the run to the PIN pad or goes on to
 * Excute, which hands it to one of two command tables and then applies "dae" and "kss". Commands
 * read their arguments through Word, Int and Real, and a failure reported by then stops both final
 * steps. The depth and chain counters are shared by all runs, so nested ones are bounded together.
 */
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

// Takes the count back on leaving the scope, even when a command throws.
struct Depth {
  int& d;
  explicit Depth(int& depth) : d(depth) { ++d; }
  ~Depth() { --d; }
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
    // The key includes the holder, so the same bad line on another object is reported as well.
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
  words_.assign(words.begin() + 2, words.end());
  // Only the first "lock" counts, and only with its folder and code after it.
  const int n = int(words_.size());
  bool locked_line = false;
  for (int i = 0; i < n; ++i)
    if (words_[size_t(i)] == "lock") {
      lock_at_ = i;
      locked_line = n >= i + 3;
      break;
    }
  // "map blow lock a 12 5" leaves "5" as the one argument. "map blow lock a" is too short for a
  // lock, so "lock" and "a" both stay arguments.
  for (int i = 0; i < n; ++i) {
    const std::string& w = words_[size_t(i)];
    if (locked_line && i >= lock_at_ && i < lock_at_ + 3) continue;
    if (w == "dae") {
      dae = true;
    } else if (w == "kss") {
      kss_ = true;
    } else {
      args.push_back(w);
    }
  }
  args_count = int(args.size());
  lock = !force_unlock && locked_line;
  if (!run) return;

  if (lock) {
    // The pad types at most five digits: a longer or non-digit code could never open it.
    if (!ScriptWords::LockCode(LockCodeWord())) {
      Fail("Bad lock code (one to five digits)");
      return;
    }
    // The pad's pop-up carries the run out when the right code is typed; till then the line stays.
    LockedScript pad(*this);
  } else {
    Excute();
  }
}

void OnsScript::Excute() {
  if (done_ || failed_) return;
  // Set before the command runs, so a nested call of Excute on this same run returns at once.
  done_ = true;
  // An outermost run starts a new count; the runs nested in it add to that count until MAX_CHAIN
  // refuses more.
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
  // me_ still owns a reference to the object, so its field can be cleared even after "dae" has
  // deleted it from the round.
  if (kss_ && !failed_)
    if (std::string* field = EventField()) field->clear();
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

const std::string& OnsScript::LineWord(int i) const {
  if (i < 0 || i >= int(words_.size())) return kNone;
  return words_[size_t(i)];
}

// Null for a line given as text, which leaves "kss" nothing to clear.
std::string* OnsScript::EventField() const {
  if (!me_ || from_line_) return nullptr;
  if (event_ == "script") return &me_->script;
  return me_->EventByName(event_);
}
