#include "engine/core/TypeInfo.h"

#include <map>

#include "engine/core/Errors.h"

namespace engine {
namespace {

// Filled before main and only read afterwards: it describes the program, not a run of it.
std::map<std::string_view, const TypeInfo*>& Catalogue() {
  static std::map<std::string_view, const TypeInfo*> types;
  return types;
}

}  // namespace

bool TypeInfo::Register(const TypeInfo& type) {
  if (!Catalogue().emplace(type.name, &type).second) throw InvalidOperation("two types are named " + type.name);
  return true;
}

const TypeInfo* TypeInfo::Find(std::string_view name) {
  const auto found = Catalogue().find(name);
  return found == Catalogue().end() ? nullptr : found->second;
}

}  // namespace engine
