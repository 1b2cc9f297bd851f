// Field listing: every component names its fields to one visitor.
//
// A component lists its fields in `Inspect`:
//
//   void Inspect(Inspector& in) override {
//     Field(in, "current_index", current_index);
//     Field(in, "slots", slots);            // a list: each element visited in turn
//     Field(in, "Type", Type);              // an enumeration with EnumNames<> defined
//   }
//
// Records (plain structs) list their own fields with a member `void Inspect(Inspector&)`.
// The same listing prints fields, writes them from the console, and re-points references
// when an object tree is copied.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/math.h"
#include "platform/object.h"

namespace sprout {

class Asset;

// Names of an enumeration's members, indexed by value from `first` on. Specialise per enum:
//   template <> struct EnumNames<LetterBorderStatus> {
//     static constexpr std::string_view names[] = {"Idle", "Error", "Correct", "Disabled"};
//   };
template <class E>
struct EnumNames;

class Inspector {
 public:
  virtual ~Inspector() = default;
  virtual void Value(std::string_view name, bool& v) = 0;
  virtual void Value(std::string_view name, int& v) = 0;
  virtual void Value(std::string_view name, float& v) = 0;
  virtual void Value(std::string_view name, double& v) = 0;
  virtual void Value(std::string_view name, std::string& v) = 0;
  virtual void Value(std::string_view name, Vec2& v) = 0;
  virtual void Value(std::string_view name, Vec3& v) = 0;
  virtual void Value(std::string_view name, Quat& v) = 0;
  virtual void Value(std::string_view name, Color& v) = 0;
  virtual void Enum(std::string_view name, int& v, std::span<const std::string_view> names) = 0;
  // `accepts` tells whether an object may be stored in this reference (its static type).
  virtual void Reference(std::string_view name, RefBase& r, bool (*accepts)(Object*)) = 0;
  virtual void AssetValue(std::string_view name, const Asset* a) = 0;
  // Structured values: return false to skip the contents.
  virtual bool BeginRecord(std::string_view name) = 0;
  virtual void EndRecord() = 0;
  virtual bool BeginList(std::string_view name, std::size_t count) = 0;
  virtual void EndList() = 0;
};

// An inspector that ignores everything; derive and override what you need.
class NullInspector : public Inspector {
 public:
  void Value(std::string_view, bool&) override {}
  void Value(std::string_view, int&) override {}
  void Value(std::string_view, float&) override {}
  void Value(std::string_view, double&) override {}
  void Value(std::string_view, std::string&) override {}
  void Value(std::string_view, Vec2&) override {}
  void Value(std::string_view, Vec3&) override {}
  void Value(std::string_view, Quat&) override {}
  void Value(std::string_view, Color&) override {}
  void Enum(std::string_view, int&, std::span<const std::string_view>) override {}
  void Reference(std::string_view, RefBase&, bool (*)(Object*)) override {}
  void AssetValue(std::string_view, const Asset*) override {}
  bool BeginRecord(std::string_view) override { return true; }
  void EndRecord() override {}
  bool BeginList(std::string_view, std::size_t) override { return true; }
  void EndList() override {}
};

template <class T>
concept InspectableRecord = requires(T& t, Inspector& in) {
  t.Inspect(in);
};

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};

template <class T>
void Field(Inspector& in, std::string_view name, T& v);

template <class T>
void Field(Inspector& in, std::string_view name, std::vector<T>& list) {
  if (!in.BeginList(name, list.size())) return;
  for (auto& e : list) {
    if constexpr (std::is_same_v<T, bool>) {
      bool b = e;
      Field(in, "", b);
      e = b;
    } else {
      Field(in, "", e);
    }
  }
  in.EndList();
}

template <class T>
void Field(Inspector& in, std::string_view name, std::shared_ptr<T>& a) {
  static_assert(std::is_base_of_v<Asset, T>, "shared fields are assets");
  in.AssetValue(name, a.get());
}

template <class T>
void Field(Inspector& in, std::string_view name, T& v) {
  if constexpr (std::is_enum_v<T>) {
    int i = static_cast<int>(v);
    in.Enum(name, i, std::span<const std::string_view>(EnumNames<T>::names));
    v = static_cast<T>(i);
  } else if constexpr (IsRef<T>::value) {
    using Target = typename T::Target;
    in.Reference(name, v, [](Object* o) { return dynamic_cast<Target*>(o) != nullptr; });
  } else if constexpr (InspectableRecord<T>) {
    if (in.BeginRecord(name)) {
      v.Inspect(in);
      in.EndRecord();
    }
  } else {
    in.Value(name, v);
  }
}

// Member name of an enumeration value, or the number when it has none.
template <class E>
std::string EnumName(E e) {
  auto names = std::span<const std::string_view>(EnumNames<E>::names);
  auto i = static_cast<std::size_t>(e);
  return i < names.size() ? std::string(names[i]) : std::to_string(static_cast<int>(e));
}

}  // namespace sprout
