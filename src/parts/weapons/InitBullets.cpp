/*
 * Turns a constant table into shared Bullet prototypes appended to the catalogue's vector. A
 * prototype's index there is its id, so the table's order decides which number ShakeBullets later
 * writes into each of Bullet's id statics.
 */
#include "parts/weapons/InitBullets.h"

#include "parts/weapons/WeArePons.h"

namespace {
// The rows are filled by position, so a field moved here must move in every row too; two swapped
// integers would still compile.
struct Row {
  const char* name;
  const char* sprite;
  // speed_var scales a random addition to the speed: for bt_blowpart, 3 with a variation of 4, a
  // roll of 0.5 gives 3 + 2 = 5 before the gun's speed_add.
  double px, py, speed, speed_var;
  int damage;
  double life;
  int fx_hit, fx_fly, fly, hit;
  double block_mult, fire;
  int mass;
};
// Creation order is the id order.
const Row kRows[] = {
    {"br_riffle", "6x4", 7, 3, 4, 0, 20, 0.6, 1, 0, 0, 0, 1, 0, 0},
    {"sp_hammer", "ham", 5, 2.5, 5, 0, 50, 5, 9, 0, 0, 0, 1, 0, 0},
    {"sp_dig", "dig", 6, 1.5, 4, 3, 40, 1, 1, 0, 0, 0, 10, 0, 10},
    {"bt_blowpart", "4x4", 2, 2, 3, 4, 15, 1, 1, 1, 2, 0, 1, 3, 0},
    {"br_huge", "10x6", 8, 3, 4, 0.3, 30, 0.5, 6, 0, 0, 0, 1, 2, 0},
    {"br_big", "8x5", 6, 2.5, 5, 1, 25, 1, 2, 0, 0, 0, 1, 0, 0},
    {"br_drob", "4x4", 2, 2, 4, 4, 10, 0.6, 1, 0, 0, 0, 1, 0, 0},
    {"bl_regular", "6x3l", 6, 1.5, 4, 0.5, 50, 0.4, 10, 0, 0, 0, 0.7, 1, 0},
    {"bl_drob", "5x5l", 2.5, 2.5, 4, 2, 20, 0.5, 10, 0, 0, 0, 0.7, 0, 0},
    {"bl_mid", "7x6l", 6, 3, 4, 1, 40, 0.8, 9, 0, 0, 0, 0.7, 0, 0},
    {"bl_grrif", "7x5lg", 6, 1.5, 4, 0.5, 40, 0.4, 10, 0, 3, 0, 0.7, 1, 0},
    {"bl_big", "10x6l", 9, 3, 6, 1, 100, 1, 9, 0, 0, 0, 0.1, 2, 0},
    {"bl_bigpink", "8x6pl", 7, 3, 6, 0.3, 100, 0.5, 9, 2, 0, 2, 0.6, 2, 0},
    {"ray_red5", "ray_red_5", 5, 2.5, 128, 0, 40, 1, 9, 0, 0, 0, 1.3, 5, 0},
    {"ray_vlt9", "ray_vlt_9", 5, 4.5, 96, 0, 80, 1, 9, 0, 0, 0, 2, 10, 0},
    {"rk_airstriker", "rok27x11", 13, 10.5, 8, 3, 200, 10, 1, 1, 0, 3, 4, 0, 0},
    {"tch_redping", "7x7ping", 3.5, 3.5, 1.5, 0, 0, 5, 1, 1, 6, 3, 0, 0, 0},
    {"rk_artgun", "rok8x4", 4, 2, 8, 1, 500, 2, 1, 1, 2, 3, 10, 0, 0},
};
}  // namespace

InitBullets::InitBullets(WeArePons& wp) {
  for (const Row& r : kRows) {
    auto b = std::make_shared<Bullet>(r.name);
    b->sprite = r.sprite;
    b->pivot_x = r.px;
    b->pivot_y = r.py;
    b->speed_or_range = r.speed;
    b->speed_var = r.speed_var;
    b->damage = r.damage;
    b->life_time = r.life;
    b->fx_hit = r.fx_hit;
    b->fx_fly = r.fx_fly;
    b->on_fly_PROTO = r.fly;
    b->on_hit_PROTO = r.hit;
    b->block_damage_mult = r.block_mult;
    b->add_fire = r.fire;
    b->mass = r.mass;
    // With an empty vector at the start, br_riffle lands at index 0, br_big at 5 and rk_artgun at
    // 17.
    wp.bullets.push_back(b);
  }
}
