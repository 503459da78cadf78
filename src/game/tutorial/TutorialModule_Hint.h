#pragma once

#include <string>
#include <vector>

#include "engine/ui/Sprite.h"
#include "game/tutorial/TutorialModule.h"
#include "game/tutorial/TutorialTypes.h"

namespace ui {
class Image;
class Text;
}  // namespace ui

namespace Tolvane::Brimwork::Interactables {
class Unlocker;
}

namespace Quenby::TUTORIAL_SYSTEM {

// A box of words that opens a moment after it is switched on, and closes when asked. The box is the module's first
// child; its words are content.
class TutorialModule_Hint : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_Hint>& fields);

  void CloseMe();
  void Closed();
  // The pad that its lesson sends the player to. While that pad wants goods that the player does not carry, or more
  // money than he holds, the box says where to get the rest instead of its own words.
  void SetPad(Tolvane::Brimwork::Interactables::Unlocker* lessonPad);

  PopUpType popUpType = PopUpType::Scale;
  float startDelay = 0;
  float speed = 1;
  StandardAction OnPopUpOpened;
  StandardAction OnPopUpClosed;
  // Its words while the player is short of money for the pad; "{missing}" is the amount still to earn.
  std::string shortOfMoneyKey;
  // Its words while the pad wants more goods than the player carries; "{missing}" is how many more to fetch.
  std::string shortOfGoodsKey;

 protected:
  virtual void AnnounceNext() {}

 private:
  void Validate() const override;
  void OnLateUpdate() override;
  void ShowWords(const std::string& key, int missing);
  void FitWords();
  // The goods that the pad still wants beyond what the player carries of them.
  static int GoodsToFetch(const Tolvane::Brimwork::Interactables::Unlocker& lessonPad);
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine Open();
  engine::Routine Scale(float startScale, float endScale);
  engine::Routine Fade(float startAlpha, float endAlpha);
  engine::Routine Slide(bool top, float direction);
  void Arrived(float endValue);

  engine::Ref<engine::Object> child;
  engine::Ref<Tolvane::Brimwork::Interactables::Unlocker> pad;
  engine::Ref<ui::Text> words;
  std::string lessonKey;
  int shownMissing = 0;
};

// The same box with a button that moves the tutorial on.
class TutorialModule_PopUp final : public TutorialModule_Hint {
 public:
  static void Describe(engine::Fields<TutorialModule_PopUp>& fields);

  StandardAction OnNextButtonClicked;
  std::string content;
  std::string button;
  engine::Ref<ui::Text> contentText;
  engine::Ref<ui::Text> buttonText;

 private:
  void AnnounceNext() override { OnNextButtonClicked.Invoke(); }
};

// Words standing in the store.
class TutorialModule_Text3D final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_Text3D>& fields);

  std::string text;
  engine::Ref<ui::Text> textContent;
  TweenData tweenData;

 private:
  engine::Routine ActiveTheModuleEnum() override;
};

// A short film with a bar that fills while it plays, and an OK button that comes only once the bar is full. Its
// frames are pictures that content gives; they are shown one after another.
class TutorialModule_VideoPanel final : public TutorialModule {
 public:
  static void Describe(engine::Fields<TutorialModule_VideoPanel>& fields);

  void Init();

  float buttonActivationDelay = 5;
  engine::Vec2 videoSize{1080, 1920};
  int videoDepth = 24;
  std::vector<ui::Sprite> videoClip;
  float framesPerSecond = 4;
  engine::Ref<ui::Image> videoImage;
  engine::Ref<ui::Image> timeBar;
  engine::Ref<engine::Object> okButton;

 private:
  engine::Routine ActiveTheModuleEnum() override;
  engine::Routine Play();

  TweenData pulse;
  bool prepared = false;
};

}  // namespace Quenby::TUTORIAL_SYSTEM
