#include "engine/core/Template.h"

#include <map>

#include "engine/core/Blueprint.h"
#include "engine/core/Content.h"

namespace engine {
namespace {

// By the JSON that describes them, so that equal descriptions share one prototype.
struct Prototypes {
  std::map<std::string, std::unique_ptr<Object>> built;
  // What was left of templates that were refused. Assets read along the way may still point here.
  std::vector<decltype(built)::node_type> refused;
};

}  // namespace

Template Template::Load(std::string_view address) {
  const Reader::Source source{Content::FileOf("templates", address)};
  return From(Reader(Json::Object({{"template", address}}), source));
}

Template Template::Parse(std::string_view json) {
  const Reader::Source source{"text"};
  return From(Reader(Json::Parse(json), source));
}

Template Template::From(const Reader& node) {
  Prototypes& prototypes = State<Prototypes>();
  const auto [entry, isNew] = prototypes.built.try_emplace(node.Value().Dump());
  try {
    if (isNew) entry->second = Blueprint::Build(node);
  } catch (...) {
    prototypes.refused.push_back(prototypes.built.extract(entry));
    throw;
  }
  Template result;
  result.original = &entry->second;
  return result;
}

const Object& Template::Prototype() const {
  if (!original || !*original) throw NullReference("used a template that is not set");
  return **original;
}

void Codec<Template>::Read(const Reader& from, Template& value) {
  if (from.Value().IsObject()) {
    value = Template::From(from);
  } else if (from.Value().IsNull() || from.Text().empty()) {
    value = {};
  } else {
    if (!Content::Instance().Exists(Content::FileOf("templates", from.Text())))
      from.Expected("a file under templates/");
    value = Template::Load(from.Text());
  }
}

}  // namespace engine
