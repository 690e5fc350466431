#include "Game.h"

#include "amap/Bit.h"
#include "amap/MapGenerator.h"
#include "amap/MapServices.h"
#include "amap/scripts/OnsScript.h"
#include "amap/scripts/ScriptServices.h"
#include "game_core/Behaviour.h"
#include "game_core/Bonus.h"
#include "game_core/BulletsLogic.h"
#include "game_core/Camera.h"
#include "game_core/FieldGuiLogic.h"
#include "game_core/FxLogic.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/IQReader.h"
#include "game_core/Logic.h"
#include "game_core/MapLogic.h"
#include "game_core/MoveKinToNextPoint.h"
#include "game_core/OnFrame.h"
#include "game_core/fzxphys/Fzx.h"
#include "game_core/PlayerLogic.h"
#include "game_core/UnitMoveController.h"
#include "game_core/UnitsLogic.h"
#include "game_core/fzxphys/Fzx.h"
#include "hard_inputs/FakeMouse.h"
#include "hard_inputs/mmenu/MainMenuKB.h"
#include "hard_inputs/editor/EditorKB.h"
#include "map_editor/MapEditor.h"
#include "map_editor/gui/field/FieldSWF.h"
#include "menu/SmallMenu.h"
#include "microgames/MicroGame.h"
#include "multiplayer/Multiplayer.h"
#include "netco/NetQv.h"
#include "parts/PartsServices.h"
#include "parts/coins/Coiner.h"
#include "parts/fx/FxMachine.h"
#include "parts/fx/Fxs.h"
#include "parts/skills/Skills.h"
#include "parts/uman/Garderob.h"
#include "parts/uman/Uman.h"
#include "parts/uman/Umanity.h"
#include "parts/weapons/FinishWeapons.h"
#include "parts/weapons/WeArePons.h"
#include "playerdata/RoundStarter.h"
#include "playerdata/Season.h"
#include "playerdata/User.h"
#include "snd/MouseBox.h"
#include "snd/SounDuck.h"
#include "sys/Display.h"
#include "sys/Executer.h"
#include "sys/FirstRun.h"
#include "sys/HardInput.h"
#include "sys/RoundRandom.h"
#include "sys/ScreenGame.h"
#include "sys/Sys.h"
#include "sys/SysServices.h"
#include "amap/Map.h"
#include "game_core/screen/Field.h"
#include "sys/LoremIpsumer.h"
#include "sys/dev/DevOnLoad.h"
#include "sys/floppy/Floppy.h"

OwnedOrder Game::managers_;
Owned<ScreenGame> Game::screen{&managers_};
Owned<User> Game::user{&managers_};
Owned<Floppy> Game::disk{&managers_};
Owned<Coiner> Game::coiner{&managers_};
Owned<WeArePons> Game::wp{&managers_};
Owned<Garderob> Game::garderob{&managers_};
Owned<Skills> Game::skill{&managers_};
Owned<Umanity> Game::uman{&managers_};
Owned<SounDuck> Game::sound{&managers_};
Owned<Multiplayer> Game::mp{&managers_};
Owned<SmallMenu> Game::mainMenu;
Owned<MapEditor> Game::editor;
Owned<GrubwickTheGame> Game::g;
std::shared_ptr<MicroGame> Game::microgame;

void Game::InitGame() {
  Clean(true);
  WireServices();
  // The order matters: User reads the wallet, wardrobe, guns, skills and heroes; ScreenGame reads the
  // user's GUI scale; FinishWeapons needs the sounds. DropManagers frees them in reverse.
  coiner.Make();
  wp.Make();
  garderob.Make();
  skill.Make();
  uman.Make();
  user.Make();
  screen.Make();
  disk.Make();
  sound.Make();
  FinishWeapons();
  mp.Make();
  if (user && user->profile) user->profile->appruns += 1;
  Sys::Out("Grubwick is ready for PEW PEW PEW!", "Game");
  NetQv().DevSender("first_run");
  Executer().RunMainMenu(Sys::DEBUG ? 2 : 4);
}

namespace {
// Installs a slot unless a stand-in (a headless test's) is there already.
template <class H, class F>
void Fill(H& hook, F&& f) {
  if (!hook) hook = std::forward<F>(f);
}
}  // namespace

// Every upward call of the lower layers, in one place: one function a subsystem. The slots look the managers
// up at each call, so they stay safe while a manager is missing or being rebuilt.
void Game::WireServices() {
  WireSystem();
  WireMap();
  WireParts();
  WireRound();
  WireMenus();
  WireEditor();
}

