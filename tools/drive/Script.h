#pragma once

#include <istream>
#include <string>

#include "drive/Hand.h"
#include "drive/Rig.h"
#include "engine/core/Random.h"

namespace drive {

class Line;

// Carries out a script, one step a line. What the steps print goes to standard output.
class Script {
 public:
  explicit Script(Rig& rig) : rig(rig), hand([&rig] { rig.Frame(); }), random(rig.Seed()) {}

  // Throws a Failure that names the line.
  void Run(std::istream& lines, const std::string& name);

 private:
  void Step(Line& line);
  void WalkTo(Line& line);
  void FollowArrow(Line& line);
  void Drag(Line& line);
  void Autoplay(Line& line);
  void Buy(const std::string& id);
  void ExpectText(Line& line);
  void Bench(Line& line);

  Rig& rig;
  Hand hand;
  engine::Random random;
};

}  // namespace drive
