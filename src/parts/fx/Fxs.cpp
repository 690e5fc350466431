/*
 * Turns a fixed table of effects into a catalogue and bakes every clip frame into a named picture.
 * The constructor walks the table, and Bake fills fx_bitmaps and the frame count of each effect.
 * IdOf and SetFxId translate the keywords of map objects into indices of fx_vec.
 */
#include "parts/fx/Fxs.h"

#include <cctype>

#include "amap/OnS.h"
#include "parts/fx/ClipSequence.h"
#include "platform/display/Clip.h"

namespace {
struct Def {
  const char* name;
  const char* clip;
  double fps, add_fps, add_scale;
  bool rotateble, free_rotation;
};
// The order is binding: an effect's id is its position here plus one and must equal the matching
// _ID constant. A row inserted in the middle would shift the later ids away from the constants.
const Def kDefs[] = {
    {Fxs::HIT, "fx_regularhit", 25, 10, 0, true, true},
    {Fxs::BIGHIT, "fx_bighit", 25, 10, 0, true, true},
    {Fxs::SHOOT_SMALL, "fx_shootsmg", 25, 10, 0, false, true},
    {Fxs::SMOKE, "fx_smokeanfire", 25, 10, 0, true, true},
    {Fxs::FIRE, "fx_fire", 20, 10, 0.2, true, true},
    {Fxs::BIGBLOW, "fx_bigblow", 10, 10, 0.4, false, false},
    {Fxs::TINSMOKE, "fx_tinsmoke", 15, 10, 0.3, false, true},
    {Fxs::TINLASER, "fx_lasersmall", 20, 10, 0.5, true, true},
    {Fxs::BLINK, "fx_blink", 4, 3, 0.2, true, true},
    {Fxs::BLINK_SMALL, "fx_blink_small", 8, 20, 0.5, true, true},
};
}  // namespace

std::string Fxs::FrameName(const std::string& name, int frame) {
  return name + "_" + (frame < 10 ? "0" : "") + std::to_string(frame);
}

Fxs::Fxs() {
  fx_bitmaps = std::make_unique<std::map<std::string, PicturePtr>>();
  fx_vec.clear();
  // The empty effect takes index 0, so real ids start at 1 and the 0 that IdOf gives for an
  // unknown word lands on it.
  fx_vec.emplace_back();
  for (const Def& d : kDefs) {
    Fx fx;
    fx.name = d.name;
    fx.id = int(fx_vec.size());
    // The name must be set by now, since Bake builds the picture keys from it. The table's fps
    // follows later, so the temporary clip runs on the default of 25, which does not matter as it
    // is stopped.
    Bake(fx, d.clip);
    fx.fps = d.fps;
    fx.add_fps = d.add_fps;
    fx.add_scale = d.add_scale;
    fx.rotateble = d.rotateble;
    fx.free_rotation = d.free_rotation;
    fx_vec.push_back(fx);
  }
}

void Fxs::Bake(Fx& fx, const std::string& clip_name) {
  ClipSequence seq = ClipSequence::Read(std::string(CLIPS) + clip_name + "/");
  if (seq.has_marker) {
    fx.pivot_x = seq.marker_x;
    fx.pivot_y = seq.marker_y;
  }
  std::vector<Clip::Frame> frames;
  for (const PicturePtr& p : seq.frames) frames.push_back(Clip::Frame{Texture::FromPicture(p), {0, 0, -1, -1}, ""});
  Clip clip(frames, fx.fps);
  clip.Stop();
  for (int f = 1; f <= clip.NumFrames(); ++f) {
    // Picture names count from 1 but clip positions from 0: "hit_01" is position 0.
    clip.GotoAndStop(f - 1);
    int w = int(clip.Width()), h = int(clip.Height());
    (*fx_bitmaps)[FrameName(fx.name, f)] = DrawToPicture(clip, w, h);
  }
  fx.frames = clip.NumFrames();
  fx.have_pic = true;
}

int Fxs::IdOf(const std::string& keyword) {
  std::string k;
  for (char c : keyword) k += char(std::toupper(static_cast<unsigned char>(c)));
  // "bigblow" becomes "BIGBLOW_ID" and gives 6. The picture name "shtsml" matches nothing and
  // gives 0; the keyword for that effect is "shoot_small".
  k += "_ID";
  static const std::pair<const char*, int> ids[] = {
      {"HIT_ID", HIT_ID},           {"BIGHIT_ID", BIGHIT_ID},     {"SHOOT_SMALL_ID", SHOOT_SMALL_ID},
      {"SMOKE_ID", SMOKE_ID},       {"FIRE_ID", FIRE_ID},         {"BIGBLOW_ID", BIGBLOW_ID},
      {"TINSMOKE_ID", TINSMOKE_ID}, {"TINLASER_ID", TINLASER_ID}, {"BLINK_ID", BLINK_ID},
      {"BLINK_SMALL_ID", BLINK_SMALL_ID}};
  for (const auto& [n, id] : ids)
    if (k == n) return id;
  return 0;
}

void Fxs::SetFxId(OnS& object, const std::string& field) {
  if (field == "fx_ondeath") object.fx_ondeath_id = IdOf(object.fx_ondeath);
}
