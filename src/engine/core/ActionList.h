#pragma once

#include <functional>
#include <vector>

#include "engine/core/FieldTable.h"
#include "engine/core/Reader.h"
#include "engine/core/Signal.h"

namespace engine {

// An event that content can bind operations to, and that code can listen to like any signal:
//
//   [{"on": "#Rope", "do": "SetActive", "with": false}, {"on": "#Door", "do": "SwingDoor.Lock"}]
//
// "on" is an object's path, this object by default. "do" is SetActive, or a component's name followed by SetEnabled or
// by an operation that it declares.
class ActionList : public Signal<> {
 public:
  // Runs the authored actions, then the listeners. An action whose target is gone is skipped.
  void Invoke() const;
  bool Empty() const { return actions.empty() && Signal::Empty(); }

 private:
  friend struct Codec<ActionList>;
  using Signal<>::Emit;

  struct Action {
    Ref<Tracked> target;
    std::function<void(Tracked&)> run;
  };
  static Action ReadAction(const Reader& from);

  std::vector<Action> actions;
};

template <>
struct Codec<ActionList> {
  static void Read(const Reader& from, ActionList& list);
  static void Relink(ActionList& list, const Relinker& relinker);
};

}  // namespace engine