void Game::UnwireServices() {
  SysServices::services = {};
  MapServices::services = {};
  ScriptServices::services = {};
  PartsServices::services = {};
  GrubwickTheGame::services = {};
  MicroGame::services = {};
}

// The system layer: the start and end of the game, the screen switch, the player's settings and devices.
void Game::WireSystem() {
  SysServices& s = SysServices::services;
  Fill(s.init_game, [] { InitGame(); });
  Fill(s.clean_game, [](bool total) { Clean(total); });
  Fill(s.reset_game_for_tests, [] { ResetForTests(); });
  Fill(s.needs_first_run, [] { return user && user->profile && user->profile->NeedsFirstRun(); });
  Fill(s.first_run, [] { FirstRun(); });
  Fill(s.cursor, [](bool on) { on ? FakeMouse::On() : FakeMouse::Off(); });
  Fill(s.music, [](bool play) {
    if (!sound || !sound->music) return;
    if (play) {
      sound->music->Play();
    } else {
      sound->music->Stop();
    }
  });
  Fill(s.install_input, [](int target) {
    if (!Sys::hardInput) return;
    if (target == Executer::EDITOR) return Sys::hardInput->SetInputObject(std::make_shared<EditorKB>());
    if (target != Executer::MAIN_MENU) return;
    Sys::hardInput->SetInputObject(std::make_shared<MainMenuKB>());
    Sys::hardInput->SetBackFunction([] {
      if (mainMenu) mainMenu->GoToPrevPage();
    });
  });
  Fill(s.generate_map, [](const std::string& seed, const std::string& world, int size) {
    return MapGenerator(seed, world, size).GetMap();
  });
  Fill(s.find_season, [](const std::string& name) -> Season* {
    if (!user) return nullptr;
    for (const auto& season : user->seasons.AllSeasons())
      if (season && season->name == name) return season.get();
    return nullptr;
  });
  Fill(s.open_map, [](const std::string& season, int episode, bool native_pack) {
    return disk ? disk->OpenMap(season, episode, native_pack) : std::string();
  });
  Fill(s.season_round, [](const std::string& name, int episode, std::string& map) -> std::shared_ptr<RoundStarter> {
    Season* found = SysServices::services.find_season(name);
    if (!found) return nullptr;
    map = SysServices::services.open_map(found->name, episode, found->native_pack);
    return std::make_shared<RoundStarter>(found->native_pack ? 10 : 20, found, episode);
  });
  Fill(s.new_starter, [](int type) { return std::make_shared<RoundStarter>(type); });
  Fill(s.make_menu, [](int page) {
    mainMenu.Make();
    mainMenu->GoToPage(page);
  });
  Fill(s.make_round, [](const std::string& map, std::shared_ptr<RoundStarter> starter) {
    GrubwickTheGame::Start(map, std::move(starter));
  });
  Fill(s.map_unplayable, [](const std::string& text) -> std::string {
    Bit::AllBitsLoader();  // solid or not is the catalogue's word
    Map map;
    if (!map.ReadMap(text)) return "the map text could not be read";
    if (!map.HasSolidTile()) return "no room of the map has a solid tile";
    return "";
  });
  Fill(s.player_setting, [](const std::string& field) -> double* {
    return user ? user->settings.NumberField(field) : nullptr;
  });
  Fill(s.menu_sound, [](const std::string& name, double volume) {
    if (sound) sound->MenuSound(name, volume);
  });
  Fill(s.fake_mouse, [] { return !user || user->settings.fake_mouse; });
  Fill(s.pad_id, [] { return user ? user->pad.pad_id : std::string(); });
  // Developer tools.
  Fill(s.dev_on_load, [] { DevOnLoad(); });
  Fill(s.font_test, [] { LoremIpsumer(); });
  // A running or paused round pauses and shows its pause pop-up; a won or lost one stays as it is.
  Fill(s.deactivated, [] {
    if (Logic* logic = Logic::Now()) logic->BackButton(true);
  });
  Fill(s.context_created, [] {
    if (g && g->field) g->field->CallBigMapMaker();
  });
}

