/*
 * Checks that a place in a JSON document holds the expected kind of value and turns a mismatch
 * into an exception that names the place. The checks end in Refuse, which builds the path by
 * following the parent pointers to the root, so those Readers must still exist then.
 */
#include "engine/core/Reader.h"

#include <fmt/core.h>

#include "engine/core/Errors.h"

namespace engine {

Reader Reader::Member(std::string_view key) const {
  const Json* member = value.Find(key);
  if (!member) Refuse(fmt::format("expected a member \"{}\"", key));
  return Item(member - value.Items().data());
}

std::size_t Reader::ListSize() const {
  if (!value.IsArray()) Expected("a list");
  return value.Size();
}

std::size_t Reader::MemberCount() const {
  if (!value.IsObject()) Expected("an object");
  return value.Size();
}

const std::string& Reader::Text() const {
  if (!value.IsString()) Expected("a text");
  return value.AsString();
}

std::string Reader::Place() const {
  if (!parent) return "";
  const std::string before = parent->Place();
  // Item 2 of a list under "waves" reads waves[2], and its member "delay" reads waves[2].delay.
  if (parent->value.IsArray()) return fmt::format("{}[{}]", before, index);
  return before + (before.empty() ? "" : ".") + parent->value.Key(index);
}

void Reader::Expected(std::string_view expected) const {
  Refuse(fmt::format("expected {}, found {:.60}", expected, value.Dump()));
}

void Reader::Refuse(std::string_view problem) const {
  const std::string place = Place();
  const std::string message = fmt::format("{}: {}{}{}", source.name, place, place.empty() ? "" : ": ", problem);
  if (source.authored) throw ContentError(message);
  throw FormatError(message);
}

void RefuseOnFailure(const Reader& place, const std::function<void()>& check) {
  try {
    check();
  } catch (const std::exception& error) {
    const std::string_view problem = error.what();
    // A message that starts with the source name already carries its place, so it passes through
    // without a second prefix.
    if (problem.starts_with(place.From().name)) throw;
    place.Refuse(problem);
  }
}

}  // namespace engine
