#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/Asset.h"

namespace Tolvane {

struct ProductConfig {
  static void Describe(engine::Fields<ProductConfig>& fields);

  // At that store's rebirth rate.
  int GetPrice(int storeIndex) const;

  std::string Name;
  std::string ID;  // the name of the item kind
  int price = 0;
  float GemPrice = 0;  // diamonds for each unit that a pad still lacks
};

class ProductConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<ProductConfigDatabase>& fields);

  void AddProductConfig(ProductConfig row) { ProductConfigs.push_back(std::move(row)); }
  const ProductConfig* GetProductConfigByID(const std::string& id) const;

  std::vector<ProductConfig> ProductConfigs;
};

struct VIPPriceConfig {
  static void Describe(engine::Fields<VIPPriceConfig>& fields);

  std::string ID;  // the name of the guest's template
  int Price = 0;
};

class VIPPriceConfigDatabase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<VIPPriceConfigDatabase>& fields);

  void AddConfig(VIPPriceConfig row) { VIPPriceConfigConfigs.push_back(std::move(row)); }
  void Init();
  // A guest without a price is logged and pays 10.
  int GetPriceByID(const std::string& id) const;
  const VIPPriceConfig* GetVIPPriceConfigByName(const std::string& name) const;

  std::vector<VIPPriceConfig> VIPPriceConfigConfigs;

 private:
  std::map<std::string, int> IDtoPrice;
};

// The offline-income upgrades of one store.
struct OfflineRewardConfig {
  static void Describe(engine::Fields<OfflineRewardConfig>& fields);

  void Add(int cost, int extraSpeed);

  std::vector<int> Costs;             // skill coins
  std::vector<int> ExtraRewardSpeed;  // money a minute
  int MaxLevel = 0;
};

class OfflineRewardConfDataBase final : public engine::Asset {
 public:
  static void Describe(engine::Fields<OfflineRewardConfDataBase>& fields);

  std::vector<OfflineRewardConfig> OfflineRewardConfigs;  // by store index
};

}  // namespace Tolvane
