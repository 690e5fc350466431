/*
 * Carries a round from map text to teardown. The constructor registers the round in Game::g, calls
 * GameIniter and then RunRound, which cleans up the previous run, reads the map afresh, renews the
 * logic and enters the first room through SwitchRoom. From then on an ENTER_FRAME listener drives
 * Logic::Frame. RoundClean serves both a restart and the final Clean; the logic object itself
 * outlives both and goes with the round.
 */
#include "game_core/GrubwickTheGame.h"

#include <cmath>

#include "Game.h"
#include "amap/Map.h"
#include "game_core/Camera.h"
#include "game_core/GameIniter.h"
#include "game_core/Gh.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/MapOnLoadAndLogicReader.h"
#include "game_core/PathTraker.h"
#include "game_core/PlayerLogic.h"
#include "game_core/TriggersLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/gui/DaddyGui.h"
#include "game_core/screen/Field.h"
#include "parts/fx/FxMachine.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Umanity.h"
#include "platform/app/App.h"
#include "platform/text/NumText.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/User.h"
#include "snd/MouseBox.h"
#include "snd/SounDuck.h"
#include "sys/Display.h"
#include "sys/GpuStage.h"
#include "sys/ScreenGame.h"
#include "sys/SwfStage.h"
#include "sys/Sys.h"
#include "sys/TextureAtlas.h"

GrubwickTheGame::Services GrubwickTheGame::services;

std::vector<const char*> GrubwickTheGame::Services::Unset() const {
  static_assert(sizeof(Services) == 2 * sizeof(Hook<void()>), "list every slot of the round's Services in Unset()");
  return HookList::Unset(run_script, run_script_with);
}

namespace {
double Fps() {
  int fps = Game::user ? Game::user->settings.fps : 60;
  return fps > 0 ? fps : 60;
}
}  // namespace

GrubwickTheGame::GrubwickTheGame(const std::string& map_text, std::shared_ptr<RoundStarter> starter, bool with_view)
    : with_view_(with_view) {
  if (Game::sound && Game::sound->music) Game::sound->music->Play();
  roundStarter = starter ? std::move(starter) : std::make_shared<RoundStarter>(20);
  Sys::Out("Starting game", "Game.G", true);
  // Must come before RunRound: Logic::Now() and the sub-logics find the round through Game::g, and
  // would see none while the first room is being set up.
  Game::g.Enter(this);
  if (Game::uman) Game::uman->ShakeForRound();
  map_string = map_text;
  GameIniter();
  if (field && Sys::screen && Sys::screen->str) Sys::screen->str->AddChild(field);
  RunRound();
  // Built behind the loading sheet: the pictures reach the renderer now rather than in the first frame.
  if (with_view && App::Get().Started())
    App::Get().PreloadTextures(TextureAtlas::Current() ? TextureAtlas::Current()->textures : std::vector<TexturePtr>{});
}

GrubwickTheGame::GrubwickTheGame() = default;

GrubwickTheGame::~GrubwickTheGame() {
  // The listener captures this, so it has to be off the stage before the object dies.
  UnhookFrame();
  Game::g.Leave(this);
}

void GrubwickTheGame::HookFrame() {
  // Drops an earlier listener first; two of them would step the logic twice a frame.
  UnhookFrame();
  if (!Sys::screen || !Sys::screen->swf) return;
  frame_listener_ = Sys::screen->swf->On(EventType::ENTER_FRAME, [this](DisplayEvent&) {
    if (logic) logic->Frame();
  });
}

void GrubwickTheGame::UnhookFrame() {
  if (frame_listener_ && Sys::screen && Sys::screen->swf) Sys::screen->swf->Off(frame_listener_);
  frame_listener_ = 0;
}

