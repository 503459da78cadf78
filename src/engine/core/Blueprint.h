#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Reader.h"

namespace engine {

class Object;

// An authored object with its templates, parameters and overrides worked in. docs/content.md gives the format.
class Blueprint {
 public:
  // What these build lies outside the world and is not awake. A scene's objects are the children of the result.
  static std::unique_ptr<Object> BuildScene(const std::string& name);
  static std::unique_ptr<Object> Build(const Reader& node);

 private:
  struct Built;

  Blueprint() = default;

  void StartFromTemplate(const Reader& node, int depth);
  void Apply(const Reader& node, int depth);
  void ApplyOverrides(const Reader& overrides, int depth);
  void MergeComponent(const std::string& key, const Reader& fields);
  Blueprint* Descendant(std::string_view path, Blueprint** parent);

  std::unique_ptr<Object> Build() const;
  void Fill(Object& object, std::vector<Built>& built) const;

  std::string name;
  // The files that had a say in it, outermost first.
  std::vector<std::string> files;
  Json settings = Json::Object();
  Json components = Json::Object();
  std::vector<Blueprint> children;
};

}  // namespace engine
