#pragma once

#include <vector>

#include "engine/core/Fields.h"
#include "engine/core/Signal.h"

namespace ui {

// A screen that is always there to be asked for. Its object, which carries a Canvas and a Group, stays active while it
// is hidden, so it goes on listening. It begins hidden.
class View : public engine::Component {
 public:
  static void Describe(engine::Fields<View>& fields);

  void Show(bool animated = true);
  void Hide(bool animated = true);
  // From the call to Show until the call to Hide.
  bool IsVisible() const { return visible; }

  // Once it has gone from the screen.
  engine::Signal<> onHidden;

 protected:
  void OnWake() override;

 private:
  void Change(bool animated);
  engine::Routine Transition(bool animated);
  void ShowPresence();

  // The part that pops; the rest only fades.
  engine::Ref<engine::Object> window;
  bool visible = false;
  float presence = 0;
  engine::Task transition;
};

// The views that last as long as the application.
class Views {
 public:
  // Logs an error when there is no view to bind.
  static void Bind(View* view);

  // Whether one of them is on the screen.
  static bool AnyVisible();
  // Null until a view of that class is bound.
  template <class T>
  static T* Find() {
    for (View* view : engine::State<Views>().bound) {
      if (T* match = dynamic_cast<T*>(view)) return match;
    }
    return nullptr;
  }

 private:
  std::vector<engine::Ref<View>> bound;
};

}  // namespace ui
