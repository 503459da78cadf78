#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <vector>

namespace Ovra::Loadable {

// A callback that can be taken back: copies of one compare equal. May be empty.
class LoadCallback {
 public:
  LoadCallback() = default;
  template <std::invocable F>
    requires(!std::same_as<F, LoadCallback>)
  LoadCallback(F call) : call(std::make_shared<std::function<void()>>(std::move(call))) {}

  void operator()() const {
    if (call) (*call)();
  }
  bool operator==(const LoadCallback&) const = default;

 private:
  std::shared_ptr<std::function<void()>> call;
};

// Those who wait for one load. Either outcome dismisses them all, so each hears at most once.
class LoadListeners {
 public:
  void Add(const LoadCallback& success, const LoadCallback& fail);
  // Takes back the latest registration of each.
  void Remove(const LoadCallback& success, const LoadCallback& fail);
  void TellSuccess() const;
  void TellFailure() const;

 private:
  std::vector<LoadCallback> successCallback;
  std::vector<LoadCallback> failCallback;
};

class ILoadableProgress {
 public:
  virtual ~ILoadableProgress() = default;

  // From 0 to 1.
  virtual float GetLoadProgress() const = 0;
  virtual float GetLoadProgressWeight() const = 0;
};

// Something that loads once. There is no retry and no time-out.
class ILoadable : public ILoadableProgress {
 public:
  // Starts the load unless it is under way. Once loaded, it answers at once.
  virtual void Load(const LoadCallback& success = {}, const LoadCallback& fail = {}) = 0;
  virtual void CancelCallback(const LoadCallback& success, const LoadCallback& fail) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void ResetAndRelease() = 0;
};

// What may stand in a list.
class ILoadableAction : public ILoadable {};

}  // namespace Ovra::Loadable
