#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"

namespace engine {

// The game's authored files and the assets made from them. Whatever is missing or malformed throws ContentError.
class Content {
 public:
  static Content& Instance();

  // Load<Recipe>("kitchen/soup") reads tables/kitchen/soup.json, once.
  template <class T>
  static T& Load(std::string_view path) {
    if (T* asset = dynamic_cast<T*>(&Instance().LoadAsset(T::kFolder, path, TypeOf<T>()))) return *asset;
    throw ContentError(FileOf(T::kFolder, path) + ": expected a " + TypeOf<T>().name);
  }

  // Reads text as the content file of that name would be read, with every check that loading it makes, and keeps
  // nothing of it: the same file can be tried again and again. What it refers to is loaded as usual.
  template <class T>
  static std::unique_ptr<T> ReadUnkept(std::string_view file, std::string_view text) {
    std::unique_ptr<Asset> asset = Instance().ReadUnkeptAsset(file, text, TypeOf<T>());
    if (!dynamic_cast<T*>(asset.get())) throw ContentError(std::string(file) + ": expected a " + TypeOf<T>().name);
    return std::unique_ptr<T>(static_cast<T*>(asset.release()));
  }

  // The content folder of the source tree that this program was built in.
  static std::string ShippedFolder();

  // Files are looked for in the folder mounted last, then in the ones before it.
  void Mount(std::string folder);
  // A file that exists only in memory.
  void Put(std::string file, std::string text);

  bool Exists(std::string_view file) const;
  std::string ReadFile(std::string_view file) const;
  // The parsed file, without its notes: members whose names begin with "//".
  const Json& Document(std::string_view file);
  // The files under a folder at any depth, sorted, relative to it and without the extension.
  std::vector<std::string> List(std::string_view folder, std::string_view extension = ".json") const;

  static std::string FileOf(std::string_view folder, std::string_view path);
  Asset& LoadAsset(std::string_view folder, std::string_view path, const TypeInfo& type);
  // An asset that is written out where it is used.
  Asset& ReadAsset(const Reader& from, const TypeInfo& type);
  std::unique_ptr<Asset> ReadUnkeptAsset(std::string_view file, std::string_view text, const TypeInfo& type);

 private:
  std::string Locate(std::string_view file) const;
  Asset& Build(const std::string& key, std::string name, const Reader& from, const TypeInfo& type);
  static void Fill(Asset& asset, const TypeInfo& type, std::string name, const Reader& from);

  std::vector<std::string> folders;
  std::map<std::string, std::string, std::less<>> memoryFiles;
  std::map<std::string, Json, std::less<>> documents;
  std::map<std::string, std::unique_ptr<Asset>> assets;
  int inlineCount = 0;
};

}  // namespace engine
