#pragma once

// Placeholder of the raster font loader: true = the start-up mode that reads the active fonts.
class FontLauncher {
 public:
  explicit FontLauncher(bool launch);
};
