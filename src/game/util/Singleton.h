#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Ovra::Util {

namespace detail {
void ReportDuplicate(const engine::Component& first, const engine::Component& duplicate);
[[noreturn]] void RejectDuplicate(engine::Component& duplicate);
}  // namespace detail

// A component of which a scene holds one. It is the instance from its wake until it is destroyed; a second one destroys
// its own object and throws. A subclass with a wake hook calls this one first, so that a duplicate goes no further.
template <class T, class Base = engine::Component>
class DestroyableSingleton : public Base {
 public:
  // Null while there is none; nothing is made on demand.
  static engine::Ref<T> Instance() { return engine::State<Slot>().instance; }

 protected:
  void OnWake() override {
    engine::Ref<T>& instance = engine::State<Slot>().instance;
    if (instance && instance.Get() != this) detail::RejectDuplicate(*this);
    instance = static_cast<T*>(this);
  }

 private:
  struct Slot {
    engine::Ref<T> instance;
  };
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
