/*
 * Records the application's values by slot and destroys the owned ones in reverse order of their
 * registration. Constructing a second Registry while one exists throws.
 */
#include "engine/core/Registry.h"

#include <cstdlib>
#include <memory>

#include <cxxabi.h>

#include "engine/core/Errors.h"

namespace engine {

std::string ShortTypeName(const std::type_info& type) {
  const std::unique_ptr<char, decltype(&std::free)> demangled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), &std::free);
  const std::string name = demangled ? demangled.get() : type.name();
  // Searching back from the first '<' leaves the scopes of template arguments alone:
  // a::Box<b::Item> becomes Box<b::Item>.
  const std::size_t scope = name.rfind("::", name.find('<'));
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

Registry::Registry() {
  if (current) throw InvalidOperation("only one game can run in a process at a time");
  current = this;
}

Registry::~Registry() {
  // A destructor may ask for state that is already gone and so make it anew; that is destroyed in its turn.
  while (!entries.empty()) {
    // Copied and removed before the destructor runs, because that may call Keep, which can
    // reallocate entries.
    const Entry entry = entries.back();
    entries.pop_back();
    if (entry.destroy) entry.destroy(slots[entry.slot]);
    // Cleared only now, so Find still returns the value during its own destructor.
    slots[entry.slot] = nullptr;
  }
  current = nullptr;
}

void Registry::Keep(std::size_t slot, void* value, void (*destroy)(void*)) {
  if (slot >= slots.size()) throw InvalidOperation("too many kinds of application state");
  slots[slot] = value;
  entries.push_back({slot, destroy});
}

Registry& Registry::NoneRunning() { throw InvalidOperation("no game is running"); }

void Registry::NotProvided(const std::type_info& type) {
  throw InvalidOperation("the application provides no " + ShortTypeName(type));
}

}  // namespace engine
