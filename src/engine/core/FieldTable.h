#pragma once

#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

class Reader;

// Points the references of a fresh copy at the copy's own objects and components.
class Relinker {
 public:
  void Map(const Tracked& original, Tracked& copy) { copies.emplace_back(&original.Life(), &copy); }
  // Null for something that lies outside what was copied.
  Tracked* CopyOf(const Lifetime& original) const;

 private:
  std::vector<std::pair<const Lifetime*, Tracked*>> copies;
};

// The declared fields and operations of one type, with the type erased. Fields<T> fills it.
class FieldTable {
 public:
  struct ValueType {
    void (*read)(const Reader&, void* value);
    Json (*write)(const void* value);
    void (*copy)(void* to, const void* from);
    void (*relink)(void* value, const Relinker&);
  };
  struct Field {
    std::string_view name;
    void* (*locate)(void* record);
    const ValueType* type;
  };
  using BoundOperation = std::function<void(void* record)>;
  struct Operation {
    std::string_view name;
    BoundOperation (*bind)(const Reader& action);
  };
  struct Base {
    const FieldTable* table;
    void* (*upcast)(void* record);
  };

  // Members that the JSON leaves out keep their values. `reserved` names members that the caller reads itself.
  void Read(const Reader& from, void* record, std::initializer_list<std::string_view> reserved = {}) const;
  Json Write(const void* record) const;
  void Copy(void* to, const void* from) const;
  void Relink(void* record, const Relinker& relinker) const;

  bool Has(std::string_view name) const;
  // Where a value written without braces goes; empty when there are no fields.
  std::string_view FirstName() const;
  // Empty when there is no such operation.
  BoundOperation Bind(std::string_view operation, const Reader& action) const;

  std::vector<Field> fields;
  std::vector<Operation> operations;
  std::vector<Base> bases;

 private:
  template <class Visit>
  void ForEach(const void* record, Visit visit) const;
  std::pair<const Field*, void*> Find(std::string_view name, void* record) const;
};

}  // namespace engine
