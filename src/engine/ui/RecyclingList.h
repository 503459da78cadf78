#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Template.h"

namespace ui {

class ScrollView;

// The rows of a scroll view, of which only those in sight exist: a row that scrolls away is handed to one that comes
// in. Each row is as tall (or, in a view that scrolls across, as wide) as its template's rectangle, and the first
// template sets the step from row to row, unless SetLengths gives each row its own. It stands on the object of its
// ScrollView.
//
//   list.Init(lines.size(), [this](ui::RecyclingList& list, int index) {
//     engine::Object& row = list.NewItem();
//     row.Require<ui::Text>().SetText(lines[index]);
//     return &row;
//   });
class RecyclingList final : public engine::Component {
 public:
  // Gives the row for an index, or null to leave its place empty.
  using MakeRow = std::function<engine::Object*(RecyclingList& list, int index)>;

  static void Describe(engine::Fields<RecyclingList>& fields);

  // How long the row of an index is along the list, for rows that differ; the spacing comes on top.
  using RowLength = std::function<float(int index)>;

  // Shows `count` rows from the start.
  void Init(int count, MakeRow make);
  // Takes effect with the next SetCount or Init. Null goes back to the first template's length.
  void SetLengths(RowLength length);
  // Keeps the view where it is, and makes again the rows in sight.
  void SetCount(int count);
  void Refresh();
  int Count() const { return count; }
  bool RunsWhileHeld() const override { return true; }

  // For a MakeRow: a free row of that template, or a new one.
  engine::Object& NewItem(int templateIndex = 0);
  // Null while that row is out of sight.
  engine::Object* RowAt(int index) const;

  // Brings that row to the top (or left) of the view, or as near as the list goes.
  void ScrollTo(int index);
  void ScrollToEnd();

  std::vector<engine::Template> itemTemplates;
  float spacing = 0;

 private:
  struct Row {
    engine::Ref<engine::Object> object;
    int templateIndex = 0;
  };

  void OnLateUpdate() override;
  void Lay();
  void Release(Row row);
  float Step() const;
  // Where each row starts, and after the last, where the list ends.
  float StartOf(int index) const;
  int IndexAt(float offset) const;
  ScrollView& View() const;

  int count = 0;
  MakeRow make;
  RowLength rowLength;
  // With lengths of their own: the start of each row and the end of the last.
  std::vector<float> starts;
  std::map<int, Row> shown;
  std::vector<Row> free;
  // Set by NewItem while a row is being made.
  int madeFrom = 0;
  bool stale = true;
  int laidFirst = 0;
  int laidLast = -1;
};

}  // namespace ui
