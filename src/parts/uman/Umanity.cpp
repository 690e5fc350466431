/*
 * Holds the three heroes and answers questions about them by id, by unit or by who is alive.
 * ReadLines replaces the whole roster, and ShakeForRound has the profile read it anew before
 * dressing the heroes. Since a hero and its unit hold each other, heroes leaving the roster go
 * through Drop first.
 */
#include "parts/uman/Umanity.h"

#include "Game.h"
#include "amap/Unit.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/UmanPatternMaking.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

Umanity::Umanity() {
  Sys::Out("Umanity is upcoming!", "Umanity", true);
  Game::uman.Enter(this);
}

Umanity::~Umanity() {
  for (const UmanPtr& u : umanity)
    if (u) u->Drop();
  Uman::ForgetFaces();  // read from the application folder of this run
  Game::uman.Leave(this);
}

UmanPtr Umanity::Hero(int id) const {
  if (id < 0 || id >= int(umanity.size())) return nullptr;
  return umanity[size_t(id)];
}

void Umanity::ReadLines(const std::string& l0, const std::string& l1, const std::string& l2) {
  std::vector<UmanPtr> roster;
  const std::string* lines[] = {&l0, &l1, &l2};
  for (int i = 0; i < 3; ++i) {
    auto u = std::make_shared<Uman>(i, *lines[i]);
    u->MakeUnit();
    roster.push_back(u);
  }
  // The old heroes go only after all three new ones are made, so an exception on the way leaves
  // the old roster in place.
  for (const UmanPtr& u : umanity)
    if (u) u->Drop();
  umanity = std::move(roster);
}

std::string Umanity::SaveLine(int id) const {
  UmanPtr u = Hero(id);
  return u ? u->Line() : "";
}

int Umanity::SkillOf(int id) const {
  UmanPtr u = Hero(id);
  return u ? u->skill : -1;
}

void Umanity::ShakeForRound() {
  ch_room = "main";
  ch_x = ch_y = 0;
  if (Game::user && Game::user->profile) Game::user->profile->ReadUmans();
  if (Game::garderob)
    for (const UmanPtr& u : umanity)
      if (u) Game::garderob->WearUman(*u);
}

void Umanity::Lambda(const std::function<void(Uman&)>& fn) {
  for (const UmanPtr& u : umanity)
    if (u) fn(*u);
}

void Umanity::ForEachUman(const std::function<void(Uman&)>& lambda, bool anyway) {
  for (const UmanPtr& u : umanity)
    if (u && (anyway || u->live)) lambda(*u);
}

UmanPtr Umanity::NowUman(int id) const {
  // An id past either end wraps: 3 becomes 0 and -1 becomes 2. From id 1 the heroes are tried in
  // the order 1, 2, 0.
  if (id > 2) id = 0;
  if (id < 0) id = 2;
  for (int k = 0; k < 3; ++k) {
    UmanPtr u = Hero((id + k) % 3);
    if (u && u->live) return u;
  }
  return nullptr;
}

UmanPtr Umanity::GetUmanByUnit(const Unit* unit) const {
  UmanPtr found;
  if (!unit) return found;
  for (const UmanPtr& u : umanity)
    if (u && u->unit.get() == unit) found = u;
  return found;
}

int Umanity::Active() const {
  int n = 0;
  for (const UmanPtr& u : umanity)
    if (u && u->live) ++n;
  return n;
}

void Umanity::PrepareUmans() {
  for (const UmanPtr& u : umanity)
    if (u) UmanPatternMaking{*u};
}
