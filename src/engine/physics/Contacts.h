#pragma once

#include <utility>
#include <vector>

#include "engine/core/Object.h"

namespace engine {

// The pairs of colliders that overlap. Each side hears exactly one exit for each enter, whatever its handlers do.
class Contacts {
 public:
  struct Pair {
    Pair(Collider& a, Collider& b);
    bool operator==(const Pair& other) const { return ids == other.ids; }
    auto operator<=>(const Pair& other) const { return ids <=> other.ids; }

    std::pair<int, int> ids;
    Collider* first;
    Collider* second;
  };

  // The contacts in which neither collider has moved, and which therefore still hold.
  std::vector<Pair> Unmoved() const;
  // Takes all that overlaps at this step and sends exit, stay and enter, in that order.
  void Update(std::vector<Pair> overlapping);
  // Ends its contacts at once or, from within a handler, as soon as both sides have heard the current notice.
  void End(Collider& collider);

 private:
  void Tell(const Pair& pair, TriggerPhase phase);
  void EndWithdrawn();

  std::vector<Pair> pairs;  // sorted
  std::vector<Collider*> withdrawn;
  bool telling = false;
};

}  // namespace engine
