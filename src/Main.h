#pragma once

// The entry class: hands the product connector and the platform string to the system start-up.
class Main {
 public:
  static int Run(int argc, char** argv);
};
