#pragma once

#include <map>
#include <string>

#include "engine/core/TypeInfo.h"

namespace Quenby::TUTORIAL_SYSTEM {

struct TutorialSaveData {
  static void Describe(engine::Fields<TutorialSaveData>& fields);

  std::map<std::string, int> IntData;  // flags too, as 1 or 0
  std::map<std::string, float> FloatData;
  std::map<std::string, std::string> StringData;
  std::map<std::string, bool> PublishData;
};

// Tutorial progress by key. It lives in the account's save record and reaches the disk with it.
class TutorialSave {
 public:
  // In test mode the progress is a private record that is never saved, and only then may it be replaced.
  static bool IsTest();
  static void SetIsTest(bool isTest);
  static TutorialSaveData& SaveData();
  static void SetSaveData(TutorialSaveData data);

  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue);
  static void SetBool(const std::string& key, bool value);
  static bool GetBool(const std::string& key, bool defaultValue);
  static void SetPublish(const std::string& key, bool value);
  static bool GetPublish(const std::string& key);

  // Published ids do not count as keys here, though deleting takes them too.
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();

  static void SetTutorialComplete(const std::string& saveKey, const std::string& tutorialName);
  static bool GetTutorialComplete(const std::string& saveKey, const std::string& tutorialName);
  static void SetTutorialStageComplete(const std::string& saveKey, const std::string& tutorialName,
                                       const std::string& stageName);
  static bool GetTutorialStageComplete(const std::string& saveKey, const std::string& tutorialName,
                                       const std::string& stageName);
};

}  // namespace Quenby::TUTORIAL_SYSTEM
