/*
 * Supplies an empty interface unless a strong definition is linked in.
 */
#include "engine/ui/DrawList.h"

[[gnu::weak]] const ui::DrawList& ui::BuildDrawList(const Viewpoint&) {
  static const DrawList kEmpty;
  return kEmpty;
}
