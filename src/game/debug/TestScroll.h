#pragma once

#include <set>
#include <string>

#include "engine/core/Fields.h"

namespace ui {
class RecyclingList;
}

namespace Tolvane {

// A list of lists: each row of the outer list holds a list of its own across, filled from a small sample of records.
class TestScroll final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestScroll>& fields);

  static constexpr int kRows = 10;

 private:
  void OnStart() override;
  engine::Object* OuterRow(ui::RecyclingList& list, int index);
  static engine::Object* InnerRow(ui::RecyclingList& list, int index);

  engine::Ref<ui::RecyclingList> list;
  std::set<int> initialised;
};

// One record of the sample, shown in an inner row.
class TestScrollCell final : public engine::Component {
 public:
  static void Describe(engine::Fields<TestScrollCell>& fields);

  void Init();
  void SetData(const std::string& record, int index);

 private:
  engine::Ref<engine::Object> label;
  bool initialised = false;
};

}  // namespace Tolvane
