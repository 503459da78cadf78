#pragma once

#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include "engine/core/Asset.h"
#include "engine/core/Codec.h"
#include "engine/core/FieldTable.h"
#include "engine/core/Object.h"
#include "engine/core/TypeInfo.h"

// A component, asset or record declares each field once; loading, saving and cloning follow from that.
//
//   void SwingDoor::Describe(engine::Fields<SwingDoor>& fields) {
//     fields.Inherit<Door>();
//     ENGINE_FIELDS(fields, leaf, pauseSeconds);
//     fields.Operation<&SwingDoor::Lock>("Lock");
//   }
//   ENGINE_REGISTER(SwingDoor);
#define ENGINE_FIELDS(fields, ...) ENGINE_DETAIL_RESCAN(ENGINE_DETAIL_EACH_FIELD(fields, __VA_ARGS__))(void) 0

// Lets content name a component, or a subclass of an asset. It stands in the type's own source file.
#define ENGINE_REGISTER(Type) \
  static const bool ENGINE_DETAIL_JOIN(kRegistered, __LINE__) = ::engine::TypeInfo::Register(::engine::TypeOf<Type>())

#define ENGINE_DETAIL_EACH_FIELD(fields, name, ...)                                     \
  fields.template Add<&std::remove_reference_t<decltype(fields)>::Record::name>(#name); \
  __VA_OPT__(ENGINE_DETAIL_NEXT_FIELD ENGINE_DETAIL_PARENS(fields, __VA_ARGS__))
#define ENGINE_DETAIL_NEXT_FIELD() ENGINE_DETAIL_EACH_FIELD
#define ENGINE_DETAIL_PARENS ()
#define ENGINE_DETAIL_RESCAN(...) \
  ENGINE_DETAIL_RESCAN16(ENGINE_DETAIL_RESCAN16(ENGINE_DETAIL_RESCAN16(ENGINE_DETAIL_RESCAN16(__VA_ARGS__))))
#define ENGINE_DETAIL_RESCAN16(...) \
  ENGINE_DETAIL_RESCAN4(ENGINE_DETAIL_RESCAN4(ENGINE_DETAIL_RESCAN4(ENGINE_DETAIL_RESCAN4(__VA_ARGS__))))
#define ENGINE_DETAIL_RESCAN4(...) \
  ENGINE_DETAIL_SAME(ENGINE_DETAIL_SAME(ENGINE_DETAIL_SAME(ENGINE_DETAIL_SAME(__VA_ARGS__))))
#define ENGINE_DETAIL_SAME(...) __VA_ARGS__
#define ENGINE_DETAIL_JOIN(a, b) ENGINE_DETAIL_PASTE(a, b)
#define ENGINE_DETAIL_PASTE(a, b) a##b

namespace engine {

template <class T>
const FieldTable& FieldsOf();

namespace detail {

template <class V>
inline constexpr FieldTable::ValueType kValueType{
    [](const Reader& from, void* value) { from.Read(*static_cast<V*>(value)); },
    [](const void* value) { return ToJson(*static_cast<const V*>(value)); },
    [](void* to, const void* from) { *static_cast<V*>(to) = *static_cast<const V*>(from); },
    [](void* value, const Relinker& relinker) { Relink(*static_cast<V*>(value), relinker); }};

template <class Class, class Result, class Argument>
std::remove_cvref_t<Argument> ArgumentOf(Result (Class::*)(Argument));

template <class Class, class Result, class... Arguments>
std::tuple<std::remove_cvref_t<Arguments>...> ArgumentsOf(Result (Class::*)(Arguments...));

}  // namespace detail

template <class T>
class Fields {
 public:
  using Record = T;

  explicit Fields(FieldTable& table) : table(table) {}

  // ENGINE_FIELDS calls this with each member's own name.
  template <auto Member>
  void Add(std::string_view name) {
    using Value = std::remove_reference_t<decltype(std::declval<T&>().*Member)>;
    table.fields.push_back(
        {name, [](void* record) -> void* { return &(static_cast<T*>(record)->*Member); }, &detail::kValueType<Value>});
  }

  // Takes over the fields and operations of a base class. A class with no Describe of its own does so by itself.
  template <class Base>
  void Inherit() {
    table.bases.push_back(
        {&FieldsOf<Base>(), [](void* record) -> void* { return static_cast<Base*>(static_cast<T*>(record)); }});
  }

  // Offers a method to action lists. Its argument stands in "with"; several stand there as a list, in order.
  template <auto Method>
  void Operation(std::string_view name) {
    table.operations.push_back({name, &Bind<Method>});
  }

 private:
  template <auto Method>
  static FieldTable::BoundOperation Bind([[maybe_unused]] const Reader& action) {
    if constexpr (std::is_invocable_v<decltype(Method), T&>) {
      return [](void* record) { (static_cast<T*>(record)->*Method)(); };
    } else if constexpr (std::tuple_size_v<decltype(detail::ArgumentsOf(Method))> == 1) {
      return [argument = action.Member("with").As<decltype(detail::ArgumentOf(Method))>()](void* record) {
        (static_cast<T*>(record)->*Method)(argument);
      };
    } else {
      using Arguments = decltype(detail::ArgumentsOf(Method));
      const Reader with = action.Member("with");
      if (with.ListSize() != std::tuple_size_v<Arguments>) {
        with.Expected(std::to_string(std::tuple_size_v<Arguments>) + " arguments");
      }
      const Arguments arguments = [&]<std::size_t... I>(std::index_sequence<I...>) {
        return Arguments{with.Item(I).template As<std::tuple_element_t<I, Arguments>>()...};
      }(std::make_index_sequence<std::tuple_size_v<Arguments>>());
      return [arguments](void* record) {
        std::apply([record](const auto&... each) { (static_cast<T*>(record)->*Method)(each...); }, arguments);
      };
    }
  }

  FieldTable& table;
};

template <class T>
concept Described = requires { &T::Describe; };

template <class T>
const FieldTable& FieldsOf() {
  static const FieldTable table = [] {
    FieldTable described;
    if constexpr (Described<T>) {
      Fields<T> fields(described);
      [&]<class Declarer>(void (*describe)(Fields<Declarer>&)) {
        if constexpr (std::same_as<Declarer, T>) {
          describe(fields);
        } else {
          fields.template Inherit<Declarer>();
        }
      }(&T::Describe);
    }
    return described;
  }();
  return table;
}

template <class T>
const TypeInfo& TypeOf() {
  static const TypeInfo type = [] {
    TypeInfo info{ShortTypeName(typeid(T)), nullptr, &FieldsOf<T>, std::derived_from<T, Component>, 0};
    if constexpr (std::is_default_constructible_v<T>) info.create = []() -> Tracked* { return new T(); };
    if constexpr (std::derived_from<T, Component>) info.order = T::kOrder;
    return info;
  }();
  return type;
}

// A plain record is an object of its fields. It may check or complete itself in a public OnLoaded().
template <Described T>
struct Codec<T> {
  static void Read(const Reader& from, T& record) {
    FieldsOf<T>().Read(from, &record);
    if constexpr (requires { record.OnLoaded(); }) RefuseOnFailure(from, [&] { record.OnLoaded(); });
  }
  static Json Write(const T& record) { return FieldsOf<T>().Write(&record); }
  static void Relink(T& record, const Relinker& relinker) { FieldsOf<T>().Relink(&record, relinker); }
};

namespace detail {
Asset* ReadAsset(const Reader& from, const TypeInfo& type, std::string_view folder);
Object* ReadObject(const Reader& from);
}  // namespace detail

// An asset is named by its path in its folder, or written out in place. An object or a component is named by the path
// to the object (see Object::Find). Null and "" are none.
template <class T>
struct Codec<Ref<T>> {
  using Target = std::remove_const_t<T>;

  static void Read(const Reader& from, Ref<T>& ref) {
    if constexpr (std::derived_from<T, Asset>) {
      Asset* asset = detail::ReadAsset(from, TypeOf<Target>(), T::kFolder);
      ref = dynamic_cast<T*>(asset);
      if (asset && !ref) from.Expected("a " + ShortTypeName(typeid(T)));
    } else if constexpr (std::same_as<Target, Object>) {
      ref = detail::ReadObject(from);
    } else {
      Object* object = detail::ReadObject(from);
      ref = object ? object->Get<Target>() : nullptr;
      if (object && !ref) from.Expected("the path of an object with a " + ShortTypeName(typeid(T)));
    }
  }
  static void Relink(Ref<T>& ref, const Relinker& relinker) {
    if constexpr (!std::derived_from<T, Asset>) {
      if (Tracked* copy = relinker.CopyOf(ref.Life())) ref = dynamic_cast<T*>(copy);
    }
  }
};

}  // namespace engine
