#pragma once
#include <memory>
#include <string>
#include <vector>

class OnS;

// One run of a map object's script line: "this" / "that" / any other word, the action, the arguments.
// The line is cut at single blanks; the flag words "dae" (the target is deleted after the command),
// "kss" (the event fires once) and "lock" with its two words (a PIN pad first: folder and code) may
// stand anywhere after the action and are not arguments of the command: "map blow dae" blasts with
// power 32. With the run flag the constructor carries the command out at once, or opens the PIN pad
// when the run honours the lock; a locked "kss" line is cleared only once the pad's code is accepted.
// Runs nest: a command may run further lines before it returns.
class OnsScript {
 public:
  static constexpr int THIS_E = 1;
  static constexpr int THAT_E = 2;
  static constexpr int MAP_E = 3;
  // Runs nested deeper than this are refused: a chain of scripts that start each other ends there.
  static constexpr int MAX_DEPTH = 48;
  // Runs one outermost run may cause in all (lines that fan out over many objects at every level).
  static constexpr int MAX_CHAIN = 4096;

  std::string action;
  int executer = 0;
  std::shared_ptr<OnS> target;
  std::vector<std::string> args;  // the command's arguments: the words after the action, flags taken out
  int args_count = 0;
  bool lock = false;
  bool dae = false;

  // `event` names the field of `me` holding the line (an event name or "script"); with `line` it is
  // the line itself. `other` is the other party of "that" (none: `me`). `force_unlock` ignores "lock".
  OnsScript(const std::shared_ptr<OnS>& me, const std::shared_ptr<OnS>& other, const std::string& event, bool run,
            bool force_unlock, bool line = false);

  // Carries the command out (once per run), then the "dae" step and the "kss" clearing.
  void Excute();

  // For the commands: word i of the arguments counted from 1, "" past the end.
  const std::string& Word(int i) const;
  bool Has(const std::string& word) const;
  // False (and the line logged as failing) with fewer than n arguments.
  bool NeedWords(int n);
  // Word i as a number: a missing or empty word is 0; a word that is no number fails the line.
  bool Int(int i, int* out);
  bool Real(int i, double* out);
  // Logs the line once with its object and the reason; the run counts as failed (no "dae", no "kss").
  void Fail(const std::string& why);
  bool Failed() const { return failed_; }
  // Logs the line once with its object and a remark (an unknown sub-word); the run goes on.
  void Note(const std::string& why) const;

  const std::string& Line() const { return line_; }
  const std::shared_ptr<OnS>& Scripted() const { return me_; }
  const std::string& LockFolder() const { return LineWord(lock_at_ + 1); }
  const std::string& LockCodeWord() const { return LineWord(lock_at_ + 2); }
  bool Kss() const { return kss_; }
  // Where the line came from, for log lines.
  std::string Holder() const;

 private:
  std::shared_ptr<OnS> me_;
  std::string event_;  // "" for a line given as text
  std::string line_;
  bool from_line_ = false;
  bool failed_ = false;
  bool done_ = false;
  bool kss_ = false;
  std::vector<std::string> words_;  // the words after the action as the line holds them, flags included
  int lock_at_ = -1;  // index in words_ of the first "lock"
  static int depth_;
  static int chain_;  // runs carried out since the outermost one began

  std::string* EventField() const;
  const std::string& LineWord(int i) const;
};
