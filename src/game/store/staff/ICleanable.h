#pragma once

namespace Tolvane {

// What garbage zones and bins ask of an actor who cleans for a living, in seconds an item.
class ICleanable {
 public:
  virtual ~ICleanable() = default;

  virtual float CollectTime() const = 0;
  virtual float ThrowTime() const = 0;
};

}  // namespace Tolvane
