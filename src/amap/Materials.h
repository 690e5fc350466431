#pragma once

// Material numbers. The sound reader overwrites them at start-up with the index of each material's
// sound set (steel 0, meat 1, wood 2, stone 3, dirt 4), before any round or editor reads them.
class Materials {
 public:
  static inline int STEEL = 1;
  static inline int WOOD = 2;
  static inline int MEAT = 3;
  static inline int DIRT = 4;
  static inline int STONE = 5;
};