void GrubwickTheGame::RunRound() {
  Sys::Out("Starting new round", "Game.G");
  Skills::REBORN_USED = false;
  // Runs before logic->Init(), which zeroes Gh::TIME: the time played still has to be added to the
  // profile.
  RoundClean();
  if (Game::user && Game::user->profile) Game::user->profile->mapplayed += 1;
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
  if (Game::uman) Game::uman->ShakeForRound();
  map = std::make_shared<Map>();
  map->ReadMap(map_string);
  if (!logic) logic = std::make_unique<Logic>();
  logic->Init();
  MapOnLoadAndLogicReader();
  // With no current room, the SwitchRoom below takes its full loading branch even if the wanted
  // name was already set.
  map->room = nullptr;
  // The forced point overwrites the checkpoint itself, so Logic::StartFromChekPoint also returns
  // here until another checkpoint replaces it.
  if (roundStarter && roundStarter->force_place_point && Game::uman) {
    Game::uman->ch_room = roundStarter->room;
    Game::uman->ch_x = roundStarter->x;
    Game::uman->ch_y = roundStarter->y;
  }
  if (Game::uman)
    SwitchRoom(Game::uman->ch_room, Game::uman->ch_x, Game::uman->ch_y);
  else
    SwitchRoom("main", 0, 0);
  // Hooked last, so that no frame steps a round whose room is not set up yet.
  HookFrame();
}

void GrubwickTheGame::SwitchRoom(const std::string& name, int x, int y) {
  if (!map || !logic) {
    Sys::Out("No room switch to " + name + ": the round is not running (start it with RunRound)", "G");
    return;
  }
  // Entering the current room again skips the loading; the steps after this block run in both
  // cases.
  if (!map->room || map->room->name != name) {
    if (logic->pathTracker) logic->pathTracker->SaveTrack();
    map->SwitchRoom(name);
    Sys::Out("Now room is " + name, "G");
    // Resets the room extents to unknown, so it must precede the setup of the new room.
    logic->RoomClean();
    if (field) field->InitRoom(*map->room);
    const ScreenGame* sg = Game::screen;
    if (fzx) fzx->SwitchRoom(*map->room, (sg ? sg->game_width : 0) + 5, (sg ? sg->game_hight : 0) + 5, x, y);
    if (Sys::screen) Sys::screen->SetFPS(Fps());
    Sys::Clean();
    if (gui) gui->InitRound();
    // Resuming also gives the player fresh input and recomputes Gh::DELTA from the current speed.
    logic->Pause(false);
    Sys::Out("Room size: " + NumText::Of(logic->min_x) + "x" + NumText::Of(logic->max_x) + " max y: " +
                 NumText::Of(logic->max_y),
             "G");
    logic->camera = std::make_unique<Camera>(x, y);
    // Brings the physics scope to the new camera at once, before the first frame of the room.
    if (fzx) fzx->MoveScope(logic->camera->x, logic->camera->y);
  }
  if (logic->triggers_logic) logic->triggers_logic->RoomSwitch();
  Sys::Clean();
  if (gui) gui->InitRound();
  if (logic->map_logic) logic->map_logic->RoomSwitch();
  if (logic->player_logic) logic->player_logic->PlayerAppera(x, y);
}

void GrubwickTheGame::RoundClean() {
  // Rounds to the nearest whole unit: 12.4 adds 12 and 12.5 adds 13. It has to be read before
  // logic->Clean() sets the clock to 0.
  if (Game::user && Game::user->profile) Game::user->profile->ingametime += int(std::floor(Gh::TIME + 0.5));
  UnhookFrame();
  if (logic && logic->pathTracker) logic->pathTracker->SaveTrack();
  map = nullptr;
  if (fzx) fzx->Clean();
  if (field) field->Clean();
  if (logic) logic->Clean();
  Sys::Clean();
}

void GrubwickTheGame::Clean() {
  RoundClean();
  if (Sys::screen && Sys::screen->str) {
    Sys::screen->str->Clean(true);
    Sys::screen->str->atlas.reset();
    Sys::screen->str->dispose_atlas = nullptr;
  }
  if (!(Sys::screen && Sys::screen->str) && TextureAtlas::global) {  // a round made without the system's layers
    TextureAtlas::global->Dispose();
    TextureAtlas::global.reset();
  }
  if (Sys::screen && Sys::screen->swf) Sys::screen->swf->Clean();
  gui.reset();
  fzx.reset();
  fx.reset();
  field.reset();
  map.reset();
  roundStarter.reset();
}
