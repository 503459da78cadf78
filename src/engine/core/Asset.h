#pragma once

#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/core/TypeInfo.h"

namespace engine {

class Reader;

// Data that is loaded once from a content file and shared. Assets last as long as the application and are compared by
// identity. A file may give "name", and "class" to pick a registered subclass.
class Asset : public Tracked {
 public:
  // Where paths to this type of asset start. A subclass may declare its own.
  static constexpr std::string_view kFolder = "tables";

  // The file's name, unless it gives another.
  const std::string& Name() const { return name; }
  void SetName(std::string newName) { name = std::move(newName); }

 protected:
  // Reads the declared fields. An asset with a format of its own reads that instead.
  virtual void Read(const Reader& from);
  // Runs once the fields are read. What it throws refuses the file.
  virtual void OnLoaded() {}

 private:
  friend class Content;

  const TypeInfo* typeInfo = nullptr;
  std::string name;
};

}  // namespace engine
