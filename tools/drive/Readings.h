#pragma once

#include <string>

#include "drive/Rig.h"
#include "engine/core/Json.h"

namespace drive {

// Every state key with its value.
engine::Json ReadState(const Rig& rig);

// A test of one state key, such as "money >= 100".
class Condition {
 public:
  // Fails on an unknown key or comparison.
  Condition(std::string key, std::string comparison, double wanted);

  bool Holds(const Rig& rig) const;
  // "expected money >= 100, but it is 30".
  std::string Complaint(const Rig& rig) const;

 private:
  std::string key;
  std::string comparison;
  double wanted;
};

}  // namespace drive
