#include "sys/SysServices.h"

SysServices SysServices::services;

// Every slot once; the size check fails when a slot is added here but not to the list.
std::vector<const char*> SysServices::Unset() const {
  static_assert(sizeof(SysServices) == 25 * sizeof(Hook<void()>), "list every slot of SysServices in Unset()");
  return HookList::Unset(init_game, clean_game, reset_game_for_tests, needs_first_run, first_run, cursor, music, install_input, generate_map, find_season,
                         open_map, season_round, new_starter, make_editor, make_menu, make_round, map_unplayable,
                         player_setting,
                         menu_sound, fake_mouse, pad_id, dev_on_load, font_test,
                         deactivated, context_created);
}
