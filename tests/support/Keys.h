#pragma once
// Virtual-key numbers that tests press: the numbers the game binds and compares.
namespace vk {
inline constexpr int ENTER = 13, SHIFT = 16, CTRL = 17, ESCAPE = 27, SPACE = 32, A = 65, D = 68, W = 87;
}  // namespace vk
