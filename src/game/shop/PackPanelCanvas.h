#pragma once

#include <string>
#include <vector>

#include "game/interface/popups/PopCanvasPanelBase.h"

namespace Tolvane {

class CleanBotPanel;
class PackPanel;
class DefaultPackPanel;
class PatrolPackPanel;
class SequencePackPanel;
class StarterPackPanel;
class UnlockNewAreaPackPanel;
struct ShopItem;

// One look of the pack popup: the everyday one, or a festive one.
class PackPanelCanvasContent final : public engine::Component {
 public:
  static void Describe(engine::Fields<PackPanelCanvasContent>& fields);

  std::vector<engine::Ref<StarterPackPanel>> starterPackPanels;
  engine::Ref<UnlockNewAreaPackPanel> unlockNewAreaPackPanel;
  std::vector<engine::Ref<DefaultPackPanel>> defaultPackPanels;
  engine::Ref<DefaultPackPanel> noADsPackPanel;
  std::vector<engine::Ref<SequencePackPanel>> sequencePackPanels;
  engine::Ref<PatrolPackPanel> patrolPackPanel;
  engine::Ref<CleanBotPanel> cleanBotPanel;
};

// The popup that offers one pack at a time. It lives as long as the game, and dresses for Halloween and Christmas.
class PackPanelCanvas final : public PopCanvasPanelBase {
 public:
  static void Describe(engine::Fields<PackPanelCanvas>& fields);
  // Null before the boot has made it.
  static PackPanelCanvas* Find();

  void OpenStarterPackPanel(const std::string& shopItemId);
  void OpenCurrentStarterPackPanel();
  void OpenDefaultPackPanel(const std::string& shopItemId);
  void OpenCurrentDefaultPack();
  void OpenNoADsPackPanelIfNotHaveRemoveADs();
  void OpenUnlockNewAreaPackPanel(const std::string& shopItemId);
  void OpenCurrentUnlockNewAreaPackPanel();
  void OpenSequencePackPanel(const std::string& shopItemId);
  void OpenCurrentSequencePackPanel();
  void OpenPatrolPackPanel();
  void OpenCleanBotPanel(const std::string& shopItemId);
  // An area's id is also the catalogue id of its manager.
  void OpenAreaManagerStaffPanel(const std::string& areaID);
  // The store's bundle of all its managers.
  void OpenAllAreaManagerStaffPanel();

  void Open() override;
  void Close() override;
  bool PausesCameraFocus() const override { return true; }

  const PackPanelCanvasContent& Using() const { return *packPanelCanvasContent_using; }

 private:
  void OnWake() override;
  void OnStart() override;

  void UpdateUsingPackPanel();
  void CloseAllChildrenPanel() const;
  void Prepare();
  void ShowAreaManagers(const std::string& shopItemId);
  // Only a panel that is still up after its first drawing gets the popup round it.
  void OpenIfShowing(const PackPanel* panel);

  engine::Ref<PackPanelCanvasContent> packPanelCanvasContent_normal;
  engine::Ref<PackPanelCanvasContent> packPanelCanvasContent_Halloween;
  engine::Ref<PackPanelCanvasContent> packPanelCanvasContent_Christmas;
  engine::Ref<PackPanelCanvasContent> packPanelCanvasContent_using;
  std::vector<ShopItem*> currentDefaultPackShopItems;
  std::vector<ShopItem*> currentSequencePackShopItems;
};

}  // namespace Tolvane
