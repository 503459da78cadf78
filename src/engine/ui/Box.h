/*
 * Plain rectangle arithmetic in which a box may come out inside out, with max below min; IsEmpty
 * is the test for that.
 */
#pragma once

#include <glm/common.hpp>
#include <glm/vec2.hpp>

namespace ui {

// An upright rectangle; y points up.
struct Box {
  glm::vec2 min{0};
  glm::vec2 max{0};

  static Box Around(glm::vec2 centre, glm::vec2 size) { return {centre - size / 2.f, centre + size / 2.f}; }

  glm::vec2 Size() const { return max - min; }
  glm::vec2 Centre() const { return (min + max) / 2.f; }
  // (0, 0) is the bottom left corner and (1, 1) the top right.
  glm::vec2 At(glm::vec2 fraction) const { return min + fraction * Size(); }
  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(glm::vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }

  Box Grown(float amount) const { return {min - amount, max + amount}; }
  Box Moved(glm::vec2 offset) const { return {min + offset, max + offset}; }
  // Boxes that don't meet give an inside out one: 0 to 2 within 5 to 6 runs from 5 to 2.
  Box Within(const Box& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
};

}  // namespace ui
