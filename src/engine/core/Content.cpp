/*
 * Finds content files in memory or in the mounted folders, parses them to Json and builds assets
 * from them. LoadAsset goes through Document and ReadFile, and both the parsed text and the asset
 * are then kept under the file's name. ReadAsset starts from a Reader and ReadUnkeptAsset from raw
 * text, but all three end in Fill. A folder must be mounted, or a file put, before the first load
 * that needs it.
 */
#include "engine/core/Content.h"

#include <filesystem>
#include <fstream>
#include <ranges>
#include <set>
#include <sstream>

#include <fmt/core.h>

#include "engine/core/Registry.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

void DropNotesAndCheckKeys(Json& value) {
  if (value.IsObject()) {
    std::set<std::string> seen;
    for (std::size_t i = value.Size(); i-- > 0;) {
      const std::string key = value.Key(i);
      // Notes may share a key, since they are dropped below; any other key may occur once per
      // object.
      if (!key.starts_with("//") && !seen.insert(key).second) throw FormatError("\"" + key + "\" is given twice");
    }
    for (std::size_t i = 0; i < value.Size();) {
      if (value.Key(i).starts_with("//")) {
        // The index stays as it is here, because the next member has moved into this place and may
        // be a note too.
        value.Erase(std::string(value.Key(i)));
      } else {
        ++i;
      }
    }
  }
  for (Json& item : value.Items()) DropNotesAndCheckKeys(item);
}

Json Parse(std::string_view file, std::string_view text) {
  try {
    Json document = Json::Parse(text);
    DropNotesAndCheckKeys(document);
    return document;
  } catch (const FormatError& error) {
    throw ContentError(fmt::format("{}: {}", file, error.what()));
  }
}

const TypeInfo& ClassOf(const Reader& from, const TypeInfo& declared) {
  const TypeInfo* type = from.Has("class") ? TypeInfo::Find(from.Member("class").Text()) : &declared;
  // Refuses an unknown name, a component and a type that has no create function. Whether the class
  // fits the type asked for is tested later, by the casts in Load and ReadUnkept.
  if (!type || type->isComponent || !type->create) from.Refuse("expected \"class\" to name a kind of " + declared.name);
  return *type;
}

}  // namespace

Content& Content::Instance() { return State<Content>(); }

std::string Content::ShippedFolder() {
  // Programs are built into build/<preset>/.
  return fs::read_symlink("/proc/self/exe").parent_path().parent_path().parent_path() / "content";
}

void Content::Mount(std::string folder) {
  std::error_code ignored;
  if (!fs::is_directory(folder, ignored)) throw ContentError(folder + ": the content folder does not exist");
  folders.push_back(std::move(folder));
}

void Content::Put(std::string file, std::string text) {
  // The parsed copy goes too, so that the next Document call reads the new text. References to
  // that copy end here, while assets already built from it stay as they are.
  documents.erase(file);
  memoryFiles[std::move(file)] = std::move(text);
}

std::string Content::Locate(std::string_view file) const {
  for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) {
    std::error_code ignored;
    if (std::string path = fmt::format("{}/{}", *folder, file); fs::is_regular_file(path, ignored)) return path;
  }
  return "";
}

bool Content::Exists(std::string_view file) const {
  return documents.contains(file) || memoryFiles.contains(file) || !Locate(file).empty();
}

std::string Content::ReadFile(std::string_view file) const {
  // A file in memory hides one of the same name in any mounted folder.
  if (const auto held = memoryFiles.find(file); held != memoryFiles.end()) return held->second;
  const std::ifstream stream(Locate(file), std::ios::binary);
  if (!stream) throw ContentError(fmt::format("{}: the content file is missing or cannot be read", file));
  std::ostringstream bytes;
  bytes << stream.rdbuf();
  return std::move(bytes).str();
}

const Json& Content::Document(std::string_view file) {
  // Map entries do not move, so the returned reference survives later loads and ends only when Put
  // replaces the file.
  if (const auto known = documents.find(file); known != documents.end()) return known->second;
  return documents.emplace(file, Parse(file, ReadFile(file))).first->second;
}

std::vector<std::string> Content::List(std::string_view folder, std::string_view extension) const {
  // The set sorts the names and merges a file that several folders hold into one entry.
  std::set<std::string> paths;
  const auto consider = [&](const fs::path& file, const fs::path& base) {
    if (file.extension() == extension) paths.insert(file.lexically_relative(base).replace_extension());
  };
  for (const std::string& mounted : folders) {
    const fs::path base = fs::path(mounted) / folder;
    std::error_code absent;
    // With an error code, a folder that does not exist gives an empty walk instead of an
    // exception.
    for (const auto& entry : fs::recursive_directory_iterator(base, absent)) consider(entry.path(), base);
  }
  for (const auto& [file, text] : memoryFiles) {
    // The slash keeps "tables2/a.json" out of a listing of "tables".
    if (file.starts_with(fmt::format("{}/", folder))) consider(file, folder);
  }
  return {paths.begin(), paths.end()};
}

std::string Content::FileOf(std::string_view folder, std::string_view path) {
  return fmt::format("{}/{}.json", folder, path);
}

Asset& Content::LoadAsset(std::string_view folder, std::string_view path, const TypeInfo& type) {
  const Reader::Source source{FileOf(folder, path)};
  // Within a ring of references this can return an asset whose fields are still being read.
  if (const auto loaded = assets.find(source.name); loaded != assets.end()) return *loaded->second;
  return Build(source.name, fs::path(path).filename(), Reader(Document(source.name), source), type);
}

Asset& Content::ReadAsset(const Reader& from, const TypeInfo& type) {
  // Keys such as "#0" hold no slash, so they cannot meet a key made by FileOf.
  return Build(fmt::format("#{}", inlineCount++), type.name, from, type);
}

Asset& Content::Build(const std::string& key, std::string name, const Reader& from, const TypeInfo& declared) {
  const TypeInfo& type = ClassOf(from, declared);
  // Listed before it is read, so that assets and templates can refer to each other in a ring.
  Asset& asset = *(assets[key] = std::unique_ptr<Asset>(static_cast<Asset*>(type.create())));
  try {
    Fill(asset, type, std::move(name), from);
  } catch (...) {
    // Off the list again, so that a later load makes a new attempt instead of returning a
    // half-filled asset.
    assets.erase(key);
    throw;
  }
  return asset;
}

std::unique_ptr<Asset> Content::ReadUnkeptAsset(std::string_view file, std::string_view text,
                                                const TypeInfo& declared) {
  const Json document = Parse(file, text);
  const Reader::Source source{std::string(file)};
  const Reader from(document, source);
  const TypeInfo& type = ClassOf(from, declared);
  std::unique_ptr<Asset> asset(static_cast<Asset*>(type.create()));
  Fill(*asset, type, fs::path(file).stem(), from);
  return asset;
}

void Content::Fill(Asset& asset, const TypeInfo& type, std::string name, const Reader& from) {
  // Type and name are in place before Read runs, and OnLoaded comes last, when the fields have
  // been read.
  asset.typeInfo = &type;
  asset.name = from.Has("name") ? from.Member("name").Text() : std::move(name);
  asset.Read(from);
  RefuseOnFailure(from, [&] { asset.OnLoaded(); });
}

}  // namespace engine
