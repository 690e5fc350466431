/*
 * Collects the names of the shop's weapons in shop order and saves them as one page. Page() builds
 * its text from the names alone, so it works without a game or a disk; the constructor checks for
 * both.
 */
#include "sys/dev/WikiGuns.h"

#include "Game.h"
#include "amap/MapXmlPrinter.h"
#include "parts/weapons/WeArePons.h"
#include "sys/Disk.h"
#include "sys/Sys.h"
#include "sys/dev/DevKit.h"

std::string WikiGuns::Page(const std::vector<std::string>& names) {
  std::string page = "<!doctype html><html><head><meta charset=\"utf-8\"><title>Grubwick Weapon</title></head><body>";
  // Names are text of the page, never markup.
  for (const std::string& n : names) MapXmlPrinter::Escape(page, n, false);
  return page + "</body></html>";
}

WikiGuns::WikiGuns() {
  if (!DevKit::On("WikiGuns") || !Game::wp || !Sys::disk) return;
  std::vector<std::string> names;
  for (const WeaponPtr& w : Game::wp->shop) names.push_back(w->name);
  Sys::disk->SaveStringFile(Page(names), DevKit::Folder() + OUTPUT);
}
