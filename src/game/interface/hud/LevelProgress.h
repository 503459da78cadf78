#pragma once

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane {

// How far a store has come: its level, and all its stars against all that the next level needs.
struct LevelProgress {
  void Show(int storeIndex, int stars, int rebirths) const;

  ui::Text& levelLabel;
  ui::Text& starsLabel;
  ui::Image& bar;
};

}  // namespace Tolvane