// The map model, and the round's operations that its script commands call (each does nothing without a round).
void Game::WireMap() {
  MapServices& m = MapServices::services;
  Fill(m.SetUnitBehaviour, [](Unit& u) { Behaviour::SetUnitBehaviour(u); });
  Fill(m.SetMotionId, [](Unit& u) { UnitMoveController::SetMotionId(u); });
  Fill(m.FxIdOf, [](const std::string& fx) { return Fxs::IdOf(fx); });
  Fill(m.MakeWeapon, [](const std::string& weapon, Unit&) -> std::shared_ptr<FieldWeapon> {
    return wp ? WeArePons::FieldWeaponOf(weapon) : nullptr;
  });
  Fill(m.FrameIdOf, [](const std::string& name) { return std::optional<int>(OnFrame::IdOf(name)); });
  Fill(m.BodyPosition, &Fzx::BodyPosition);
  Fill(m.SetBodyVelocity, &Fzx::SetBodyVelocity);
  Fill(m.QualitySetting, [] { return user ? user->settings.light_quality : 2; });
  Fill(m.StoreQuality, [](int q) {
    if (user) user->settings.light_quality = q;
  });
  Fill(m.GameRoom, []() -> std::shared_ptr<Room> { return g && g->map ? g->map->room : nullptr; });
  Fill(m.Mult, [] { return Gh::MULT; });
  Fill(m.PlayerId, [] { return user && user->profile ? user->profile->myid : std::string(); });

  ScriptServices& o = ScriptServices::services;
  Fill(o.KillUnit, [](const std::shared_ptr<Unit>& u) {
    if (UnitsLogic* sub = Logic::Of<UnitsLogic>()) sub->KillUnit(u);
  });
  Fill(o.SetUnit, [](const std::shared_ptr<Unit>& u) {
    if (UnitsLogic* sub = Logic::Of<UnitsLogic>()) sub->SetUnit(u);
  });
  Fill(o.AddUnitLIST, [](const std::string& name, double x, double y, double rotation) {
    if (UnitsLogic* sub = Logic::Of<UnitsLogic>()) sub->AddUnitLIST(name, x, y, rotation);
  });
  Fill(o.GetUnitsInRect, [](const MapRect& box, std::vector<ScriptServices::UnitRef>& out, bool full) {
    if (g && g->fzx) g->fzx->GetUnitsInRect(box, out, full);
  });
  Fill(o.Blow, [](int power, int x, int y) {
    if (BulletsLogic* sub = Logic::Of<BulletsLogic>()) sub->Blow(power, x, y);
  });
  Fill(o.ApearBullet, [](double x, double y, int bullet_id, double direction) {
    if (BulletsLogic* sub = Logic::Of<BulletsLogic>()) sub->ApearBullet(x, y, bullet_id, direction);
  });
  Fill(o.AddChip, [](int count, int kind, double x, double y, double angle, double length) {
    if (FxLogic* sub = Logic::Of<FxLogic>()) sub->AddChip(count, kind, x, y, angle, length);
  });
  Fill(o.AddChipRound, [](double x, double y, int kind, int count, double max_length) {
    if (FxLogic* sub = Logic::Of<FxLogic>()) sub->AddChipRound(x, y, kind, count, max_length);
  });
  Fill(o.PlaceFx, [](double x, double y, double rotation, int fx_id) {
    if (FxLogic* sub = Logic::Of<FxLogic>()) sub->PlaceFx(x, y, rotation, fx_id);
  });
  Fill(o.KillMapBit, [](const std::shared_ptr<MapBit>& tile, bool bridge_check) {
    if (MapLogic* sub = Logic::Of<MapLogic>()) sub->KillMapBit(tile, bridge_check);
  });
  Fill(o.AddMapBit, [](int x, int y, int layer, double rotation, double scale, const std::string& bit, bool pixels) {
    if (MapLogic* sub = Logic::Of<MapLogic>()) sub->AddMapBit(x, y, layer, rotation, scale, bit, pixels);
  });
  Fill(o.ToTransport, [](const std::shared_ptr<Unit>& vehicle) {
    if (PlayerLogic* sub = Logic::Of<PlayerLogic>()) sub->ToTransport(vehicle);
  });
  Fill(o.MoveKinToNextPoint, [](const std::shared_ptr<Unit>& u) {
    if (u) MoveKinToNextPoint next(*u);
  });
  Fill(o.Switch, [](const std::shared_ptr<Unit>& u) {
    UnitsLogic* units = Logic::Of<UnitsLogic>();
    if (u && units && units->iq) units->iq->Switch(*u);
  });
  Fill(o.OnsCleanPop, [](const std::shared_ptr<OnS>& object) {
    if (object) OnFrame::OnsCleanPop(*object);
  });
  Fill(o.SetOnframe, [](OnS& object) { OnFrame::SetOnframe(object); });
  Fill(o.Bonus, [](int kind, std::optional<MapPoint> at, const std::shared_ptr<Uman>& hero) { Bonus(kind, at, hero); });
}

