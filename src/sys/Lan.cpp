#include "sys/Lan.h"

#include <algorithm>
#include <cctype>

#include "platform/device/Device.h"
#include "sys/Connector.h"
#include "sys/Sys.h"
#include "sys/SysSettingsSaver.h"

void Lan::SetLaguage(const std::string& force) {
  SysSettingsSaver* s = Sys::settings;
  if (!s || !Sys::connector) return;
  if (!force.empty()) s->language = force;
  if (s->language == "auto") s->language = Device::Facts().language;
  auto langs = Sys::connector->SupportedLanguages();
  if (std::find(langs.begin(), langs.end(), s->language) == langs.end() && !langs.empty()) s->language = langs.front();
  std::string up = s->language;
  std::transform(up.begin(), up.end(), up.begin(), [](unsigned char c) { return std::toupper(c); });
  Sys::Out(up, "Lan", true);
  s->Save();
}
