#include "parts/PartsServices.h"

PartsServices PartsServices::services;

// Every slot once; the size check fails when a slot is added here but not to the list.
std::vector<const char*> PartsServices::Unset() const {
  static_assert(sizeof(PartsServices) == 8 * sizeof(Hook<void()>), "list every slot of PartsServices in Unset()");
  return HookList::Unset(listener, release_controllers, native_round, menu_page, menu_console, hero_skill, coin_fx,
                         volume);
}