// The game parts and the player's progress.
void Game::WireParts() {
  PartsServices& p = PartsServices::services;
  // Positional sound hears from the centre of the round's view (the origin while there is none).
  Fill(p.listener, [] {
    const Logic* logic = Logic::Now();
    const Camera* cam = logic ? logic->camera.get() : nullptr;
    return cam ? std::pair<double, double>{cam->mic_x, cam->mic_y} : std::pair<double, double>{0, 0};
  });
  Fill(p.release_controllers, [] {
    if (Sys::hardInput) Sys::hardInput->UnsetAllControllers();
  });
  Fill(p.native_round, [] { return g && g->roundStarter && g->roundStarter->native_round; });
  Fill(p.hero_skill, [] { return Gh::CurrentUmanSkill(); });
  Fill(p.coin_fx, [](int amount, double x, double y) {
    if (FieldGuiLogic* sub = Logic::Of<FieldGuiLogic>()) sub->AddCoindAdd(x, y, "p" + std::to_string(amount));
  });
  Fill(p.menu_page, [] { return mainMenu ? mainMenu->now : -1; });
  Fill(p.menu_console, [](const std::string& line) {
    if (mainMenu) mainMenu->Console(line);
  });
  Fill(p.volume, [](bool music) -> int* {
    if (!user) return nullptr;
    return music ? &user->settings.music : &user->settings.sound;
  });
}

// The round and its view: the map scripts it runs, and the pictures its physics view sensor makes and drops.
void Game::WireRound() {
  GrubwickTheGame::Services& r = GrubwickTheGame::services;
  // An event line of a map object, run at once with no PIN lock, without another party or with the one a
  // contact names.
  Fill(r.run_script, [](const std::shared_ptr<OnS>& o, const std::string& event) {
    OnsScript run(o, nullptr, event, true, true);
  });
  Fill(r.run_script_with,
       [](const std::shared_ptr<OnS>& o, const std::string& event, const std::shared_ptr<OnS>& other) {
         OnsScript run(o, other, event, true, true);
       });
  Fill(r.map_bit_field, [](MapBit& mb, bool add) {
    if (g && g->field) g->field->MapBitField(mb, add);
  });
  Fill(r.unit_field, [](Unit& u, bool add) {
    if (g && g->field) g->field->UnitField(u, add);
  });
}

// The menus and the micro-games.
void Game::WireMenus() {
  MicroGame::Services& mg = MicroGame::services;
  // A micro-game over a paused round hands the input back to the round when it ends.
  Fill(mg.resume_round, [] {
    if (Logic* logic = Logic::Now())
      logic->Pause(false);
    else
      Sys::Out("No round logic to resume", "MG");
  });
  Fill(mg.random, [] { return RoundRandom::Num(); });
}

// The map editor: its screen, its input object, the light map's editor room and icons.
void Game::WireEditor() {
  SysServices& s = SysServices::services;
  Fill(s.make_editor, [](bool debug) { editor.Make(debug); });
  MapServices& m = MapServices::services;
  // The light map of the editor's view: the room it shows, and an icon for every room light it draws.
  Fill(m.EditorRoom, []() -> std::shared_ptr<Room> { return editor && editor->map ? editor->map->room : nullptr; });
  Fill(m.DrawLightIcon, [](const Light& light) {
    if (editor && editor->fieldX) editor->fieldX->DrawLightIcon(light);
  });
}

void Game::DropManagers() { managers_.DropAll(); }

void Game::Clean(bool total) {
  if (mainMenu) {
    mainMenu->Clean();
    mainMenu.Drop();
  }
  if (editor) {
    editor->Clean();
    editor.Drop();
  }
  if (g) {
    g->Clean();
    g.Drop();
  }
  if (auto running = microgame) running->FullClean();
  if (total) {
    Sys::Out("Full game cleaning", "Game");
    if (user) user->Save(false);
    if (screen) screen->Clean();
    DropManagers();
  }
  if (Sys::hardInput) Sys::hardInput->UnsetHardInputObject();
  if (Sys::screen) {
    Sys::screen->color_stage();
    Sys::screen->CleanStages();
  }
  Sys::Out("Full game cleaning", "Good bye! :*");
  Sys::Clean();
}

// What a round leaves in the statics goes when the next round begins (GrubwickTheGame::BeginRound), what a
// manager renumbered goes with the manager; what stays for the whole run ends here.
void Game::ResetForTests() {
  FakeMouse::ResetForTests();
  ScreenGame::ResetForTests();
  Clean(false);
  microgame.reset();
  GrubwickTheGame::BeginRound();
  Gh::IGC.clear();
  Unit::Params = Unit::BASIC_PARAMS;  // grows with the field names of the unit files a run reads
  DropManagers();
  UnwireServices();
  WireServices();
}
