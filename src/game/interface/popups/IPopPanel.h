#pragma once

namespace Tolvane {

// What PopPanelManager needs of a popup.
class IPopPanel {
 public:
  virtual ~IPopPanel() = default;

  virtual int GetSortLayer() const = 0;
  virtual void SetSortLayer(int layer) = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
  virtual bool IsBlock3D() const = 0;
  virtual bool IsShowing() const = 0;
  virtual bool GetDisablePlayerMovementWhenOpen() const = 0;

  // A popup that only its own buttons may close still swallows the key.
  virtual bool ClosesOnBackKey() const { return true; }
  // Whether the camera's tour of new things waits while this popup hides them.
  virtual bool PausesCameraFocus() const { return false; }
};

}  // namespace Tolvane
