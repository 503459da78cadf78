/*
 * Works authored JSON into a tree of blueprints, then turns that tree into objects. Apply lays a
 * node over a blueprint in a fixed order, its template, its own members, then its overrides, so
 * that the later ones win. Settings and component fields stay JSON while they are merged, and
 * Build converts them only once the whole tree of objects stands.
 */
#include "engine/core/Blueprint.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>

#include "engine/core/Content.h"
#include "engine/core/Object.h"

namespace engine {
namespace {

// Ends a template that leads back to itself with an error instead of endless recursion. Depths 0
// to 19 may load one, so a chain of 20 passes and the 21st is refused. Plain children do not add
// to the depth.
constexpr int kDeepestTemplate = 20;

// What a node says about the object itself. Apply tells these keys from components by the names
// declared here, and the defaults hold for whatever no file sets.
struct Settings {
  static void Describe(Fields<Settings>& fields) { ENGINE_FIELDS(fields, at, turn, scale, active, tag, layer); }
  void OnLoaded() const {
    if (layer < 0 || layer > 31) throw ArgumentError("expected a layer from 0 to 31");
  }

  Vec3 at;
  Quat turn;
  Vec3 scale{1};
  bool active = true;
  std::string tag;
  int layer = 0;
};

// "BoxCollider#2" is a second BoxCollider.
const TypeInfo* ComponentType(std::string_view key) {
  // Without a '#', find gives npos and substr keeps the whole key.
  const TypeInfo* type = TypeInfo::Find(key.substr(0, key.find('#')));
  return type && type->isComponent && type->create ? type : nullptr;
}

// The template's declared parameters serve as defaults, and "with" can replace them but not add
// any. One that is still null at the end counts as not given, whether the template or the node
// made it null.
Json Arguments(const Json& document, const Reader& node) {
  Json arguments = document.Find("parameters") ? document.At("parameters") : Json::Object();
  if (node.Has("with")) {
    const Reader with = node.Member("with");
    for (std::size_t i = 0; i < with.MemberCount(); ++i) {
      Json* parameter = arguments.Find(with.Value().Key(i));
      if (!parameter) with.Item(i).Refuse("unknown parameter; the template takes " + arguments.Dump());
      *parameter = with.Value().Items()[i];
    }
  }
  for (std::size_t i = 0; i < arguments.Size(); ++i) {
    if (arguments.Items()[i].IsNull()) node.Refuse(fmt::format("expected \"with\" to give \"{}\"", arguments.Key(i)));
  }
  return arguments;
}

// "$name" stands for a parameter's whole value, "${name}" for its text within a longer one.
void Substitute(Json& value, const Json& arguments, const Reader& user) {
  for (Json& item : value.Items()) Substitute(item, arguments, user);
  if (!value.IsString() || value.AsString().find('$') == std::string::npos) return;

  const auto argument = [&](const std::string& name) -> const Json& {
    if (!arguments.Find(name)) user.Refuse(fmt::format("the template uses \"{}\", which it does not declare", name));
    return arguments.At(name);
  };
  std::string text = value.AsString();
  // A whole-value "$name" takes on the argument's JSON type, so a number stays a number. The
  // letter test leaves "${" to the loop below and keeps a text such as "$5" as it is; for a lone
  // "$", text[1] is the terminating zero.
  if (text[0] == '$' && std::isalpha(static_cast<unsigned char>(text[1]))) {
    value = argument(text.substr(1));
    return;
  }
  for (std::size_t open = 0; (open = text.find("${", open)) != text.npos;) {
    const std::size_t close = text.find('}', open);
    if (close == text.npos) user.Refuse("the template has \"${\" with no \"}\"");
    const Json& given = argument(text.substr(open + 2, close - open - 2));
    const std::string piece = given.IsString() ? given.AsString() : given.Dump();
    text.replace(open, close + 1 - open, piece);
    // Goes on after the inserted piece, so a "${" within an argument is not expanded again. With n
    // as 12, "w${n}h" has open at 1 and close at 4, becomes "w12h", and the search resumes at 3.
    open += piece.size();
  }
  value = std::move(text);
}

}  // namespace

// An object and the blueprint it came from; it owns neither.
struct Blueprint::Built {
  const Blueprint* blueprint;
  Object* object;
};

std::unique_ptr<Object> Blueprint::BuildScene(const std::string& name) {
  const Reader::Source source{Content::FileOf("scenes", name)};
  const Reader scene(Content::Instance().Document(source.name), source);
  if (scene.MemberCount() != 1) scene.Expected("only \"objects\"");
  const Reader objects = scene.Member("objects");
  Blueprint holder;
  for (std::size_t i = 0; i < objects.ListSize(); ++i) {
    holder.children.push_back(Blueprint());
    holder.children.back().Apply(objects.Item(i), 0);
  }
  return holder.Build();
}

std::unique_ptr<Object> Blueprint::Build(const Reader& node) {
  Blueprint blueprint;
  blueprint.Apply(node, 0);
  return blueprint.Build();
}

void Blueprint::StartFromTemplate(const Reader& node, int depth) {
  const Reader address = node.Member("template");
  const Reader::Source source{Content::FileOf("templates", address.Text())};
  if (!Content::Instance().Exists(source.name)) address.Expected("a file under templates/");
  if (depth == kDeepestTemplate) address.Refuse("the template contains itself");

  Json document = Content::Instance().Document(source.name);
  const Json arguments = Arguments(document, node);
  // Apply would refuse this key as an unknown member.
  document.Erase("parameters");
  Substitute(document, arguments, address);
  Apply(Reader(document, source), depth + 1);
  // A template that gives no name lends its file's: "props/Crate" gives "Crate". Without a slash,
  // npos + 1 wraps to 0 and the whole address is used. The node that uses the template can still
  // set its own name afterwards.
  if (!document.Find("name")) name = address.Text().substr(address.Text().rfind('/') + 1);
}

void Blueprint::Apply(const Reader& node, int depth) {
  if (node.Has("template")) StartFromTemplate(node, depth);
  // The template's files are already listed by now, so inserting at the front puts the user before
  // what it uses. A file that is listed already keeps its place.
  if (std::ranges::count(files, node.From().name) == 0) files.insert(files.begin(), node.From().name);

  for (std::size_t i = 0, count = node.MemberCount(); i < count; ++i) {
    const std::string& key = node.Value().Key(i);
    const Reader member = node.Item(i);
    if (key == "name") {
      name = member.Text();
    } else if (key == "children") {
      for (std::size_t c = 0; c < member.ListSize(); ++c) {
        // Children are added after those of the template, even when a name is the same; changing
        // an existing one takes an override.
        children.push_back(Blueprint());
        children.back().Apply(member.Item(c), depth);
      }
    } else if (FieldsOf<Settings>().Has(key)) {
      settings.Set(key, member.Value());
    } else if (ComponentType(key)) {
      MergeComponent(key, member);
    } else if (key != "template" && key != "overrides" && !(key == "with" && node.Has("template"))) {
      // "with" also ends up here when the node has no template to pass it to.
      member.Refuse(
          "expected a component, or one of: name, at, turn, scale, active, tag, layer, template, with, "
          "overrides, children");
    }
  }
  // Done last, so that paths can reach both the template's children and those added above.
  if (node.Has("overrides")) ApplyOverrides(node.Member("overrides"), depth);
}

void Blueprint::MergeComponent(const std::string& key, const Reader& fields) {
  const Json& given = fields.Value();
  // Null takes away a component that the template brought.
  if (given.IsNull()) return components.Erase(key);
  Json& merged = components.Find(key) ? *components.Find(key) : components.Append(key, Json::Object());
  if (given.IsObject()) {
    // The merge is one level deep: a field given here replaces the earlier value whole, and fields
    // not given stay.
    for (std::size_t i = 0; i < given.Size(); ++i) merged.Set(given.Key(i), given.Items()[i]);
    return;
  }
  // Anything but an object is short for the value of the type's first declared field, so a type
  // without fields has no short form.
  const std::string_view first = ComponentType(key)->fields().FirstName();
  if (first.empty()) fields.Expected("{}");
  merged.Set(first, given);
}

void Blueprint::ApplyOverrides(const Reader& overrides, int depth) {
  for (std::size_t i = 0, count = overrides.MemberCount(); i < count; ++i) {
    const Reader change = overrides.Item(i);
    Blueprint* parent = nullptr;
    Blueprint* target = Descendant(overrides.Value().Key(i), &parent);
    if (!target) change.Refuse("expected the path of an object in the template");
    if (change.Value().IsNull()) {
      // The children are held by value, so the distance from data() is the index. The target must
      // not be used after this.
      parent->children.erase(parent->children.begin() + (target - parent->children.data()));
      continue;
    }
    // Naming another template puts it in the place of what was there.
    const std::string ownName = target->name;
    if (change.Has("template")) *target = Blueprint();
    target->Apply(change, depth);
    // Applying a template sets a name too. Unless the change gives one, the object keeps the name
    // by which paths find it.
    if (!change.Has("name")) target->name = ownName;
  }
}

// Looks among the direct children first, and goes deeper only for a step with '#'. "#Arm/Hand"
// finds "Arm" at any depth, then "Hand" directly under it. Once a child matches, its later
// siblings are not tried, even if the rest of the path fails.
Blueprint* Blueprint::Descendant(std::string_view path, Blueprint** parent) {
  const std::string_view step = path.substr(0, path.find('/'));
  const bool anyDepth = step.starts_with('#');
  const auto child = std::ranges::find(children, step.substr(anyDepth), &Blueprint::name);
  if (child != children.end()) {
    *parent = this;
    return step == path ? &*child : child->Descendant(path.substr(step.size() + 1), parent);
  }
  if (!anyDepth) return nullptr;
  for (Blueprint& branch : children) {
    if (Blueprint* found = branch.Descendant(path, parent)) return found;
  }
  return nullptr;
}

void Blueprint::Fill(Object& object, std::vector<Built>& built) const {
  // Listed before its children, so parents come first in Build.
  built.push_back({this, &object});
  // Attaching in key order lets Build pair components[i] with the i-th member. The type is not
  // null, as Apply admits only keys that ComponentType knows.
  for (std::size_t i = 0; i < components.Size(); ++i) object.Attach(*ComponentType(components.Key(i)));
  for (const Blueprint& blueprint : children) {
    auto* child = new Object(blueprint.name);
    child->Link(object);
    blueprint.Fill(*child, built);
  }
}

std::unique_ptr<Object> Blueprint::Build() const {
  std::unique_ptr<Object> root(new Object(name));
  std::vector<Built> built;
  Fill(*root, built);

  // Every object exists before a field refers to one, and every field is read before a component checks its own.
  std::vector<Reader::Source> sources;
  for (const auto& [blueprint, object] : built) {
    // Errors name the files and the object's path. The object also goes along as the owner, which
    // an action without "on" takes as its target.
    sources.push_back({fmt::format("{}: {}", fmt::join(blueprint->files, " < "), object->Path()), true, object});
    const auto own = Reader(blueprint->settings, sources.back()).As<Settings>();
    object->SetLocalPosition(own.at);
    object->SetLocalRotation(own.turn);
    object->SetLocalScale(own.scale);
    object->activeSelf = own.active;
    object->tag = own.tag;
    object->layer = own.layer;

    const Reader all(blueprint->components, sources.back());
    for (std::size_t i = 0; i < all.MemberCount(); ++i) {
      const Reader fields = all.Item(i);
      Component& component = *object->components[i];
      component.GetType().fields().Read(fields, dynamic_cast<void*>(&component), {"enabled"});
      if (fields.Has("enabled")) component.Set(Component::kEnabled, fields.Member("enabled").As<bool>());
    }
  }
  for (std::size_t b = 0; b < built.size(); ++b) {
    // Both lists were filled in the same order, so a failed check is reported under the same files
    // and path as a failed read.
    const Reader all(built[b].blueprint->components, sources[b]);
    for (std::size_t i = 0; i < all.MemberCount(); ++i) {
      RefuseOnFailure(all.Item(i), [&] { built[b].object->components[i]->Validate(); });
    }
  }
  return root;
}

}  // namespace engine
