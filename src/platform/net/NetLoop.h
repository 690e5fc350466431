#pragma once

// The network's share of the main loop: HTTP transfers and TCP sockets move on and their completions run,
// on the calling (main) thread. The loop calls Poll once per frame.
class NetLoop {
 public:
  static void Poll();
};
