/*
 * Keeps tutorial progress in four maps from key to value, one for each kind of value, and picks on
 * every call which record holds them: the account's, or a separate one while test mode is on. All
 * reads and writes go through SaveData(), so switching the mode redirects every later call at
 * once. The completion methods are flags under keys built from the save key and the names, and
 * flags are themselves ints.
 */
#include "game/tutorial/TutorialSave.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "engine/core/Registry.h"
#include "game/data/persistence/PersistenceData.h"
#include "game/util/Lookup.h"

namespace Quenby::TUTORIAL_SYSTEM {
namespace {

using Tolvane::ValueOr;

// Switching the mode touches only isOn, so the test progress stays here and is found again when
// test mode is switched back on.
struct TestMode {
  bool isOn = false;
  TutorialSaveData data;
};

// Stored progress is found by this exact text, so changing its form makes finished tutorials read
// as unfinished. Save key "A" and tutorial "B" give "qy_savedTutorialName_A_B".
std::string TutorialKey(const std::string& saveKey, const std::string& tutorial) {
  return "qy_savedTutorialName_" + saveKey + "_" + tutorial;
}

// Its own prefix keeps stage flags apart from tutorial flags, as both lie in IntData.
std::string StageKey(const std::string& saveKey, const std::string& tutorial, const std::string& stage) {
  return "qy_savedTutorialStageName_" + saveKey + "_" + tutorial + "_" + stage;
}

}  // namespace

void TutorialSaveData::Describe(engine::Fields<TutorialSaveData>& fields) {
  ENGINE_FIELDS(fields, IntData, FloatData, StringData, PublishData);
}

bool TutorialSave::IsTest() { return engine::State<TestMode>().isOn; }

void TutorialSave::SetIsTest(bool isTest) { engine::State<TestMode>().isOn = isTest; }

// The reference belongs to the mode in force at the call; one kept across SetIsTest still points
// at the former record.
TutorialSaveData& TutorialSave::SaveData() {
  return IsTest() ? engine::State<TestMode>().data : Tolvane::Account().TutorialSaveData;
}

// The check comes before the move, so a refused call leaves the account's progress as it was.
void TutorialSave::SetSaveData(TutorialSaveData data) {
  if (!IsTest()) throw engine::InvalidOperation("The tutorial's progress can only be replaced in test mode");
  SaveData() = std::move(data);
}

void TutorialSave::SetInt(const std::string& key, int value) { SaveData().IntData[key] = value; }

int TutorialSave::GetInt(const std::string& key, int defaultValue) {
  return ValueOr(SaveData().IntData, key, defaultValue);
}

void TutorialSave::SetFloat(const std::string& key, float value) { SaveData().FloatData[key] = value; }

float TutorialSave::GetFloat(const std::string& key, float defaultValue) {
  return ValueOr(SaveData().FloatData, key, defaultValue);
}

void TutorialSave::SetString(const std::string& key, const std::string& value) { SaveData().StringData[key] = value; }

std::string TutorialSave::GetString(const std::string& key, const std::string& defaultValue) {
  return ValueOr(SaveData().StringData, key, defaultValue);
}

void TutorialSave::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }

// Only a stored 1 reads as true: a 2 written through SetInt under the same key gives false.
bool TutorialSave::GetBool(const std::string& key, bool defaultValue) { return GetInt(key, defaultValue ? 1 : 0) == 1; }

void TutorialSave::SetPublish(const std::string& key, bool value) { SaveData().PublishData[key] = value; }

bool TutorialSave::GetPublish(const std::string& key) { return ValueOr(SaveData().PublishData, key); }

bool TutorialSave::HasKey(const std::string& key) {
  const TutorialSaveData& data = SaveData();
  return data.IntData.contains(key) || data.FloatData.contains(key) || data.StringData.contains(key);
}

// One key may stand in several maps at once, so it is erased from each; a map without it is left
// unchanged.
void TutorialSave::DeleteKey(const std::string& key) {
  TutorialSaveData& data = SaveData();
  data.IntData.erase(key);
  data.FloatData.erase(key);
  data.StringData.erase(key);
  data.PublishData.erase(key);
}

void TutorialSave::DeleteAll() { SaveData() = {}; }

void TutorialSave::SetTutorialComplete(const std::string& saveKey, const std::string& tutorialName) {
  SetBool(TutorialKey(saveKey, tutorialName), true);
}

bool TutorialSave::GetTutorialComplete(const std::string& saveKey, const std::string& tutorialName) {
  return GetBool(TutorialKey(saveKey, tutorialName), false);
}

void TutorialSave::SetTutorialStageComplete(const std::string& saveKey, const std::string& tutorialName,
                                            const std::string& stageName) {
  SetBool(StageKey(saveKey, tutorialName, stageName), true);
}

bool TutorialSave::GetTutorialStageComplete(const std::string& saveKey, const std::string& tutorialName,
                                            const std::string& stageName) {
  return GetBool(StageKey(saveKey, tutorialName, stageName), false);
}

}  // namespace Quenby::TUTORIAL_SYSTEM
