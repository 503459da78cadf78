/*
 * Resolves what a reference in content says into an asset or a scene object, returning null for a
 * value that names nothing and refusing a name that leads nowhere.
 */
#include "engine/core/Fields.h"

#include "engine/core/Content.h"

namespace engine::detail {
namespace {

bool NamesNothing(const Json& value) { return value.IsNull() || (value.IsString() && value.AsString().empty()); }

}  // namespace

Asset* ReadAsset(const Reader& from, const TypeInfo& type, std::string_view folder) {
  if (NamesNothing(from.Value())) return nullptr;
  Content& content = Content::Instance();
  if (!from.Value().IsString()) return &content.ReadAsset(from, type);
  // Checked before loading, so that the error comes from the reader standing at the reference.
  if (!content.Exists(Content::FileOf(folder, from.Text()))) from.Expected("a file under " + std::string(folder) + "/");
  return &content.LoadAsset(folder, from.Text(), type);
}

Object* ReadObject(const Reader& from) {
  if (NamesNothing(from.Value())) return nullptr;
  // Paths are searched from the owner, so without one there is nothing to search.
  if (!from.From().owner) from.Refuse("an asset cannot refer to an object in a scene");
  Object* object = from.From().owner->Find(from.Text());
  if (!object) from.Expected("the path of an object");
  return object;
}

}  // namespace engine::detail
