#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Codec.h"
#include "game/util/Singleton.h"

namespace Ovra::DataBase {

// A few facts about this device in a file of their own: read once, changed in memory, stored on Sync.
class ServiceBase {
 public:
  virtual ~ServiceBase() = default;

  // False, after logging, when the file could not be written.
  virtual bool Sync();
  virtual bool Clear();
  // Whether it is stored whenever the player leaves the game.
  virtual bool SyncsOnLeaving() const { return true; }

 protected:
  explicit ServiceBase(const std::string& className);

  bool HasKey(const std::string& key) const { return records.Find(key) != nullptr; }

  // Throws for a missing key.
  template <class T>
  T LoadWithCache(const std::string& key) const {
    T value{};
    engine::FromJson(records.At(key), value, key);
    return value;
  }

  template <class T>
  T LoadWithCache(const std::string& key, T defaultValue) const {
    return HasKey(key) ? LoadWithCache<T>(key) : defaultValue;
  }

  template <class T>
  void SaveWithCache(const std::string& key, const T& value) {
    records.Set(key, engine::ToJson(value));
  }

 private:
  std::string fileName;
  engine::Json records = engine::Json::Object();
};

// Makes each service on first use, and stores them when the game loses focus or quits.
class ServiceManager final : public Util::DontDestroySingleton<ServiceManager> {
 public:
  template <std::derived_from<ServiceBase> T>
  static T& GetService() {
    for (const auto& service : ServiceList()) {
      if (T* wanted = dynamic_cast<T*>(service.get())) return *wanted;
    }
    return static_cast<T&>(*ServiceList().emplace_back(std::make_unique<T>()));
  }

  static void Sync();

 private:
  static std::vector<std::unique_ptr<ServiceBase>>& ServiceList();
  static void SyncOnLeaving();

  void OnFocus(bool focused) override;
  void OnQuit() override { SyncOnLeaving(); }
};

template <class T>
class ServiceSingletonBase : public ServiceBase {
 public:
  static T& Instance() { return ServiceManager::GetService<T>(); }

 protected:
  ServiceSingletonBase() : ServiceBase(engine::ShortTypeName(typeid(T))) {}
};

}  // namespace Ovra::DataBase
