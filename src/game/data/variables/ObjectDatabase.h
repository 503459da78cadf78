#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "game/data/variables/UniqueIntListVariable.h"

namespace Tolvane::Brimwork::Data {

// An asset that a save can name by its place in an ObjectDatabase.
struct IDatabaseEntry {
  int DatabaseIndex = 0;
};

template <std::derived_from<IDatabaseEntry> T>
class ObjectDatabase : public engine::Asset {
 public:
  static void Describe(engine::Fields<ObjectDatabase>& fields) { ENGINE_FIELDS(fields, _objects); }

  // Appends the entry at each index, and tells whether there were any.
  bool GetObjects(const std::vector<int>& ids, std::vector<engine::Ref<T>>& result) const {
    for (const int id : ids) result.push_back(_objects.at(id));
    return !ids.empty();
  }

 private:
  void OnLoaded() override {
    for (int index = 0; index < std::ssize(_objects); ++index) {
      if (_objects[index]) _objects[index]->DatabaseIndex = index;
    }
  }

  std::vector<engine::Ref<T>> _objects;
};

// The entries of a database that a saved list names, kept in step with that list.
template <class T>
class IndexLookup : public engine::Asset {
 public:
  static void Describe(engine::Fields<IndexLookup>& fields) { ENGINE_FIELDS(fields, _objectDatabase, _savedIndex); }

  const std::vector<engine::Ref<T>>& AvailableObjects() const { return _availableObjects; }

 private:
  void OnLoaded() override {
    _savedIndex->ValueChanged.Add(*this, &IndexLookup::Refill);
    Refill(_savedIndex->RuntimeValue());
  }

  void Refill(const std::vector<int>& indexes) {
    _availableObjects.clear();
    _objectDatabase->GetObjects(indexes, _availableObjects);
  }

  engine::Ref<ObjectDatabase<T>> _objectDatabase;
  engine::Ref<UniqueIntListVariable> _savedIndex;
  std::vector<engine::Ref<T>> _availableObjects;
};

}  // namespace Tolvane::Brimwork::Data
