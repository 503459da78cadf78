/*
 * Compares the pairs that overlap now with those that held before, and notifies both objects of
 * each difference. Handlers may call End in the middle of a notice; that only queues the collider,
 * and the queue is emptied once the notice is through.
 */
#include "engine/physics/Contacts.h"

#include <algorithm>
#include <iterator>

#include "engine/physics/Collider.h"

namespace engine {

// Ordering by id makes a pair equal to itself whichever side found it: 7 with 3 and 3 with 7 both
// become (3, 7).
Contacts::Pair::Pair(Collider& a, Collider& b)
    : ids(std::minmax(a.id, b.id)), first(a.id < b.id ? &a : &b), second(a.id < b.id ? &b : &a) {}

std::vector<Contacts::Pair> Contacts::Unmoved() const {
  std::vector<Pair> unmoved;
  std::ranges::copy_if(pairs, std::back_inserter(unmoved),
                       [](const Pair& pair) { return !pair.first->movedSinceStep && !pair.second->movedSinceStep; });
  return unmoved;
}

void Contacts::Update(std::vector<Pair> overlapping) {
  // The set differences and binary searches below rely on this order.
  std::ranges::sort(overlapping);
  std::vector<Pair> parted;
  std::vector<Pair> met;
  std::ranges::set_difference(pairs, overlapping, std::back_inserter(parted));
  std::ranges::set_difference(overlapping, pairs, std::back_inserter(met));

  // Any handler may end other contacts or switch off a collider that is about to make one.
  for (const Pair& pair : parted) {
    // An earlier handler may have ended this pair already; the count keeps its exit from being
    // sent twice.
    if (std::erase(pairs, pair) > 0) Tell(pair, TriggerPhase::Exit);
    EndWithdrawn();
  }
  for (const Pair& pair : overlapping) {
    if (std::ranges::binary_search(pairs, pair)) Tell(pair, TriggerPhase::Stay);
    EndWithdrawn();
  }
  for (const Pair& pair : met) {
    // A missing leaf means that a handler withdrew the collider after the overlap was found.
    if (!pair.first->leaf || !pair.second->leaf) continue;
    pairs.insert(std::ranges::lower_bound(pairs, pair), pair);
    Tell(pair, TriggerPhase::Enter);
    EndWithdrawn();
  }
}

void Contacts::End(Collider& collider) {
  withdrawn.push_back(&collider);
  if (!telling) EndWithdrawn();
}

void Contacts::EndWithdrawn() {
  while (!withdrawn.empty()) {
    const auto found = std::ranges::find_if(
        pairs, [gone = withdrawn.front()](const Pair& pair) { return pair.first == gone || pair.second == gone; });
    if (found == pairs.end()) {
      // It leaves the queue only when no pair holds it, as each exit may change the list.
      withdrawn.erase(withdrawn.begin());
      continue;
    }
    // Copied, because erasing invalidates what `found` points to.
    const Pair pair = *found;
    pairs.erase(found);
    Tell(pair, TriggerPhase::Exit);
  }
}

void Contacts::Tell(const Pair& pair, TriggerPhase phase) {
  telling = true;
  pair.first->GetObject().NotifyTrigger(phase, *pair.second);
  pair.second->GetObject().NotifyTrigger(phase, *pair.first);
  telling = false;
}

}  // namespace engine
