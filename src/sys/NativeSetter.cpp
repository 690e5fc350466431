/*
 * Ties an application event listener to the object's lifetime: the constructor registers it and
 * the destructor removes it while the app is started.
 */
#include "sys/NativeSetter.h"

#include "platform/app/App.h"
#include "sys/Connector.h"
#include "sys/Sys.h"

NativeSetter::NativeSetter(bool) {
  App& app = App::Get();
  app.KeepAwake(true);
  listener_ = app.OnAppEvent([](const std::string& type) {
    if (type == "exiting") {
      Sys::OnExit();
    } else if (type == "deactivate" || type == "activate" || type == "userIdle") {
      // Looked up at each event, not at registration.
      if (Sys::connector) Sys::connector->NativeApplicationEvent(type);
    }
  });
}

NativeSetter::~NativeSetter() {
  if (App::Get().Started()) App::Get().OffAppEvent(listener_);
}
