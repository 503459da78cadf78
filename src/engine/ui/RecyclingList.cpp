/*
 * Keeps row objects for the indexes in sight and reuses them as the list scrolls. SetCount sizes
 * the content and drops the rows through Refresh; the new ones are made later, when OnLateUpdate
 * runs Lay. Lay turns the scroll offset into a range of indexes, releases the rows outside it into
 * `free`, and calls `make` for those missing, which draws on `free` through NewItem.
 */
#include "engine/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Errors.h"
#include "engine/ui/Placement.h"
#include "engine/ui/Rect.h"
#include "engine/ui/ScrollView.h"

namespace ui {

void RecyclingList::Describe(engine::Fields<RecyclingList>& fields) { ENGINE_FIELDS(fields, itemTemplates, spacing); }
ENGINE_REGISTER(RecyclingList);

void RecyclingList::Init(int rows, MakeRow makeRow) {
  make = std::move(makeRow);
  SetCount(rows);
  // The normalised position counts from the bottom or left, so the start is 1 in a vertical list
  // and 0 in a horizontal one.
  View().SetNormalizedPosition(View().Horizontal() ? 0 : 1);
}

void RecyclingList::SetLengths(RowLength length) { rowLength = std::move(length); }

void RecyclingList::SetCount(int rows) {
  count = std::max(rows, 0);
  // Left empty when there is no rowLength, which tells StartOf and IndexAt to use the even Step.
  starts.clear();
  if (rowLength) {
    starts.reserve(count + 1);
    float start = 0;
    for (int index = 0; index < count; ++index) {
      starts.push_back(start);
      // Lengths 50 and 80 with spacing 10 give starts of 0, 60 and 150, and a content length of
      // 140, as no spacing follows the last row.
      start += std::max(rowLength(index), 0.f) + spacing;
    }
    starts.push_back(start);
  }
  Rect& content = *View().content;
  const float length = StartOf(count) - (count > 0 ? spacing : 0);
  (View().Horizontal() ? content.size.x : content.size.y) = length;
  Refresh();
}

void RecyclingList::Refresh() {
  for (auto& [index, row] : shown) Release(row);
  shown.clear();
  stale = true;
}

engine::Object& RecyclingList::NewItem(int templateIndex) {
  if (templateIndex < 0 || templateIndex >= std::ssize(itemTemplates)) {
    throw engine::ArgumentError(GetObject().Path() + " has no row template " + std::to_string(templateIndex));
  }
  // Lay stores this with the row that `make` returns, so that the row is later reused for the same
  // template.
  madeFrom = templateIndex;
  for (auto it = free.begin(); it != free.end(); ++it) {
    if (it->templateIndex != templateIndex || !it->object) continue;
    engine::Object& row = *it->object;
    free.erase(it);
    row.SetActive(true);
    return row;
  }
  return itemTemplates[templateIndex].Instantiate(&View().content->GetObject());
}

engine::Object* RecyclingList::RowAt(int index) const {
  const auto found = shown.find(index);
  return found == shown.end() ? nullptr : found->second.object.Get();
}

void RecyclingList::ScrollTo(int index) {
  ScrollView& view = View();
  // Otherwise a fling under way would carry the list on from the new position.
  view.StopMovement();
  const engine::Vec2 excess = view.content->Size() - SizeOf(GetObject());
  const float travel = std::max(view.Horizontal() ? excess.x : excess.y, 0.f);
  // With content of 1000 in a view of 400, travel is 600: a row starting at 300 gives 0.5, and one
  // at 900 is held to 1, the end.
  const float along = travel > 0 ? std::min(StartOf(std::clamp(index, 0, count)) / travel, 1.f) : 0;
  view.SetNormalizedPosition(view.Horizontal() ? along : 1 - along);
  stale = true;
}

void RecyclingList::ScrollToEnd() { ScrollTo(count); }

void RecyclingList::OnLateUpdate() { Lay(); }

void RecyclingList::Lay() {
  if (!make) return;
  const ScrollView& view = View();
  const Rect& content = *view.content;
  const float offset = view.Horizontal() ? -content.at.x : content.at.y;
  const float extent = view.Horizontal() ? SizeOf(GetObject()).x : SizeOf(GetObject()).y;
  const int first = IndexAt(offset);
  // An empty list gives -1 here, so the loop that makes rows does not run. With a step of 110, an
  // offset of 250 and an extent of 400, rows 2 to 5 are in sight.
  const int last = std::min(IndexAt(offset + extent), count - 1);
  if (!stale && first == laidFirst && last == laidLast) return;
  // Cleared before `make` is called, so that a Refresh from inside it still brings another pass.
  stale = false;
  laidFirst = first;
  laidLast = last;

  // Rows are released before any are made, so those that leave can serve those that come in.
  for (auto it = shown.begin(); it != shown.end();) {
    if (it->first >= first && it->first <= last && it->second.object) {
      ++it;
      continue;
    }
    Release(it->second);
    it = shown.erase(it);
  }
  for (int index = first; index <= last; ++index) {
    if (shown.contains(index)) continue;
    engine::Object* row = make(*this, index);
    // An index left empty is not entered in `shown`, so `make` is asked for it again at the next
    // pass that lays rows.
    if (!row) continue;
    Rect& place = Rect::Of(*row);
    place.anchor = view.Horizontal() ? Anchor::FillLeft : Anchor::FillTop;
    place.at = view.Horizontal() ? engine::Vec2(StartOf(index), 0) : engine::Vec2(0, -StartOf(index));
    shown[index] = {*row, madeFrom};
  }
}

void RecyclingList::Release(Row row) {
  if (!row.object) return;
  row.object->SetActive(false);
  free.push_back(std::move(row));
}

float RecyclingList::Step() const {
  if (itemTemplates.empty()) throw engine::ContentError(GetObject().Path() + " has no row template");
  const Rect* rect = itemTemplates.front().Prototype().Get<Rect>();
  const float length = rect ? (View().Horizontal() ? rect->size.x : rect->size.y) : 0;
  // The least length of 1 keeps IndexAt from dividing by zero when the template has no length and
  // there is no spacing.
  return std::max(length, 1.f) + spacing;
}

float RecyclingList::StartOf(int index) const {
  if (starts.empty()) return static_cast<float>(index) * Step();
  return starts.at(std::clamp(index, 0, static_cast<int>(starts.size()) - 1));
}

int RecyclingList::IndexAt(float offset) const {
  if (starts.empty()) return std::max(static_cast<int>(std::floor(offset / Step())), 0);
  // The last entry, the end of the list, is left out of the search, so an offset beyond it still
  // gives the last row. With starts of 0, 60 and 150, offset 59 gives row 0 and offset 60 row 1.
  const auto after = std::upper_bound(starts.begin(), starts.end() - 1, offset);
  return std::max(static_cast<int>(after - starts.begin()) - 1, 0);
}

ScrollView& RecyclingList::View() const { return GetObject().Require<ScrollView>(); }

}  // namespace ui
