/*
 * Places three buttons 31 pixels apart, all with the same callback; a hero that cannot be had
 * leaves its button without a face.
 */
#include "menu/sw_parts/UmanIconsPlayMenu.h"

#include "Game.h"
#include "parts/uman/Umanity.h"

UmanIconsPlayMenu::UmanIconsPlayMenu(ButtonX::Function callback) {
  for (int i = 0; i < 3; ++i) {
    UmanPtr hero = Game::uman ? Game::uman->Hero(i) : nullptr;
    DisplayObjectPtr face = hero ? std::make_shared<Bitmap>(hero->MenuIcon()) : nullptr;
    auto b = std::make_shared<ButtonX>(std::to_string(i) + "_x", callback, 30, 30, face);
    b->x = i * 31;
    AddChild(b);
  }
}
