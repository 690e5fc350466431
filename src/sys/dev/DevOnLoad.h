#pragma once

// Placeholder of the developer start hook: the developer tools fill in the generators it runs.
class DevOnLoad {
 public:
  DevOnLoad();
};
