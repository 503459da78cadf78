#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Sprite.h"

namespace ui {
class Button;
class Image;
}  // namespace ui

namespace Tolvane {

// Shows while a VIP sleeps with nobody there to wake them. A tap takes the camera to the one who dozed off first.
class VIPNeedServiceButton final : public engine::Component {
 public:
  struct CouchIDToSprite {
    static void Describe(engine::Fields<CouchIDToSprite>& fields);

    std::vector<std::string> couchIDs;
    ui::Sprite sprite;
  };

  static void Describe(engine::Fields<VIPNeedServiceButton>& fields);

 private:
  void Validate() const override;
  void OnStart() override;
  void Refresh();
  void OnClick();
  const ui::Sprite& SpriteOf(const std::string& couchID) const;

  engine::Ref<ui::Button> button;
  engine::Ref<ui::Image> serviceTypeImage;
  // The first also serves for every couch that none lists.
  std::vector<CouchIDToSprite> couchIDToSprites;
  std::int64_t lastClickTimeStamp = 0;
};

}  // namespace Tolvane
