/*
 * Loads, saves, copies and relinks a record that is known here only as a void pointer. A table
 * lists its type's own fields and points to the tables of its bases, so the methods recurse,
 * passing the record through a base's upcast before each step into that base. Lookups by name try
 * the type itself first and then its bases, while walks over the whole record visit the bases
 * first.
 */
#include "engine/core/FieldTable.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Reader.h"

namespace engine {

Tracked* Relinker::CopyOf(const Lifetime& original) const {
  for (const auto& [life, copy] : copies) {
    if (*life == original) return copy;
  }
  return nullptr;
}

template <class Visit>
void FieldTable::ForEach(const void* record, Visit visit) const {
  // The locate and upcast functions take a mutable pointer, hence the cast; the visitor that Write
  // passes only reads through it.
  void* self = const_cast<void*>(record);
  for (const Base& base : bases) base.table->ForEach(base.upcast(self), visit);
  for (const Field& field : fields) visit(field, field.locate(self));
}

std::pair<const FieldTable::Field*, void*> FieldTable::Find(std::string_view name, void* record) const {
  const auto own = std::ranges::find(fields, name, &Field::name);
  if (own != fields.end()) return {&*own, own->locate(record)};
  for (const Base& base : bases) {
    if (const auto inherited = base.table->Find(name, base.upcast(record)); inherited.first) return inherited;
  }
  return {};
}

void FieldTable::Read(const Reader& from, void* record, std::initializer_list<std::string_view> reserved) const {
  for (std::size_t i = 0, count = from.MemberCount(); i < count; ++i) {
    const std::string& key = from.Value().Key(i);
    if (const auto [field, value] = Find(key, record); field) {
      // Authored content is refused here with the list of known names, so a mistyped key shows up
      // at its place. From other sources an unknown key is skipped, as is a reserved one.
      field->type->read(from.Item(i), value);
    } else if (from.From().authored && std::ranges::count(reserved, key) == 0) {
      std::vector<std::string_view> known;
      ForEach(record, [&](const Field& other, void*) { known.push_back(other.name); });
      from.Item(i).Refuse(fmt::format("unknown field; expected one of: {}", fmt::join(known, ", ")));
    }
  }
}

Json FieldTable::Write(const void* record) const {
  Json object = Json::Object();
  ForEach(record,
          [&](const Field& field, void* value) { object.Append(std::string(field.name), field.type->write(value)); });
  return object;
}

void FieldTable::Copy(void* to, const void* from) const {
  void* source = const_cast<void*>(from);
  for (const Base& base : bases) base.table->Copy(base.upcast(to), base.upcast(source));
  for (const Field& field : fields) field.type->copy(field.locate(to), field.locate(source));
}

void FieldTable::Relink(void* record, const Relinker& relinker) const {
  ForEach(record, [&](const Field& field, void* value) { field.type->relink(value, relinker); });
}

bool FieldTable::Has(std::string_view name) const {
  return std::ranges::count(fields, name, &Field::name) > 0 ||
         std::ranges::any_of(bases, [&](const Base& base) { return base.table->Has(name); });
}

std::string_view FieldTable::FirstName() const {
  if (!fields.empty()) return fields.front().name;
  return bases.empty() ? "" : bases.front().table->FirstName();
}

FieldTable::BoundOperation FieldTable::Bind(std::string_view operation, const Reader& action) const {
  const auto own = std::ranges::find(operations, operation, &Operation::name);
  // Arguments are read out of the action now, so a wrong one fails while binding and not when the
  // operation runs.
  if (own != operations.end()) return own->bind(action);
  for (const Base& base : bases) {
    if (BoundOperation inherited = base.table->Bind(operation, action)) {
      // The inherited call expects a pointer to the base part of the record. With two levels of
      // inheritance the wrappers nest and the pointer is converted twice.
      return [inherited, upcast = base.upcast](void* record) { inherited(upcast(record)); };
    }
  }
  return nullptr;
}

}  // namespace engine
