#include "engine/core/Fields.h"
#include "engine/core/Text.h"
#include "engine/ui/Text.h"
#include "game/store/staff/ShelfEmployee.h"

namespace Tolvane::Brimwork::Workers {

// A developer's label that shows what the restocker it stands under can carry, and how fast.
class ShelfEmployeeDebugText final : public engine::Component {
 public:
  static void Describe(engine::Fields<ShelfEmployeeDebugText>& fields) { ENGINE_FIELDS(fields, text, shelfEmployee); }

 private:
  void OnStart() override {
    if (!shelfEmployee) shelfEmployee = GetObject().GetInParents<ShelfEmployee>();
    if (shelfEmployee) Every(0, 1, [this] { Refresh(); });
  }

  void Refresh() {
    text->SetText(
        engine::Format("Capacity: {0}, Speed: {1:0.0}", shelfEmployee->GetCapacity(), shelfEmployee->GetMoveSpeed()));
  }

  engine::Ref<ui::Text> text;
  engine::Ref<ShelfEmployee> shelfEmployee;
};

ENGINE_REGISTER(ShelfEmployeeDebugText);

}  // namespace Tolvane::Brimwork::Workers
