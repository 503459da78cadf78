#pragma once

#include <optional>
#include <string>

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/data/persistence/GlobalData.h"
#include "game/data/persistence/RecordCheck.h"
#include "game/data/persistence/SceneData.h"
#include "game/services/Platform.h"
#include "platform/SaveFileStore.h"

namespace Tolvane::RecordFile {

// A save file holds a JSON object of records by key.

template <class Record>
constexpr const char* kKey = std::is_same_v<Record, globalData> ? "GlobalData" : "SceneData";

template <class Record>
std::string Encode(const Record& record) {
  return engine::Json::Object({{kKey<Record>, engine::ToJson(record)}}).Dump();
}

// Throws when the bytes do not hold the record, or hold one that the game cannot have written.
template <class Record>
Record Decode(const std::string& bytes) {
  Record record;
  engine::FromJson(engine::Json::Parse(bytes).At(kKey<Record>), record, kKey<Record>);
  RecordCheck::Check(record);
  return record;
}

// Nothing when neither the file nor its last good copy holds the record.
template <class Record>
std::optional<Record> Read(const std::string& fileName) {
  std::optional<Record> record;
  Platform().saveFiles.Read(fileName, [&](const std::string& bytes) { record = Decode<Record>(bytes); });
  return record;
}

}  // namespace Tolvane::RecordFile
