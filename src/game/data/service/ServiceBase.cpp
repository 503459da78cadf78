/*
 * Loads a service's records when it is constructed, writes them back on Sync, and runs the
 * manager's passes over the services made so far. Changes live in memory until a Sync.
 */
#include "game/data/service/ServiceBase.h"

#include "engine/core/Errors.h"
#include "engine/core/Fields.h"
#include "game/services/Platform.h"
#include "game/util/Debug.h"
#include "platform/SaveFileStore.h"

namespace Ovra::DataBase {

ServiceBase::ServiceBase(const std::string& className) : fileName("qv_kv_" + className) {
  Tolvane::Platform().saveFiles.Read(fileName, [this](const std::string& bytes) {
    engine::Json stored = engine::Json::Parse(bytes);
    if (!stored.IsObject()) throw engine::FormatError("expected records by key");
    // Reached only after the parse and the type check, so rejected bytes never replace the
    // records.
    records = std::move(stored);
  });
}

bool ServiceBase::Sync() {
  try {
    Tolvane::Platform().saveFiles.Write({{fileName, records.Dump()}});
    return true;
  } catch (const platform::SaveFileError& error) {
    Tolvane::Debug::LogException(error);
    return false;
  }
}

bool ServiceBase::Clear() {
  records = engine::Json::Object();
  // On false the memory is already empty, though the write failed.
  return Sync();
}

ENGINE_REGISTER(ServiceManager);

std::vector<std::unique_ptr<ServiceBase>>& ServiceManager::ServiceList() {
  return engine::State<std::vector<std::unique_ptr<ServiceBase>>>();
}

void ServiceManager::Sync() {
  for (const auto& service : ServiceList()) service->Sync();
}

void ServiceManager::SyncOnLeaving() {
  for (const auto& service : ServiceList()) {
    // ReportService answers false and is passed over here, but the manager's public Sync includes
    // it.
    if (service->SyncsOnLeaving()) service->Sync();
  }
}

void ServiceManager::OnFocus(bool focused) {
  if (!focused) SyncOnLeaving();
}

}  // namespace Ovra::DataBase
