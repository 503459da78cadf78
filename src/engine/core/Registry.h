#pragma once

#include <cstddef>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

// A type's name without its namespaces.
std::string ShortTypeName(const std::type_info& type);

// Holds all state that lasts as long as the application, one value for each type. Values are made on first use and
// destroyed newest first, so a game can be quit and booted again in one process with nothing left over.
class Registry {
 public:
  Registry();
  ~Registry();
  Registry(const Registry&) = delete;
  Registry& operator=(const Registry&) = delete;

  static Registry& Current() { return current ? *current : NoneRunning(); }

  template <class T>
  T* Find() const {
    const std::size_t slot = SlotOf<T>();
    return slot < slots.size() ? static_cast<T*>(slots[slot]) : nullptr;
  }

  template <class T>
  T& Get() {
    if (T* value = Find<T>()) return *value;
    T* value = new T();
    Keep(SlotOf<T>(), value, [](void* owned) { delete static_cast<T*>(owned); });
    return *value;
  }

  // Offers something that the application owns and that outlives the registry.
  template <class T>
  void Provide(T& service) {
    Keep(SlotOf<T>(), &service, nullptr);
  }

  [[noreturn]] static void NotProvided(const std::type_info& type);

 private:
  struct Entry {
    std::size_t slot;
    void (*destroy)(void*);
  };

  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = slotCount++;
    return slot;
  }

  [[noreturn]] static Registry& NoneRunning();
  void Keep(std::size_t slot, void* value, void (*destroy)(void*));

  static inline Registry* current = nullptr;
  static inline std::size_t slotCount = 0;

  // Never resized, so that another thread can find the event bus while the main thread adds state.
  std::vector<void*> slots = std::vector<void*>(2048);
  std::vector<Entry> entries;
};

// The application's one T, made on first use.
template <class T>
T& State() {
  return Registry::Current().Get<T>();
}

// The implementation of T that the application chose at launch.
template <class T>
T& Service() {
  T* service = Registry::Current().Find<T>();
  if (!service) Registry::NotProvided(typeid(T));
  return *service;
}

}  // namespace engine
