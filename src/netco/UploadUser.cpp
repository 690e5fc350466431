/*
 * Posts the player's profile as JSON and, once the answer confirms it, takes over the service's
 * time.
 */
#include "netco/UploadUser.h"

#include <nlohmann/json.hpp>

#include "Game.h"
#include "netco/PostMan.h"
#include "playerdata/User.h"
#include "sys/Sys.h"

void UploadUser::SetVars(PostMan& postman) {
  if (!Game::user) return;
  // BeforSave comes first so that the JSON shows the profile as that call leaves it.
  Game::user->profile->BeforSave();
  postman.SetVar("user", Game::user->profile->ToJson());
}

void UploadUser::ReadAnswer(const nlohmann::json& result) {
  if (!result.is_object() || !result.contains("user") || !RecordFields::ToBoolean(result["user"])) return;
  Sys::Out("Profile saved", "UploadUser");
  // A confirmed save without "time" sets time_qv to 0.
  int t = result.contains("time") ? RecordFields::ToInt32(RecordFields::ToNumber(result["time"])) : 0;
  if (Game::user) Game::user->profile->time_qv = t;
}
