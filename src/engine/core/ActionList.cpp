/*
 * Binds authored entries to callables while content is read, and on Invoke runs them in list order
 * before the signal's listeners. ReadAction looks up the object, component and operation once, so
 * a name that matches nothing is refused during reading and not when the event fires.
 */
#include "engine/core/ActionList.h"

#include "engine/core/Fields.h"

namespace engine {

void ActionList::Invoke() const {
  for (const Action& action : actions) {
    if (action.target) Guarded([&] { action.run(*action.target); });
  }
  Emit();
}

ActionList::Action ActionList::ReadAction(const Reader& from) {
  for (std::size_t i = 0; i < from.MemberCount(); ++i) {
    const std::string& key = from.Value().Key(i);
    if (key != "on" && key != "do" && key != "with") from.Item(i).Refuse("expected on, do or with");
  }
  Object* object = from.Has("on") ? detail::ReadObject(from.Member("on")) : from.From().owner;
  if (!object) from.Refuse("expected \"on\" to name an object");

  const Reader operation = from.Member("do");
  const std::string_view name = operation.Text();
  if (name == "SetActive") {
    return {object,
            [on = from.Member("with").As<bool>()](Tracked& target) { static_cast<Object&>(target).SetActive(on); }};
  }

  // For "SwingDoor.Lock", dot is 9, which splits it into "SwingDoor" and "Lock". A name without a
  // dot matches no component and ends in the error below.
  const std::size_t dot = name.find('.');
  for (const auto& component : object->Components()) {
    if (dot == name.npos || component->GetType().name != name.substr(0, dot)) continue;
    if (name.substr(dot + 1) == "SetEnabled") {
      return {component.get(), [on = from.Member("with").As<bool>()](Tracked& target) {
                static_cast<Component&>(target).SetEnabled(on);
              }};
    }
    if (auto bound = component->GetType().fields().Bind(name.substr(dot + 1), from)) {
      // The cast to void* gives the address of the complete component, which can differ from that
      // of its Tracked base.
      return {component.get(), [bound = std::move(bound)](Tracked& target) { bound(dynamic_cast<void*>(&target)); }};
    }
  }
  operation.Expected("SetActive, or Component.Operation for a component of " + object->Path());
}

void Codec<ActionList>::Read(const Reader& from, ActionList& list) {
  list.actions.clear();
  for (std::size_t i = 0; i < from.ListSize(); ++i) list.actions.push_back(ActionList::ReadAction(from.Item(i)));
}

void Codec<ActionList>::Relink(ActionList& list, const Relinker& relinker) {
  for (ActionList::Action& action : list.actions) {
    // Only the target is swapped: run receives it on each call and captures none. When there is no
    // copy, the action keeps the target it had.
    if (Tracked* copy = relinker.CopyOf(action.target.Life())) action.target = copy;
  }
}

}  // namespace engine
