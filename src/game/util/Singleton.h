#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Ovra::Util {

namespace detail {
void ReportDuplicate(const engine::Component& first, const engine::Component& duplicate);
[[noreturn]] void RejectDuplicate(engine::Component& duplicate);
}  // namespace detail

// Where the one T in charge puts itself as it wakes. It reads as null again once that one is destroyed.
template <class T>
engine::Ref<T>& LiveInstance() {
  return engine::State<engine::Ref<T>>();
}

// Makes it the live one. When there is one already, the newcomer destroys its own object and throws.
template <class T>
void BecomeLiveInstance(T& newcomer) {
  engine::Ref<T>& instance = LiveInstance<T>();
  if (instance && instance.Get() != &newcomer) detail::RejectDuplicate(newcomer);
  instance = newcomer;
}

// A component of which a scene holds one. A subclass with a wake hook calls this one first, so that a duplicate goes
// no further.
template <class T, class Base = engine::Component>
class DestroyableSingleton : public Base {
 public:
  // Null while there is none; nothing is made on demand.
  static engine::Ref<T> Instance() { return LiveInstance<T>(); }

 protected:
  void OnWake() override { BecomeLiveInstance(static_cast<T&>(*this)); }
};

// The same for the whole process: its object survives scene loads.
template <class T>
class DontDestroySingleton : public DestroyableSingleton<T> {
 protected:
  void OnWake() override {
    const T* first = this->Instance();
    if (first && first != this) detail::ReportDuplicate(*first, *this);
    DestroyableSingleton<T>::OnWake();
    this->GetObject().KeepAcrossScenes();
  }
};

}  // namespace Ovra::Util

namespace Pendrel::Util {
using Ovra::Util::DestroyableSingleton;
}

namespace Tolvane {
using Ovra::Util::BecomeLiveInstance;
using Ovra::Util::LiveInstance;
}  // namespace Tolvane
