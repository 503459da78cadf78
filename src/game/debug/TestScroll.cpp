/*
 * Fills a list of lists from a fixed sample. OnStart hands the outer list a callback that supplies
 * the row for an index; an outer row then sets up its own inner list, whose callback fills a
 * TestScrollCell. Rows may be reused for another index, so the callbacks set name and text from
 * the index at each call.
 */
#include "game/debug/TestScroll.h"

#include <array>

#include "engine/core/Object.h"
#include "engine/core/Text.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/Text.h"

namespace Tolvane {
namespace {

constexpr std::array<const char*, 8> kSampleRecords = {"Seeds", "Tulips", "Roses", "Cans",
                                                       "Rolls", "Sweets", "Bears", "Kites"};

}  // namespace

void TestScroll::Describe(engine::Fields<TestScroll>& fields) { ENGINE_FIELDS(fields, list); }
ENGINE_REGISTER(TestScroll);

void TestScroll::OnStart() {
  list->Init(kRows, [this](ui::RecyclingList& outer, int index) { return OuterRow(outer, index); });
}

engine::Object* TestScroll::OuterRow(ui::RecyclingList& outer, int index) {
  // kRows is 10 but the sample has 8 records, so indexes 8 and 9 get nullptr instead of a read
  // past the end.
  if (index < 0 || index >= std::ssize(kSampleRecords)) return nullptr;
  engine::Object& row = outer.NewItem(0);
  row.SetName(engine::Format("child{0}", index));
  // A reused row comes back with the same id, so its inner list is set up once and not again for
  // each index it shows.
  if (initialised.insert(row.Id()).second) {
    if (auto* inner = row.GetInChildren<ui::RecyclingList>(engine::Inactive::Include); inner && inner != list.Get()) {
      inner->Init(kRows, &TestScroll::InnerRow);
    }
  }
  return &row;
}

engine::Object* TestScroll::InnerRow(ui::RecyclingList& inner, int index) {
  if (index < 0 || index >= std::ssize(kSampleRecords)) return nullptr;
  engine::Object& row = inner.NewItem(0);
  auto* cell = row.Get<TestScrollCell>();
  if (!cell) return &row;
  cell->Init();
  cell->SetData(kSampleRecords[index], index);
  return &row;
}

void TestScrollCell::Describe(engine::Fields<TestScrollCell>& fields) { ENGINE_FIELDS(fields, label); }
ENGINE_REGISTER(TestScrollCell);

void TestScrollCell::Init() {
  if (initialised) return;
  initialised = true;
}

void TestScrollCell::SetData(const std::string& record, int index) {
  if (auto* text = label ? label->Get<ui::Text>() : nullptr) text->SetText(engine::Format("{0} {1}", index, record));
}

}  // namespace Tolvane
