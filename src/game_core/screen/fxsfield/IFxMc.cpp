/*
 * Builds a one-shot effect clip out of atlas pictures and starts it within the constructor. The
 * rate, turn and scale are varied by random draws when the kind asks for it.
 */
#include "game_core/screen/fxsfield/IFxMc.h"

#include <cmath>

#include "Game.h"
#include "game_core/Gh.h"
#include "game_core/GrubwickTheGame.h"
#include "game_core/screen/Field.h"
#include "parts/fx/Fx.h"
#include "sys/GuiRandom.h"
#include "sys/TextureAtlas.h"

namespace {
// Walks the sorted regions from the first name not below the prefix until one lacks it, so frames
// play in name order: "_10" would come before "_9".
std::vector<Clip::Frame> FramesOf(const std::string& prefix) {
  std::vector<Clip::Frame> out;
  const TextureAtlas* atlas = TextureAtlas::Current();
  if (!atlas) return out;
  for (auto it = atlas->regions.lower_bound(prefix); it != atlas->regions.end(); ++it) {
    if (it->first.compare(0, prefix.size(), prefix) != 0) break;
    out.push_back(Clip::Frame{atlas->TextureOf(it->second), it->second.rect, it->first});
  }
  return out;
}
}  // namespace

IFxMc::IFxMc(const Fx& fx, double px, double py, double r, double s) {
  fps_basic = fx.fps + (fx.add_fps != 0 ? fx.add_fps * GuiRandom::Num() : 0);
  loop = false;
  smoothing = false;
  SetFrames(FramesOf("f" + fx.name + "_"));
  fps = fps_basic * Gh::MULT;
  pivot_x = fx.pivot_x;
  pivot_y = fx.pivot_y;
  if (fx.free_rotation) rotation = r + (fx.rotateble ? GuiRandom::Num() * 2 * M_PI : 0);
  scale_x = scale_y = fx.add_scale > 0 ? s * (1 + fx.add_scale * GuiRandom::Num()) : s;
  x = px;
  y = py;
  // The field is looked up when the clip ends, since the round may be gone by then.
  on_complete = [this] {
    GrubwickTheGame* g = Game::g;
    if (g && g->field)
      g->field->RemoveIFxMc(*this);
    else
      RemoveFromParent();
  };
  Play();
}
